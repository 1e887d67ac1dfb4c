// The Facebook platform service as the game uses it (initialisation, logins with read and publish
// permissions, Graph requests, logout, the current access token), and its local stand-in. Facebook
// does not exist on this platform: the stand-in reports itself unavailable and every login ends
// with an error, unless a test makes it available and scripts the answers. Handlers run on the
// calling (main) thread. Main thread only.
//
// Points of attention:
// - Tokens are never logged; the stand-in logs what was asked for (permissions, Graph paths
//   without their query), never a token.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/clock.hpp"

namespace bluegray {

struct FacebookAccessToken {
    std::string TokenString;
    Clock::TimePoint ExpirationTime{};
    std::string UserId;
};

struct FacebookLoginResult {
    std::string Error;      // empty without an error
    std::string RawResult;  // the service's answer as text
    bool Cancelled = false;
    std::optional<FacebookAccessToken> AccessToken;  // none when no token was granted
};

struct FacebookGraphResult {
    std::string Error;
    std::string RawResult;
};

enum class FacebookHttpMethod { GET, POST, DELETE };

class FacebookService {
  public:
    virtual ~FacebookService() = default;

    // The process's service (the local stand-in unless a test sets another).
    static FacebookService& Instance();
    static void Use(FacebookService* service);

    // Whether Facebook exists on this device at all (the screens hide it otherwise).
    virtual bool IsAvailable() const = 0;
    virtual bool IsInitialized() const = 0;
    // `onGameViewShown` hears the game's view hidden (false) or shown again (true) while the
    // service's own screen covers it.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool shown)> onGameViewShown) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const FacebookLoginResult&)> done) = 0;
    virtual void LogInWithPublishPermissions(std::vector<std::string> permissions,
                                             std::function<void(const FacebookLoginResult&)> done) = 0;
    virtual void API(std::string query, FacebookHttpMethod method,
                     std::function<void(const FacebookGraphResult&)> done) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
};

class LocalFacebookService : public FacebookService {
  public:
    bool available = false;
    bool initialized = false;
    bool loggedIn = false;
    // Answers of the next logins and Graph requests, oldest first; an empty queue answers an error
    // (unavailable) or, when available, a cancelled login and an empty Graph answer.
    std::deque<FacebookLoginResult> logins;
    std::deque<FacebookGraphResult> graphAnswers;
    // A login answer with a token makes the user logged in unless this is cleared (stale permissions).
    bool loginSetsLoggedIn = true;
    std::optional<FacebookAccessToken> token;

    // What was asked: "init", "login public_profile,email", "graph GET me?fields=name", "logout".
    std::vector<std::string> calls;

    bool IsAvailable() const override { return available; }
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onGameViewShown) override;
    bool IsLoggedIn() const override { return loggedIn; }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const FacebookLoginResult&)> done) override;
    void LogInWithPublishPermissions(std::vector<std::string> permissions,
                                     std::function<void(const FacebookLoginResult&)> done) override;
    void API(std::string query, FacebookHttpMethod method,
             std::function<void(const FacebookGraphResult&)> done) override;
    void LogOut() override;
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return token; }

  private:
    void Login(const std::string& kind, const std::vector<std::string>& permissions,
               const std::function<void(const FacebookLoginResult&)>& done);
};

}  // namespace bluegray
