/*
 * Records each call made to it in one bounded list that tests read back through Calls and Events.
 * Conversion data take a further path: GetConversionData builds a JSON answer from the
 * environment's referrer query and passes it to the receiver given to Init, before it returns.
 * Deep links go to their own list of subscribers.
 */
#include "platform/standins/attribution_service.hpp"

#include <cstdlib>

#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/app_links.hpp"

namespace bluegray {

namespace {
// A long run must not grow the record without bound.
constexpr std::size_t kKeptCalls = 1000;
}  // namespace

AttributionService& AttributionService::Instance() {
    static AttributionService instance;
    return instance;
}

void AttributionService::SetDebugLog(bool on) {
    Record("debugLog", on ? "on" : "off");
}

void AttributionService::Init(std::string_view developerKey, std::string_view appId, Receiver* receiver) {
    initialised_ = true;
    // Just the key's presence is kept, and the log line below says no more than that.
    hasKey_ = !developerKey.empty();
    // Not owned, and may be null: GetConversionData then records the call and answers nobody.
    receiver_ = receiver;
    log::Info("[attribution] set up for {} ({})", appId,
              hasKey_ ? "with a developer key" : "no developer key");
    Record("init", std::string(appId));
}

void AttributionService::WaitForCustomerUserId(bool wait) {
    Record("waitForCustomerUserId", wait ? "true" : "false");
}

void AttributionService::SetCustomerUserId(std::string_view userId) {
    Record("customerUserId", std::string(userId));
}

void AttributionService::Start() {
    log::Info("[attribution] started");
    Record("start");
}

void AttributionService::GetConversionData() {
    Record("conversionData");
    // An install the service knows nothing of gets its answer at once, as the real service gives
    // it: an organic install, with no attribution. The local run may name its install
    // (scripts/run, BLUEGRAY_INSTALL_REFERRER: empty for an organic one, a referrer query with
    // "utm_campaign" for one through a campaign), whose conversion data then say so.
    if (receiver_ == nullptr) return;
    const char* named = std::getenv("BLUEGRAY_INSTALL_REFERRER");
    // An unset variable counts as empty text, for which FromQuery gives nothing, so the install
    // stays organic.
    if (named == nullptr) named = "";
    JsonObject data{{"af_status", "Organic"}, {"is_first_launch", true}};
    if (const auto referrer = InstallReferrer::FromQuery(named)) {
        for (const auto& [key, value] : referrer->arguments) {
            // The query "utm_source=local&utm_campaign=X" gives af_status "Non-organic", campaign
            // "X" and media_source "local". An empty campaign value leaves the install organic.
            if (key == "utm_campaign" && !value.empty()) {
                data["af_status"] = "Non-organic";
                data["campaign"] = value;
            } else if (key == "utm_source" && !value.empty()) {
                data["media_source"] = value;
            }
        }
    }
    // Decided after the loop because the source may come before the campaign in the query. With
    // "utm_source=local" alone, media_source was set above and is taken out again here.
    if (data["af_status"] == "Organic") data.erase("media_source");
    receiver_->onConversionDataSuccess(boost::json::serialize(data));
}

void AttributionService::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    log::Info("[attribution] event {} ({} values)", name, values.size());
    Record("event", std::string(name), values);
}

void AttributionService::SetCurrencyCode(std::string_view code) {
    Record("currency", std::string(code));
}

void AttributionService::UpdateUninstallToken(std::string_view token) {
    // The record tells whether a token was given, not its text.
    Record("uninstallToken", token.empty() ? "" : "(set)");
}

void AttributionService::SubscribeDeepLink(DeepLinkHandler handler) {
    deepLink_.push_back(std::move(handler));
}

void AttributionService::DeliverDeepLink(const DeepLinkResult& result) {
    // A copy, since a handler may subscribe another and so reallocate deepLink_. The new one hears
    // from the next link on.
    const auto handlers = deepLink_;
    for (const auto& handler : handlers)
        if (handler) handler(result);
}

std::vector<AttributionService::Call> AttributionService::Events(std::string_view name) const {
    std::vector<Call> out;
    for (const Call& call : calls_)
        if (call.what == "event" && (name.empty() || call.name == name)) out.push_back(call);
    return out;
}

// Assigning a fresh instance also drops the receiver and the deep-link subscribers, so Init and
// SubscribeDeepLink must be called again afterwards.
void AttributionService::Reset() {
    *this = AttributionService();
}

void AttributionService::Record(std::string what, std::string name,
                                std::map<std::string, std::string> values) {
    calls_.push_back({std::move(what), std::move(name), std::move(values)});
    // One call is added at a time, so removing the oldest one restores the bound.
    if (calls_.size() > kKeptCalls) calls_.erase(calls_.begin());
}

}  // namespace bluegray
