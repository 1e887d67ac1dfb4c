/*
 * Start prepares the attribution service, and the first login with a player id starts it; a later
 * login sets it up again first. Game actions go out as events and may also add to a score kept in
 * the local settings. Data coming back from the service is parsed, reduced to the permitted fields
 * for reporting, searched for a cross-promotion link and turned into one verdict. That verdict
 * releases the callers waiting in WaitForDeferredDeepLink, who otherwise get false from a timer.
 */
#include "services/attribution/attribution_manager.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "model/config/config_tables.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/store/settings.hpp"
#include "services/trail_campaign.hpp"

namespace bluegray::services {

namespace {

using EventName = AppsFlyerEvent::EventName;

constexpr std::int64_t kDay = 86'400;

// A failed save is only logged: the values set in memory stay in use for this run.
void SaveSettings() {
    if (!Settings::Instance().TrySave()) log::Warn("[attribution] the local settings could not be saved");
}

std::int64_t Seconds(Clock::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

AttributionManager::AttributionManager(Metrics metrics, SendLink sendLink)
    : metrics_(std::move(metrics)), sendLink_(std::move(sendLink)) {}

// The timers stop first, then the open waits are answered with false so that no caller hangs. The
// service is detached only if this object is still its receiver, which leaves a newer manager's
// registration alone.
AttributionManager::~AttributionManager() {
    routines_.StopAll();
    for (TaskCompletion<bool>& waiter : waiters_) waiter.TrySetResult(false);
    if (AttributionService::Instance().CurrentReceiver() == this)
        AttributionService::Instance().Init({}, {}, nullptr);
}

void AttributionManager::Start() {
    AttributionService::Instance().SetDebugLog(DeviceInfo::Instance().IsDebugBuild());
    InitService();
}

void AttributionManager::InitService() {
    AttributionService& service = AttributionService::Instance();
    // Both stay empty if the product data throws before they are read; the service is still
    // initialised with what there is.
    std::string key;
    std::string app;
    try {
        const ZOLT::GameSwitcher::GameSwitcherData& product =
            ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData();
        key = product.AppsFlyerId;
        app = product.BundleId;
    } catch (const std::exception& e) {
        log::Warn("[attribution] no product data: {}", e.what());
    }
    service.Init(key, app, this);
    // Holds the service back until StartService hands it the player's id.
    service.WaitForCustomerUserId(true);
    service.SubscribeDeepLink(
        [this](const AttributionService::DeepLinkResult& result) { OnDeepLink(result); });
}

void AttributionManager::SetAppsFlyerParametersAfterPomeloConnect(const std::string& userId) {
    if (userId.empty()) return;
    // The first login skips this because Start has already run InitService.
    if (started_) {
        InitService();  // a re-login sets the service up afresh
        log::Info("[attribution] the service has loaded");
    }
    started_ = true;
    StartService(userId);
}

void AttributionManager::StartService(const std::string& userId) {
    AttributionService& service = AttributionService::Instance();
    // The id goes in before Start, matching the wait requested in InitService, so the "opens"
    // event below is sent with the player known.
    service.SetCustomerUserId(userId);
    service.Start();
    service.GetConversionData();
    SendEvent("opens");
    _isFirstOpen = false;
}

void AttributionManager::SendEvent(const std::string& name,
                                   const std::map<std::string, std::string>& values) {
    AttributionService::Instance().SendEvent(name, values);
}

bool AttributionManager::IsInAppEventName(std::string_view name) {
    return name == "onboardingCompleted" || name == "joinAlliance" || name == "trainConsumeCoupon";
}

void AttributionManager::TrackAction(const std::string& name,
                                     const std::map<std::string, std::string>& values) {
    if (IsInAppEventName(name)) SendEvent(name, values);
    TrackEvent(name);
}

// Sends two events, one general and one per level: level 7 gives "castleLevelUp" with Level = 7,
// and "castleLevelUp7".
void AttributionManager::TrackCastleLevelUp(std::int32_t level) {
    SendEvent("castleLevelUp", {{"Level", std::to_string(level)}});
    SendEvent("castleLevelUp" + std::to_string(level));
}

// ---- value-player score

void AttributionManager::TrackEvent(const std::string& eventName) {
    const Game& game = Game::Instance();
    if (!game.IsDay0) return;
    Settings& settings = Settings::Instance();
    if (settings.GetInt("ValuePlayer", 0) >= AppsFlyerManager::ThresholdValue) return;
    const EventName name = AppsFlyerEvent::ParseName(eventName);
    if (name == EventName::None) return;
    const auto& rules = game.AppsFlyerEvents();
    const auto rule =
        std::find_if(rules.begin(), rules.end(), [name](const auto& r) { return r && r->Name == name; });
    // A rule with Count 0 never scores.
    if (rule == rules.end() || (*rule)->Count == 0) return;
    const std::int32_t count = (*rule)->Count;
    const bool canLog = !settings.HasKey(eventName) || settings.GetInt(eventName) < count;
    // Logged before the canLog test, so refused repeats are reported too, with canlog false.
    if (metrics_.game) metrics_.game("valuePlayer", JsonObject{{"event", eventName}, {"canlog", canLog}});
    if (!canLog) return;
    // A single-count event scores at once; Score writes its counter, which then blocks repeats.
    if (count == 1) return Score(eventName, count, (*rule)->Points);
    const std::int64_t counted = settings.GetInt(eventName, 0) + 1;
    settings.SetInt(eventName, counted);
    if (counted >= count) return Score(eventName, count, (*rule)->Points);
    SaveSettings();
}

// Adds the points to the stored total and sends the "ValuePlayer" event when the total reaches the
// threshold. TrackEvent stops at that same threshold, so the stored total also keeps the event
// from being sent again.
void AttributionManager::Score(const std::string& member, std::int32_t count, std::int32_t points) {
    Settings& settings = Settings::Instance();
    // Only a single-count event arrives without a counter; a longer count was already stored by
    // TrackEvent.
    if (!settings.HasKey(member)) settings.SetInt(member, count);
    const std::int64_t total = points + settings.GetInt("ValuePlayer", 0);
    if (metrics_.game)
        metrics_.game("valuePlayer",
                      JsonObject{{"event", member}, {"points", points}, {"totalPoints", total}});
    settings.SetInt("ValuePlayer", total);
    // Saved before the threshold test, so that a total still below it is kept as well.
    SaveSettings();
    if (total < AppsFlyerManager::ThresholdValue) return;
    std::map<std::string, std::string> values;
    // The counters are kept in the settings under the events' names.
    for (std::int32_t value = 1; value < AppsFlyerEvent::NameCount(); ++value) {
        const std::string_view text = AppsFlyerEvent::NameOf(static_cast<AppsFlyerEvent::EventName>(value));
        // The key is the event's number as text, the value its counter; events that were never
        // counted are left out.
        if (settings.HasKey(text)) values[std::to_string(value)] = std::to_string(settings.GetInt(text));
    }
    if (DeviceInfo::Instance().IsDebugBuild()) {
        const Game& game = Game::Instance();
        if (game.m_User) values["CreatedAt"] = std::to_string(Seconds(game.m_User->CreatedAt));
        values["EventTime"] = std::to_string(Seconds(Clock::ServerNow()));
    }
    values["Points"] = std::to_string(total);
    SendEvent("ValuePlayer", values);
}

// ---- retention days

void AttributionManager::CheckDay(std::int64_t created, std::int64_t now) {
    // TrackEvent relies on this flag, so scoring follows the latest check.
    Game::Instance().IsDay0 = now < created + kDay;
    struct Window {
        const char* key;
        std::int64_t day;
        std::int64_t from;
        std::int64_t to;
    };
    static constexpr std::array<Window, 4> kWindows{{
        {"Day14", 14, 14 * kDay, 15 * kDay},
        {"Day7", 7, 7 * kDay, 8 * kDay},
        {"Day3", 3, 3 * kDay, 4 * kDay},
        {"Day1", 1, kDay, 2 * kDay},
    }};
    Settings& settings = Settings::Instance();
    for (const Window& window : kWindows) {
        if (settings.HasKey(window.key)) continue;
        // Both ends are inclusive: an age of exactly 86,400 s is no longer day 0 and already
        // counts as Day1.
        if (now < created + window.from || now > created + window.to) continue;
        settings.SetInt(window.key, window.day);
        SendEvent(window.key);
    }
    SaveSettings();
}

// ---- conversion data and the trail verdict

void AttributionManager::onConversionDataSuccess(const std::string& conversionData) {
    OnAttributionData("onConversionDataSuccess", conversionData);
}

void AttributionManager::onAppOpenAttribution(const std::string& attributionData) {
    OnAttributionData("onAppOpenAttribution", attributionData);
}

// Leaves the verdict open, so waiting callers are released by another result or by their timer.
void AttributionManager::onConversionDataFail(const std::string& error) {
    log::Info("[attribution] didReceiveConversionDataWithError: {}", error);
}

void AttributionManager::onAppOpenAttributionFailure(const std::string& error) {
    log::Info("[attribution] app-open attribution failed: {}", error);
    SetVerdict(false);
}

JsonObject AttributionManager::AllowlistedFields(const JsonObject& data) {
    JsonObject kept;
    for (const auto& [key, value] : data)
        if (std::find(kAllowlistedFields.begin(), kAllowlistedFields.end(), key) != kAllowlistedFields.end())
            kept[key] = value;
    return kept;
}

void AttributionManager::OnAttributionData(const std::string& kind, const std::string& text) {
    log::Info("[attribution] {} ({} characters)", kind, text.size());
    boost::system::error_code error;
    const JsonNode parsed = boost::json::parse(text, error);
    // Text that is not a JSON object settles the verdict as false, so that waiting callers need
    // not sit out the timer.
    if (error || !parsed.is_object()) {
        CrashReporter::Instance().SetCustomKey(kind, "(no JSON object)");
        SetVerdict(false);
        return;
    }
    const JsonObject& data = parsed.get_object();
    // The raw data carries click, device and advertising identifiers: the crash reporter (which
    // writes its keys to the debug log) and the server hear only the fields the game reads.
    const std::string kept = boost::json::serialize(AllowlistedFields(data));
    CrashReporter::Instance().SetCustomKey(kind, kept);
    bool verdict = false;
    // The campaignId function, when set, takes the place of TrailCampaignId().
    const std::string campaign = campaignId ? campaignId() : TrailCampaignId();
    if (!campaign.empty()) {
        for (const auto& [key, value] : data) {
            // Any string field equal to the campaign counts, whatever its key. The search runs
            // over the full data, not the reduced copy. There is no break, so the metric is sent
            // once per matching field.
            if (!value.is_string() || value.get_string() != campaign) continue;
            verdict = true;
            if (metrics_.start) metrics_.start(kind, JsonObject{{"Veldtrek", "enabled"}});
        }
    }
    // Runs before SetVerdict, so that a caller released by the verdict can already read
    // DeepLinkValue().
    CheckCrossPromotion(data);
    if (metrics_.start) metrics_.start("appsFlyer", JsonObject{{kind, kept}});
    SetVerdict(verdict);
}

void AttributionManager::CheckCrossPromotion(const JsonObject& data) {
    // A value that is not a string is turned into its JSON text, so a boolean false reads as
    // "false", just like the string.
    auto text = [&data](const char* key) -> std::optional<std::string> {
        const JsonNode* value = data.if_contains(key);
        if (value == nullptr) return std::nullopt;
        return value->is_string() ? std::string(value->get_string()) : boost::json::serialize(*value);
    };
    // A missing "is_first_launch" passes; only an explicit false ends the check.
    if (const auto first = text("is_first_launch"); first && (*first == "false" || *first == "False")) return;
    // A missing media source compares as nullopt and so never equals the expected one.
    if (text("media_source") != std::optional<std::string>(CrossPromoSource)) return;
    _deepLinkValue = text("deep_link_value").value_or(std::string());
    if (!_deepLinkValue.empty() && sendLink_) sendLink_(_deepLinkValue, "deepLinkValue");
}

void AttributionManager::OnDeepLink(const AttributionService::DeepLinkResult& result) {
    using Status = AttributionService::DeepLinkResult::Status;
    log::Info("[attribution] a deep link was received from the service");
    switch (result.status) {
        case Status::Missing:
        case Status::Error:
            log::Info("[attribution] Deep link error");
            return;
        case Status::NotFound:
            log::Info("[attribution] Deep link not found");
            return;
        case Status::Found:
            break;
    }
    log::Info("[attribution] {}",
              result.deferred ? "This is a deferred deep link" : "This is a direct deep link");
    // A link's address takes precedence: when there is one, "deep_link_value" is neither stored
    // nor sent.
    if (!result.url.empty()) {
        if (sendLink_) sendLink_(result.url, "deepLink");
        return;
    }
    const auto value = result.parameters.find("deep_link_value");
    if (value == result.parameters.end()) return;
    _deepLinkValue = value->second;
    if (!_deepLinkValue.empty() && sendLink_) sendLink_(_deepLinkValue, "deepLinkValue");
}

void AttributionManager::SetVerdict(bool verdict) {
    if (verdict_) return;
    verdict_ = verdict;
    // The list is moved out and the verdict already set before anyone is released, so a caller
    // that waits again gets its answer at once and cannot disturb this loop.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (TaskCompletion<bool>& waiter : waiters) waiter.TrySetResult(verdict);
}

Task<bool> AttributionManager::WaitForDeferredDeepLink() {
    TaskCompletion<bool> waiter;
    if (verdict_) {
        waiter.TrySetResult(*verdict_);
        return waiter.GetTask();
    }
    // The list and the timer hold the same completion, and whichever comes first answers it. A
    // timeout answers this caller only: verdict_ stays unset, and a later result can still be
    // recorded for later callers.
    waiters_.push_back(waiter);
    routines_.Start(AfterSeconds(VerdictWaitSeconds, [waiter]() mutable { waiter.TrySetResult(false); }));
    return waiter.GetTask();
}

}  // namespace bluegray::services
