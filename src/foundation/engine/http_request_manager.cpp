/*
 * Runs HTTP requests as routines on this component and reports each through one of two callbacks.
 * GET and POST both hand over to Send, which starts the request, waits until it is done and then
 * picks the callback. A shared counter tracks the requests still open.
 */
#include "foundation/engine/http_request_manager.hpp"

#include <memory>

#include "foundation/text/links.hpp"
#include "platform/log/log.hpp"
#include "platform/net/http_client.hpp"

namespace bluegray {

// The fields come out in name order because the map is sorted. After the first field the text
// holds at least "=", so an empty body reliably marks the first one; an empty form gives an empty
// body.
std::string HTTPRequestManager::EncodeForm(const Fields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += Utils::UrlEncode(name, false) + "=" + Utils::UrlEncode(value, false);
    }
    return body;
}

void HTTPRequestManager::GET(const std::string& url, const Fields& headerInfo, OnResponse onSuccess,
                             OnResponse onFail) {
    StartRoutine(Send(false, url, {}, headerInfo, std::move(onSuccess), std::move(onFail)));
}

void HTTPRequestManager::POST(const std::string& url, const Fields& form, const Fields& headerInfo,
                              OnResponse onSuccess, OnResponse onFail) {
    StartRoutine(Send(true, url, EncodeForm(form), headerInfo, std::move(onSuccess), std::move(onFail)));
}

// Parameters are taken by value so that they live in the routine's frame; references to the
// caller's strings could dangle after the first wait.
Routine HTTPRequestManager::Send(bool post, std::string url, std::string body, Fields headerInfo,
                                 OnResponse onSuccess, OnResponse onFail) {
    HttpRequestOptions options;
    options.method = post ? HttpMethod::Post : HttpMethod::Get;
    options.url = std::move(url);
    options.body = std::move(body);
    options.extraCaFile = extraCaFile;
    for (auto& [name, value] : headerInfo) options.headers.emplace_back(name, value);
    // Owned by the routine's frame: a destroyed manager ends the routine, which aborts the request.
    auto request = std::make_unique<HttpRequest>(std::move(options));
    HttpRequest* running = request.get();
    // The frame shares the counter instead of reaching through the manager, so the decrement still
    // has a valid target if the frame is destroyed while the manager is going away.
    std::shared_ptr<int> pending = pending_;
    ++*pending;
    struct Done {
        std::shared_ptr<int> pending;
        // Runs when the routine finishes and also when it is ended early, so the count always
        // comes back down. It runs after the callback, so Pending() called inside onSuccess still
        // includes this request.
        ~Done() { --*pending; }
    } done{pending};
    co_await WaitUntil{[running] { return running->IsDone(); }};
    const HttpResponse& response = running->Response();
    if (!response.Ok()) {
        // Either callback may be empty; that outcome then passes silently.
        if (onFail) onFail(response.error);
    } else if (onSuccess) {
        onSuccess(response.body);
    }
}

}  // namespace bluegray
