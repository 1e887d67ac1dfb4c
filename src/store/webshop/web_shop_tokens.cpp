/*
 * Keeps one web-shop token in the secure preferences and asks the server for another when the
 * stored one no longer serves. Get tries ValidStored first and falls back to Fetch, which sends
 * the request, stores a usable reply and returns it. Overlapping Fetch calls meet through shared
 * state: the backoff, the last answer, and a counter of ended requests that tells waiting calls
 * when that answer is theirs. No lock guards this state, so the calls must stay on one thread.
 */
#include "store/webshop/web_shop_tokens.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <utility>

#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/format/date_format.hpp"
#include "platform/localization/culture.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/store/secure_preferences.hpp"

namespace bluegray::store {
namespace {

constexpr const char* kServerFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";
// This format has no fraction of a second, so an expiry loses its milliseconds on its way through
// the store.
constexpr const char* kStoredFormat = "MM/dd/yyyy HH:mm:ss";

// A null node, a node that is no object, a missing key and a value that is no string all give the
// empty text, so callers need only one check.
std::string Member(const JsonNode* node, std::string_view key) {
    if (node == nullptr || !node->is_object()) return {};
    const JsonNode* value = node->as_object().if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

// The secure store, or none before it has its key (the token then lives nowhere).
SecurePreferences* Secure() {
    try {
        return &SecurePreferences::Instance();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

// A failed save is logged and goes no further. Let through, it would leave Store before Fetch
// marks its success, and a good token would count as a failed request.
void SaveSecure(SecurePreferences& secure) {
    try {
        secure.Save();
    } catch (const std::exception& e) {
        log::Warn("[WebShop] the stored token could not be saved: {}", e.what());
    }
}

}  // namespace

WebShopAuthToken WebShopAuthToken::FromJson(const JsonNode* node) {
    WebShopAuthToken token;
    token.Token = Member(node, "token");
    token.ExpireDate = ParseExpiry(Member(node, "expireAt")).value_or(kMinDateTime);
    return token;
}

std::optional<Clock::TimePoint> WebShopAuthToken::ParseExpiry(std::string_view text) {
    return Utils::ParseExactUtc(text, kServerFormat);
}

void RequestBackoff::Finished(bool ok, double now) {
    inFlight_ = false;
    if (ok) {
        failures_ = 0;
        nextAllowed_ = 0;
        return;
    }
    ++failures_;
    // The third failure in a row at 100 s gives a delay of 4, so the next request may start from
    // 104 s.
    nextAllowed_ = now + Delay(failures_);
}

double RequestBackoff::Delay(std::int32_t failures) {
    if (failures <= 0) return 0;
    // The cap keeps the shift small however long the failures go on: 1 failure gives 1 << 0 = 1, 6
    // give 32, and 7 or more give 64, which is cut to 60.
    const std::int32_t doublings = std::min(failures - 1, 6);
    return static_cast<double>(std::min<std::int64_t>(std::int64_t{1} << doublings, 60));
}

double RequestBackoff::Now() {
    if (const Engine* engine = Engine::TryCurrent()) return engine->UnscaledTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

WebShopTokens& WebShopTokens::Instance() {
    static WebShopTokens tokens;
    return tokens;
}

std::string WebShopTokens::ExpiryText(Clock::TimePoint expiry) {
    // The invariant culture keeps the text independent of the player's language; StoredExpiry
    // reads it back with exactly this format.
    return Culture::Invariant().FormatDate(expiry, kStoredFormat);
}

std::string WebShopTokens::StoredToken() const {
    const SecurePreferences* secure = Secure();
    return secure != nullptr ? secure->GetString(kTokenKey) : std::string();
}

std::optional<Clock::TimePoint> WebShopTokens::StoredExpiry() const {
    const SecurePreferences* secure = Secure();
    if (secure == nullptr || !secure->HasKey(kExpirationKey)) return std::nullopt;
    return Utils::ParseExactUtc(secure->GetString(kExpirationKey), kStoredFormat);
}

std::optional<WebShopAuthToken> WebShopTokens::ValidStored() const {
    const std::optional<Clock::TimePoint> expiry = StoredExpiry();
    // An expiry equal to now already counts as past. No secure store, a missing key and an
    // unreadable text all arrive here as no expiry, which sends Get to the server.
    if (!expiry || Clock::ServerNow() >= *expiry) return std::nullopt;
    return WebShopAuthToken{StoredToken(), *expiry};
}

void WebShopTokens::Store(const WebShopAuthToken& token) {
    SecurePreferences* secure = Secure();
    if (secure == nullptr) return;
    secure->SetString(kTokenKey, token.Token);
    secure->SetString(kExpirationKey, ExpiryText(token.ExpireDate));
    SaveSecure(*secure);
}

// Without the expiry ValidStored gives none, whatever token text is still stored, so the next Get
// goes on to Fetch.
void WebShopTokens::ClearExpiry() {
    SecurePreferences* secure = Secure();
    if (secure == nullptr || !secure->HasKey(kExpirationKey)) return;
    secure->DeleteKey(kExpirationKey);
    SaveSecure(*secure);
}

void WebShopTokens::ClearToken() {
    SecurePreferences* secure = Secure();
    if (secure == nullptr || !secure->HasKey(kTokenKey)) return;
    secure->DeleteKey(kTokenKey);
    SaveSecure(*secure);
}

Task<std::optional<WebShopAuthToken>> WebShopTokens::Fetch() {
    // A request in flight: its answer is this fetch's too.
    if (backoff_.InFlight()) {
        // The in-flight flag alone can't end the wait: another request may have started before
        // this task runs again, and the flag would then still be true. The changed counter shows
        // that the awaited request is over.
        const std::uint64_t waitedFor = answers_;
        while (backoff_.InFlight() && answers_ == waitedFor) co_await NextFrame{};
        // An unchanged counter means Reset cleared the flag during the request; lastAnswer_ would
        // then come from an earlier one.
        co_return answers_ != waitedFor ? lastAnswer_ : std::nullopt;
    }
    if (!backoff_.MayStart(RequestBackoff::Now())) co_return std::nullopt;
    // No co_await stands between the check and this mark, so two fetches on the one thread can't
    // both start a request.
    backoff_.Started();
    // Ends the request's turn also when the task is dropped mid-wait or the request throws; a
    // task dropped before the answer (its panel closed) is no failure of the server's.
    struct Turn {
        WebShopTokens& tokens;
        bool ok = false;
        bool answered = false;
        std::optional<WebShopAuthToken> answer;
        ~Turn() {
            // A task dropped before its answer has both flags false and is passed on as a success,
            // which also clears the count of earlier failures. Fetches waiting on it then receive
            // none.
            tokens.backoff_.Finished(ok || !answered, RequestBackoff::Now());
            tokens.lastAnswer_ = answer;
            ++tokens.answers_;
        }
    } turn{*this, false, false, std::nullopt};
    try {
        const Response response = co_await RequestManager::Instance().Request(kRoute, JsonObject{});
        turn.answered = true;
        if (response.Code() == Response::OK) {
            const JsonNode& message = response.Message();
            const JsonNode* object =
                message.is_object() ? message.as_object().if_contains("zoltToken") : nullptr;
            WebShopAuthToken token = WebShopAuthToken::FromJson(object);
            // A token already expired would be asked for again at once: it counts as a failure.
            if (!token.Token.empty() && token.ExpireDate > Clock::ServerNow()) {
                Store(token);
                turn.ok = true;
                turn.answer = token;
            } else {
                log::Warn("[WebShop] the token reply holds no token with a readable expiry");
            }
        } else {
            log::Warn("[WebShop] the token request was refused (code {})", response.Code());
        }
    } catch (const std::exception& e) {
        // An exception counts as an answer, so the destructor records a failure and the wait
        // grows.
        turn.answered = true;
        log::Warn("[WebShop] the token request failed: {}", e.what());
    }
    // The answer is copied out, not moved, so the destructor that runs afterwards still has it for
    // the waiting fetches.
    co_return turn.answer;
}

Task<std::optional<WebShopAuthToken>> WebShopTokens::Get() {
    if (std::optional<WebShopAuthToken> stored = ValidStored()) co_return stored;
    co_return co_await Fetch();
}

Task<std::optional<WebShopToken>> WebShopTokenAnswer::GetWebShopToken() {
    const std::optional<WebShopAuthToken> token = co_await WebShopTokens::Instance().Get();
    if (!token) co_return std::nullopt;
    co_return WebShopToken{token->Token, token->ExpireDate};
}

}  // namespace bluegray::store
