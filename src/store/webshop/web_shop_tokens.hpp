// The web-shop sign-in token: the short-lived token the game server issues so the player signs in
// to the web shop without a password. The record is read from the reply of
// "city.zoltTokenHandler.refresh" ({"zoltToken": {"token", "expireAt"}}); the last token and its
// expiry are kept in the secure local preferences ("WebShopToken", "WebShopTokenExpiration").
// WebShopTokens answers the other screens' question for a token (WebShopPort) and fetches fresh
// ones for the token panel. Main thread only.
//
// Points of attention:
// - "expireAt" is read exactly as "yyyy-MM-ddTHH:mm:ss.fffZ" (UTC); any other text leaves the
//   minimum date, so the token counts as expired.
// - Only a reply of code 200 with a token gives one; anything else leaves the stored token as it
//   was and counts as a failure.
// - One request at a time: a fetch asked while one is in flight waits for its answer. After a
//   failure the next request waits 1 s, then 2, 4 ... up to 60 s of the frame loop's unscaled
//   time; a fetch asked sooner answers none without asking the server. A success ends the wait.
// - The token is never written to a log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"
#include "ui/ports/web_shop_port.hpp"

namespace bluegray::store {

struct WebShopAuthToken {
    std::string Token;
    Clock::TimePoint ExpireDate = kMinDateTime;

    // From the reply's token object; a missing object or key leaves the defaults.
    static WebShopAuthToken FromJson(const JsonNode* node);
    // The expiry text read exactly in the server's format; none for any other text.
    static std::optional<Clock::TimePoint> ParseExpiry(std::string_view text);
};

// The wait between requests after failures: one in flight at a time, 1, 2, 4 ... 60 s after the
// 1st, 2nd, 3rd ... failure in a row. Times are seconds of one steady clock.
class RequestBackoff {
  public:
    // A clock that went back (a new frame loop) ends the wait.
    bool MayStart(double now) const { return !inFlight_ && (now >= nextAllowed_ || nextAllowed_ - now > 60); }
    void Started() { inFlight_ = true; }
    void Finished(bool ok, double now);
    bool InFlight() const { return inFlight_; }
    // The wait after the `failures`-th failure in a row.
    static double Delay(std::int32_t failures);
    // The frame loop's unscaled time (the steady clock without a frame loop).
    static double Now();

  private:
    bool inFlight_ = false;
    std::int32_t failures_ = 0;
    double nextAllowed_ = 0;
};

class WebShopTokens {
  public:
    static constexpr const char* kRoute = "city.zoltTokenHandler.refresh";
    static constexpr const char* kTokenKey = "WebShopToken";
    static constexpr const char* kExpirationKey = "WebShopTokenExpiration";

    static WebShopTokens& Instance();

    // The stored token, empty when there is none.
    std::string StoredToken() const;
    // The stored expiry; none when missing or not readable.
    std::optional<Clock::TimePoint> StoredExpiry() const;
    // The stored token while its expiry lies after the server-corrected now.
    std::optional<WebShopAuthToken> ValidStored() const;
    void Store(const WebShopAuthToken& token);
    void ClearExpiry();
    void ClearToken();

    // A fresh token from the server, stored; none when refused, without a token, or held back by
    // the wait after failures. A fetch asked while one is in flight shares its answer.
    Task<std::optional<WebShopAuthToken>> Fetch();
    // The stored token while valid, else a fresh one.
    Task<std::optional<WebShopAuthToken>> Get();

    // The request and failure state (tests; a new login).
    void Reset() { backoff_ = RequestBackoff(); }
    const RequestBackoff& Backoff() const { return backoff_; }

    // The expiry as it is stored ("MM/dd/yyyy HH:mm:ss", UTC).
    static std::string ExpiryText(Clock::TimePoint expiry);

  private:
    RequestBackoff backoff_;
    std::optional<WebShopAuthToken> lastAnswer_;
    std::uint64_t answers_ = 0;
};

// The store's answer to the screens that put the token into the web shop's sign-in link.
class WebShopTokenAnswer final : public WebShopPort {
  public:
    Task<std::optional<WebShopToken>> GetWebShopToken() override;
};

}  // namespace bluegray::store
