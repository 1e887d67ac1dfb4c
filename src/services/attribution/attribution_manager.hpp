// The game's side of the attribution service: its set-up and start once per login, the in-app
// events, the first-day value-player score, the retention days, the conversion data with the trail
// campaign's verdict (awaited by the start scene at most 10 s), the cross-promotion link value and
// the service's deep links, forwarded to the game server. Owned by the services' module. Main
// thread only; the service's callbacks are handed over on the main thread.
//
// Points of attention:
// - The trail campaign is recognised only by a non-empty remote "CampaignId": an unset flag must
//   not match every empty value of the conversion data.
// - The verdict is set once; later results are ignored. Each wait ends after 10 s without one.
// - The score and day settings stay on the device across logins and accounts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"
#include "platform/standins/attribution_service.hpp"
#include "services/services_routines.hpp"

namespace bluegray::services {

class AttributionManager final : public AttributionService::Receiver {
  public:
    // The two metric paths: the main scene's (GameManager::LogMetric) and the start scene's.
    struct Metrics {
        std::function<void(const std::string&, const JsonObject&)> game;
        std::function<void(const std::string&, const JsonObject&)> start;
    };
    // The link values' request ("city.ecoHandler.link").
    using SendLink = std::function<void(const std::string& value, const std::string& param)>;

    static constexpr double VerdictWaitSeconds = 10.0;
    static constexpr const char* CrossPromoSource = "qmd_eco_xpromo_zolt";
    // The fields of the conversion and attribution data that reach the crash reporter's key and
    // the server's "appsFlyer" metric: where the install came from and its link value.
    static constexpr std::array<std::string_view, 6> kAllowlistedFields = {
        "af_status", "media_source", "campaign", "is_first_launch", "deep_link_value", "af_message"};
    // The allowlisted fields of `data`, in its order.
    static JsonObject AllowlistedFields(const JsonObject& data);

    AttributionManager(Metrics metrics, SendLink sendLink);
    ~AttributionManager() override;

    void Start();
    // After each login answer, with the player's id.
    void SetAppsFlyerParametersAfterPomeloConnect(const std::string& userId);

    // The value-player score's entry (an EventName member's name; others are ignored).
    void TrackEvent(const std::string& eventName);
    // An action the features report by name: the in-app events among them (the tutorials'
    // "onboardingCompleted", the join's "joinAlliance" with its "Alliance ID/Acronym", the coupon's
    // "trainConsumeCoupon") go to the service with the values given, and every name is offered to
    // the value-player score.
    void TrackAction(const std::string& name, const std::map<std::string, std::string>& values = {});
    static bool IsInAppEventName(std::string_view name);
    // The retention days from the account's creation and the server's now (whole seconds).
    void CheckDay(std::int64_t createdSeconds, std::int64_t nowSeconds);
    void TrackCastleLevelUp(std::int32_t level);
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values = {});

    Task<bool> WaitForDeferredDeepLink();
    // The remote "CampaignId" (empty: unset); the remote configuration's unless set.
    std::function<std::string()> campaignId;
    bool VerdictKnown() const { return verdict_.has_value(); }
    const std::string& DeepLinkValue() const { return _deepLinkValue; }

    // AttributionService::Receiver
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

  private:
    void InitService();
    void StartService(const std::string& userId);
    void OnAttributionData(const std::string& kind, const std::string& text);
    void CheckCrossPromotion(const JsonObject& data);
    void OnDeepLink(const AttributionService::DeepLinkResult& result);
    void SetVerdict(bool verdict);
    void Score(const std::string& member, std::int32_t count, std::int32_t points);

    Metrics metrics_;
    SendLink sendLink_;
    bool _isFirstOpen = true;
    bool started_ = false;
    std::string _deepLinkValue;
    std::optional<bool> verdict_;
    std::vector<TaskCompletion<bool>> waiters_;
    Routines routines_;
};

}  // namespace bluegray::services
