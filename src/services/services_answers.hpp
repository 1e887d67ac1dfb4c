// Everything the outside services answer to the rest of the game, from one object: the session's
// and controller's questions (ServicesPort), the analytics events and screens (AnalyticsPort), the
// attribution events of items, city, military and store (AttributionPort, CityServicesPort,
// MilitaryServicesPort, StoreServicesPort) and the events' rewarded videos (EventServicesPort). It owns the
// managers behind them: metrics, push messaging, attribution, and app links with the install referrer. Main
// thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "city/ports/city_services_port.hpp"
#include "core/ports/services_port.hpp"
#include "events/ports/event_services_port.hpp"
#include "items/ports/attribution_port.hpp"
#include "military/ports/military_services_port.hpp"
#include "platform/json/json.hpp"
#include "profile/ports/device_options_port.hpp"
#include "services/ads/video_ads_handler.hpp"
#include "services/attribution/attribution_manager.hpp"
#include "services/country/country_detection.hpp"
#include "services/debug/debug_actions.hpp"
#include "services/device/performance_manager.hpp"
#include "services/links/deep_link_manager.hpp"
#include "services/metrics/metrics_manager.hpp"
#include "services/push/push_messaging_manager.hpp"
#include "services/services_routines.hpp"
#include "services/shortcuts/quick_actions_handler.hpp"
#include "store/ports/store_services_port.hpp"
#include "ui/ports/analytics_port.hpp"

namespace bluegray::services {

class ServicesAnswers final : public ServicesPort,
                              public AnalyticsPort,
                              public AttributionPort,
                              public CityServicesPort,
                              public military::MilitaryServicesPort,
                              public store::StoreServicesPort,
                              public DeviceOptionsPort,
                              public EventServicesPort {
  public:
    ServicesAnswers();
    ~ServicesAnswers() override;

    // Creates the managers and runs their start; Stop takes them down.
    void Start();
    void Stop();

    PushMessagingManager* Push() { return push_.get(); }
    AttributionManager* Attribution() { return attribution_.get(); }
    DeepLinkManager* Links() { return links_.get(); }
    PerformanceManager* Performance() { return performance_.get(); }
    VideoAdsHandler* Ads() { return ads_.get(); }
    CountryDetectionHelper* Country() { return country_.get(); }
    QuickActionsHandler* Shortcuts() { return shortcuts_.get(); }

    // The attribution's retention days, when the player's creation date has been read.
    void CheckDay();
    // The application going to the background (true) or returning.
    void OnApplicationPause(bool paused);

    // ---- ServicesPort
    std::string AttributionDeviceId() const override;
    float DeviceScore() const override;
    void StartAttribution(const std::string& userId) override;
    std::string PushToken() const override;
    bool PushSetupFinished() const override;
    std::string PushMessage() const override;
    void ResetPushMessage() override;
    void StartPushMessaging() override;
    void SetMetricsUserId(const std::string& userId) override;
    void CheckReferrerInformation() override;
    bool IsVeldtrekDeepLinkEnabled() const override;
    Task<bool> WaitForDeferredDeepLink() override;
    void TrackAttributionEvent(const std::string& name) override;
    void TrackAttributionEvent(const std::string& name,
                               const std::map<std::string, std::string>& values) override;
    void LogCityViewAction(const std::string& category, const std::string& action) override;
    void LogQuestCompleted(const std::string& where, std::int32_t questId) override;
    void LogQuestDismissed(const std::string& where, std::int32_t questId) override;
    void ShowRateMyApp(const std::string& trigger, std::int32_t level) override;
    bool IsRateMyAppOffered(const std::string& trigger, std::int32_t level) const override;
    void TryShowRateMyAppForce() override;
    void InitVideoAds() override;
    bool CountryDetectionInProgress() const override;
    std::string DetectedCountry() const override;
    void HandleShortcut() override;

    // ---- AnalyticsPort
    void LogEvent(const std::string& name, const MetricParameters& parameters) override;
    void StartTrackEvent(const std::string& name) override;
    void StopTrackEvent(const std::string& name) override;
    void LogScreen(const std::string& name) override;
    // (The view hooks are answered below, with the attribution and military ports of the same name.)

    // ---- AttributionPort (its kingdom-view hook is AnalyticsPort's too)
    void TrackEvent(const std::string& name) override;
    void LogActionKingdomView(const std::vector<std::string>& parameters) override;

    // ---- CityServicesPort and MilitaryServicesPort
    void Log_StartBuild(const std::string& stringId, const std::string& level) override;
    void Log_InstantBuild(const std::string& stringId, const std::string& level, std::int32_t gold) override;
    void Log_ActionCityView(const std::string& action, const std::string& detail) override;
    void CountValuePlayerEvent(const std::string& name) override;
    void CountCastleLevelUp(std::int32_t level) override;
    bool CityAnimationsEnabled() const override;
    void LogActionCityView(const std::vector<std::string>& texts) override;
    void SendAttributionEvent(const std::string& name,
                              const std::map<std::string, std::string>& values) override;

    // ---- StoreServicesPort
    void SetCurrencyCode(const std::string& code) override;
    bool ShowDailyRewardAd(std::function<void()> collect) override;

    // ---- EventServicesPort
    bool AreAdsAvailable() const override;
    void ShowEventVideoAd(std::int32_t eventId, const std::string& eventType) override;

    // ---- DeviceOptionsPort: the two options the quality depends on, applied again when set.
    bool PowerSavingMode() const override;
    void SetPowerSavingMode(bool on) override;
    void SetCityAnimationsEnabled(bool on) override;

  private:
    // A metric of the start scene's manager; held until the manager is up when asked before it.
    void StartMetric(const std::string& name, const JsonObject& parameters);

    std::unique_ptr<MetricsManager> metrics_;
    std::unique_ptr<PushMessagingManager> push_;
    std::unique_ptr<AttributionManager> attribution_;
    std::unique_ptr<DeepLinkManager> links_;
    std::unique_ptr<PerformanceManager> performance_;
    std::unique_ptr<VideoAdsHandler> ads_;
    std::unique_ptr<CountryDetectionHelper> country_;
    std::unique_ptr<QuickActionsHandler> shortcuts_;
    std::unique_ptr<DebugActions> debug_;
    Routines routines_;
};

}  // namespace bluegray::services
