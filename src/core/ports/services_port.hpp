// What the session manager and the controller ask of the outside services: attribution, push
// messaging, country detection, the device rating, home-screen shortcuts, rewarded video, the
// rating prompt, the metrics user id and the city view's action log. Provided by the outside-services
// subsystem; without it the answers are those of a device without any of them. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/loop/task.hpp"

namespace bluegray {

class ServicesPort {
  public:
    virtual ~ServicesPort() = default;

    // The attribution service's device id (may throw; the login then leaves it out).
    virtual std::string AttributionDeviceId() const { return {}; }
    virtual void StartAttribution(const std::string& /*userId*/) {}
    virtual float DeviceScore() const { return 0.0f; }
    virtual bool CountryDetectionInProgress() const { return false; }
    virtual std::string DetectedCountry() const { return "XX"; }
    virtual std::string PushToken() const { return {}; }
    virtual bool PushSetupFinished() const { return false; }
    virtual std::string PushMessage() const { return {}; }
    virtual void ResetPushMessage() {}
    // The push-messaging manager's start routine, when it exists.
    virtual void StartPushMessaging() {}
    virtual void SetMetricsUserId(const std::string& /*userId*/) {}
    virtual void HandleShortcut() {}
    virtual void VideoAdsCheckPendingCallback() {}
    virtual void InitVideoAds() {}
    virtual void TryShowRateMyAppForce() {}
    // The deferred deep-link manager: asks the install-referrer service once, and whether the
    // referrer named the trail mode's campaign.
    virtual void CheckReferrerInformation() {}
    virtual bool IsVeldtrekDeepLinkEnabled() const { return false; }
    // The attribution service's verdict whether the install came from the trail mode's campaign
    // (awaited at most 10 s by the service itself).
    virtual Task<bool> WaitForDeferredDeepLink();
    // The attribution manager's event of that name (counted on the player's first day only).
    virtual void TrackAttributionEvent(const std::string& /*name*/) {}
    // The same event with the text values the attribution service receives with it (the join's
    // "Alliance ID/Acronym"); a provider that keeps no values hears the name alone.
    virtual void TrackAttributionEvent(const std::string& name,
                                       const std::map<std::string, std::string>& /*values*/) {
        TrackAttributionEvent(name);
    }
    // The city view's action log (category and action of a player's action).
    virtual void LogCityViewAction(const std::string& /*category*/, const std::string& /*action*/) {}
    // GameManager::ShowRateMyApp: the rate-the-app prompt with its trigger ("CastleLevel") and level.
    virtual void ShowRateMyApp(const std::string& /*trigger*/, std::int32_t /*level*/) {}
    // Whether the rate-the-app prompt of that trigger and level would show (its version is not
    // DoNotShow); false without the outside services.
    virtual bool IsRateMyAppOffered(const std::string& /*trigger*/, std::int32_t /*level*/) const {
        return false;
    }
    // The metrics' quest hooks: a quest completed, collected or dismissed, with where it happened
    // ("Completed Quests", "Recommended Quests") and the quest id.
    virtual void LogQuestCompleted(const std::string& /*where*/, std::int32_t /*questId*/) {}
    virtual void LogQuestDismissed(const std::string& /*where*/, std::int32_t /*questId*/) {}
};

}  // namespace bluegray
