// What the session manager and the connection monitor ask of the product settings, the device, the
// start scene and the outside services (attribution, push messaging, country detection, device
// rating, metrics, Facebook, the configuration download). Most of those are built by later tasks;
// until then this base class answers the way a headless device without them would: no tokens, no
// push message, no screens, metrics written to the log only. A later task derives from it (or
// replaces a method) where the real service exists; tests override what they watch.
//
// Main thread only, except where a method says otherwise.
#pragma once

#include "platform/json/json.hpp"

#include <functional>
#include <map>
#include <string>

namespace bluegray {

class SessionServices {
public:
    virtual ~SessionServices() = default;

    // The process-wide services; a stand-in of this base class until Set hands another one in.
    // Set(nullptr) returns to the stand-in. The object handed in must outlive its use.
    static SessionServices& Current();
    static void Set(SessionServices* services);

    // --- build-time product settings (the product settings file)
    // A headless build has no developer console, so never a debug build here.
    virtual bool IsDebugBuild() const { return false; }
    // The product settings' ActiveServer: the gate host.
    virtual std::string ProductActiveServer() const;
    virtual void SetProductActiveServer(std::string host);
    // The active product's staging and production game-server addresses.
    virtual std::string StagingServer() const;
    virtual std::string ProductionServer() const;
    // The active product's version text and application identifier.
    virtual std::string ClientVersion() const;
    virtual std::string BundleId() const;

    // --- the device
    // The engine's device identifier (a stable text per installation in a real engine).
    virtual std::string DeviceUniqueIdentifier() const;
    virtual std::string SystemLanguage() const { return "English"; }
    // The localisation service's current language.
    virtual std::string GameLanguage() const;
    // The Google Play Games manager's PC-class device report.
    virtual bool IsPcClassDevice() const { return false; }

    // --- outside services
    // The attribution service's device id; may throw (the login then leaves the key out).
    virtual std::string AttributionDeviceId() const { return {}; }
    // Starts the attribution set-up for the logged-in player.
    virtual void StartAttribution(const std::string& /*userId*/) {}
    virtual float DeviceScore() const { return 0.0f; }
    virtual bool CountryDetectionInProgress() const { return false; }
    virtual std::string DetectedCountry() const { return "XX"; }
    virtual std::string PushToken() const { return {}; }
    virtual bool PushSetupFinished() const { return false; }
    virtual std::string PushMessage() const { return {}; }
    virtual void ResetPushMessage() {}
    struct FacebookToken {
        std::string userId;
        std::string token;
    };
    virtual FacebookToken FacebookAccessToken() const { return {}; }
    // The web canvas location text of the Facebook sign-in.
    virtual std::string WebCanvasLocation() const { return {}; }

    // --- metrics (written to the log here; never pass secrets)
    using MetricParams = std::map<std::string, std::string>;
    virtual void StartTrackEvent(const std::string& name);
    virtual void StopTrackEvent(const std::string& name);
    virtual void LogEvent(const std::string& name, const MetricParams& parameters);

    // --- the start scene
    // Sets the loading bar's text; false when the label does not exist.
    virtual bool SetLoadingText(const std::string& /*text*/) { return false; }
    virtual void HideMaintenance() {}
    virtual void ShowMaintenance() {}
    virtual void ShowUpdatePopup() {}
    virtual void StartLoadingNextScene() {}
    // The start scene's metric (sent once the player id is known).
    virtual void LogStartSceneMetric(const std::string& name, const JsonObject& parameters);

    // --- the configuration download
    // Checks and fetches the configuration named by the gate reply's "configS3" through the scene's
    // GameConfigManager. Calls exactly one of the callbacks, on the main thread; without a manager,
    // or with a name that is not a text, it fails at once.
    virtual void CheckAndFetchConfig(const JsonNode& configS3, std::function<void(JsonNode)> onSuccess,
                                     std::function<void()> onFailure);
};

}  // namespace bluegray
