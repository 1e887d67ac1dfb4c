// Every server operation of the game goes through RequestManager: the two request shapes (a
// frame-stepped routine that fills a Response, and an awaitable that completes with one), the
// registration of push handlers on the current connection, and the bound on parallel map requests.
// The operations themselves belong to their domains and are written on top of Send and Request.
//
// Threads: requests and registrations are made on the main thread. Replies and pushes arrive on the
// client's receive thread and are posted to the main thread, where Responses are filled and push
// handlers run, in arrival order.
//
// Points of attention:
// - Each use reads the session manager's current client, so a request goes to the connection of
//   the moment. Without a client a routine ends at once (logged) with the Response unset: code 0.
// - A request whose connection ends or is replaced before its reply ends with code 0 as well, so
//   the caller's failure path runs instead of waiting for ever. Only code 200 is success.
// - A request made before the handshake has completed is never sent nor answered.
// - Each push handler runs as its own main-thread task: one that throws is logged and reported, and
//   the handlers after it still run.
#pragma once

#include "core/net/pomelo_client.hpp"
#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"

#include <functional>
#include <memory>
#include <semaphore>
#include <string>

namespace bluegray {

// A unit of work for the main thread; the main-scene controller's ScheduleTask posts it.
using ScheduledTask = std::function<void()>;

// Wraps a push handler so that it runs on the main thread: the receive thread posts each push once,
// in arrival order, with its tree (not a copy). A handler that throws is logged and reported; the
// pushes after it still run. Made on the main thread of a running engine; register it with
// PomeloClient::onRelay. The handler is freed through the engine's queue, after the pushes posted
// for it.
PomeloClient::PushRelay OnMainThread(std::string route, std::function<void(const JsonNode&)> action);

class RequestManager {
  public:
    // The capacity of the map's parallel cell subscriptions: the remote flag
    // "ParallelMapSubscribeRequests", 10 by default.
    explicit RequestManager(int parallelMapSubscribeRequests = 10);

    static RequestManager& Instance();

    // Where requests go; the session manager's current client unless a test sets another source.
    using ClientSource = std::function<std::shared_ptr<PomeloClient>()>;
    void SetClientSource(ClientSource source) { clientSource_ = std::move(source); }

    // The frame-stepped shape: sends `route` with `body` and yields once per frame until the reply
    // has filled `response` (which must outlive the routine). Run it with co_await or StartRoutine.
    Routine Send(std::string route, JsonObject body, Response& response);
    // The game service's player statistics for the server: Send on the tracking route
    // "city.trackingHandler.logGooglePlayServices" with the statistics as the body.
    static constexpr const char* GooglePlayerStatsRoute = "city.trackingHandler.logGooglePlayServices";
    Routine SendGooglePlayerStats(JsonObject stats, Response& response);

    // The awaitable shape: completes on the main thread with the Response of the reply (code 0 when
    // the connection ended first). Fails with the error, also reported to the crash reporter, when
    // there is no client or the request cannot be encoded. No time-out.
    Task<Response> Request(std::string route, JsonObject msg);
    Task<Response> TestRoute(std::string route) { return Request(std::move(route), JsonObject()); }
    // The same with a callback: `onResponse` runs once on the main thread. Throws as above.
    void Request(const std::string& route, const JsonObject& msg, std::function<void(Response)> onResponse);

    // Registers `action` for pushes on `eventName` on the current client; it runs on the main thread.
    // Throws std::runtime_error without a client.
    void On(const std::string& eventName, std::function<void(const JsonNode&)> action);

    std::counting_semaphore<>& Semaphore() { return _semaphore; }
    // A protocol client is there to send on.
    bool HasClient() const { return static_cast<bool>(CurrentClient()); }

    // --- account requests (account_requests.cpp): the body of each is built from its arguments
    // in the order given; passwords and tokens travel only in the body, never in a log.
    Routine CreateNewAccount(std::string email, std::string password, Response& response);
    Routine ForgotAccountPassword(std::string account, Response& response);
    Task<Response> LogOutAccount();
    Task<Response> DeleteAccount();
    Routine LinkAppleID(Response& response, std::string userId, std::string identityToken);
    Routine LinkFacebookAccount(Response& response, std::string facebookUserId,
                                std::string facebookAccessToken, bool useAppTransparencyTracking);
    Routine DisconnectFacebookAccount(Response& response);
    Routine ChooseFacebookLinkAccount(Response& response, std::string selectedAccountId);
    Routine LinkGooglePlayAccount(Response& response, std::string googlePlayUserId,
                                  std::string googlePlayAccessToken);
    Routine DisconnectGooglePlayAccount(Response& response);
    Routine ChooseGooglePlayLinkAccount(Response& response, std::string selectedAccountId);
    Routine SwitchGooglePlayAccount(Response& response);

  private:
    std::shared_ptr<PomeloClient> CurrentClient() const;

    ClientSource clientSource_;
    std::counting_semaphore<> _semaphore;
};

}  // namespace bluegray
