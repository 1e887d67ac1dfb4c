/*
 * Plays the Facebook service from queues of scripted answers and hands out the service in use.
 * Logins of both kinds meet in Login, which takes the oldest scripted answer or makes one up from
 * the availability flag, updates the token and login state, and then calls the handler. Graph
 * requests follow the same pattern without touching that state. Handlers run before the call
 * returns.
 */
#include "platform/standins/facebook_service.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

namespace {
FacebookService* g_service = nullptr;

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}
}  // namespace

FacebookService& FacebookService::Instance() {
    static LocalFacebookService local;
    return g_service != nullptr ? *g_service : local;
}

// Only the pointer is kept: the caller owns the service and must keep it alive until another is
// set. Null brings the local one back.
void FacebookService::Use(FacebookService* service) {
    g_service = service;
}

void LocalFacebookService::Init(std::function<void()> onInitComplete,
                                std::function<void(bool)> /*onGameViewShown*/) {
    calls.push_back("init");
    initialized = true;
    if (onInitComplete) onInitComplete();
}

void LocalFacebookService::Login(const std::string& kind, const std::vector<std::string>& permissions,
                                 const std::function<void(const FacebookLoginResult&)>& done) {
    calls.push_back(kind + " " + Joined(permissions));
    FacebookLoginResult result;
    // A scripted answer wins even while the service is unavailable; the flag matters only once the
    // queue is empty.
    if (!logins.empty()) {
        result = std::move(logins.front());
        logins.pop_front();
    } else if (!available) {
        result.Error = "Facebook is not available on this device";
    } else {
        result.Cancelled = true;
        result.RawResult = "{\"cancelled\":true}";
    }
    // The state changes before the handler runs, so a handler that asks for the current token sees
    // the new one. An answer without a token leaves an earlier token and login as they were.
    if (result.AccessToken) {
        token = result.AccessToken;
        if (loginSetsLoggedIn) loggedIn = true;
    }
    // Only a scripted answer can get here, since the unscripted one for an unavailable service
    // carries an error.
    if (!available && result.Error.empty() && !result.AccessToken)
        log::Info("Facebook sign-in is not available here");
    if (done) done(result);
}

void LocalFacebookService::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                    std::function<void(const FacebookLoginResult&)> done) {
    Login("login", permissions, done);
}

void LocalFacebookService::LogInWithPublishPermissions(std::vector<std::string> permissions,
                                                       std::function<void(const FacebookLoginResult&)> done) {
    Login("publish", permissions, done);
}

void LocalFacebookService::API(std::string query, FacebookHttpMethod method,
                               std::function<void(const FacebookGraphResult&)> done) {
    const char* verb = method == FacebookHttpMethod::GET    ? "GET"
                       : method == FacebookHttpMethod::POST ? "POST"
                                                            : "DELETE";
    // The query may carry a token: only the path is kept.
    calls.push_back(std::string("graph ") + verb + " " + query.substr(0, query.find("access_token=")));
    FacebookGraphResult result;
    if (!graphAnswers.empty()) {
        result = std::move(graphAnswers.front());
        graphAnswers.pop_front();
    } else if (!available) {
        result.Error = "Facebook is not available on this device";
    }
    if (done) done(result);
}

void LocalFacebookService::LogOut() {
    calls.push_back("logout");
    loggedIn = false;
    token.reset();
}

}  // namespace bluegray
