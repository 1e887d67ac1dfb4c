// The remote feature flags: a start-scene component that registers the built-in defaults with the
// remote-configuration service, fetches, copies the fetched values into its fields once they are
// active, and works out whether the signed-in player is a power user. Other parts read the fields.
// Main thread only: the service's completions are posted to the main-thread queue.
//
// Points of attention:
// - Until the first successful fetch and activation the fields keep the constructor's values (the
//   registered defaults are not copied in) and IsRemoteConfigReady stays false; readers bound
//   their wait.
// - A fetch that does not succeed is retried after one second of real time, without limit; the
//   first failure of a run of failures is a warning, the others debug lines.
// - IsPowerUser is never set back to false; a malformed "power_users" value leaves it unchanged.
// - The power-user check waits frame by frame for the player's id, however long it takes (a player
//   who signs in late is still recognised); one check runs at a time, however many updates arrive
//   meanwhile.
// - The service must outlive the component.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/standins/remote_config.hpp"

namespace bluegray {

class MainThreadQueue;

class RemoteConfigManager : public Component {
  public:
    // The developer console's values that replace four flags in debug builds whose console has
    // its OverwriteRemoteConfig switch on.
    struct ConsoleOverride {
        bool WebShopEnabled = false;
        bool RedeemCoupon = false;
        bool VeldtrekEnabled = false;
        float ParallelMapSubscribeRequests = 0;
    };

    // What the manager uses of services built elsewhere; each may be left empty.
    struct Hooks {
        // The timed metrics of the metrics manager (start or restart, stop and report).
        std::function<void(std::string_view name)> StartTrackEvent;
        std::function<void(std::string_view name)> StopTrackEvent;
        // The session manager's id of the signed-in player; empty until signed in.
        std::function<std::string()> UserId;
        // Set only in debug builds: the console's values while its override switch is on.
        std::function<std::optional<ConsoleOverride>()> Override;
    };

    explicit RemoteConfigManager(RemoteConfigService& service, Hooks hooks = {});

    // The registered defaults, in registration order.
    static const std::vector<std::pair<std::string, RemoteConfigValue>>& Defaults();

    void FetchDataAsync();
    void ApplyRemoteSettings(FetchTaskState fetchTask);
    void ConfigUpdateListenerEventHandler(RemoteConfigError error);
    void UpdateRemoteConfigValues();
    // Starts the power-user routine, unless one is running, and returns at once.
    void CheckForPowerUser();
    void EnablePowerUserPrivileges() {}

    bool IsRemoteConfigReady = false;
    bool IsPowerUser = false;
    bool WebShopEnabled = false;
    bool CalendarEnabled = false;
    bool ResourceTroveEnabled = false;
    bool AchievementsEnabled = false;
    bool NewPlayerAvatarEnabled = false;
    bool BacktraceEnabled = false;
    bool CanSendTrackingEvents = true;
    bool RedeemCoupon = false;
    float AssetsCityLoadTimeout = 30;
    bool OldOnPauseBehaviour = false;
    bool IsANRSupervisorEnabled = false;
    float ParallelMapSubscribeRequests = 10;
    bool VeldtrekEnabled = false;
    bool NewTavernEnabled = false;
    std::optional<std::string> CampaignId;
    bool IntroABTestVideoEnabled = false;
    bool ForceSimulateVeldDeepLink = false;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Runs `task` on the main thread unless the component is gone by then.
    void OnMainThread(std::function<void()> task);
    Routine RetryFetch();
    Routine PowerUserRoutine();

    RemoteConfigService& service_;
    Hooks hooks_;
    std::shared_ptr<MainThreadQueue> queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int listener_ = 0;
    RoutineHandle powerUserCheck_;
    bool reportedUnreachable_ = false;
};

}  // namespace bluegray
