// The start scene's controller: it survives scene loads, so one instance serves the whole run. It
// runs the start routine (build line, the login-reply subscription, the asset system, the bounded
// wait for the remote flags, the crash reporter, the clock offset, tracking consent), chooses and
// loads the next scene with its smoothed loading bar, holds that load at 90 % until the gate has
// answered, and owns the splash screen, the maintenance, update, account and ban overlays and the
// saved accounts. It answers the start-scene port of the session manager and the main-scene
// controller.
//
// Main thread only.
//
// Points of attention:
// - The login-reply subscription is never disposed; after the first scene change it only reacts
//   while IsInMainScene is false. Each value it takes starts one run of LoadScene.
// - A pending load activates only once CanLoadScene has been told (StartNextScene, on gate reply
//   200): each run of LoadScene adds one handler that releases the load whenever it is notified.
// - Metrics raised before the player id is known wait frame by frame for it; without a login they
//   are never sent.
// - The overlay operations post their scene work to the main-thread queue, so they show on the
//   next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/start_scene_port.hpp"
#include "core/start/saved_accounts.hpp"
#include "foundation/engine/singleton.hpp"
#include "platform/assets/assets.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/backtrace_client.hpp"
#include "platform/standins/tracking_consent.hpp"
#include "platform/standins/video_player.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class RemoteConfigManager;
class Text;
class UIUserBanned;

enum class GameScene : int { LoadingScene = 0, VeldtrekScene = 1, TutorialScene = 2, MainScene = 3 };

class StartSceneManager : public ZOLT::Singleton<StartSceneManager>, public StartScenePort {
  public:
    static constexpr float LoadReadyPercentage = 0.9f;
    static constexpr const char* ACCOUNTS_FILE = "ac.bin";
    static constexpr const char* LOADING_SCREEN = "loadingScreen";
    static constexpr const char* STATE = "state";
    static constexpr double RemoteConfigWaitSeconds = 10.0;
    static constexpr double DeepLinkRemoteConfigWaitSeconds = 5.0;
    static constexpr double UserIdWaitSeconds = 3.0;
    // The loading text shows this long (real time) before the next scene starts loading.
    static constexpr double LoadingTextSeconds = 0.2;
    static constexpr double SmoothingFactor = 5.0;

    // What the controller uses of services built elsewhere; each may be left empty.
    struct Hooks {
        // Starts the network-time offset query without waiting for it (NTPTime::GetOffset).
        std::function<void()> StartClockOffsetQuery;
        // A scene to load once in place of the main scene (the intro battle the executable's --intro
        // asks for); the next choice is the usual one. Empty: always the usual choice.
        std::string FirstScene;
    };

    // --- set with the scene
    Weak<Text> _progressBarText;
    Weak<Text> _gameVersionText;
    Weak<Image> _progressSprite;
    Weak<SceneObject> _splashScreen;
    Weak<Button> _backgroundImageButton;
    Weak<SceneObject> _maintenanceScreen;
    Weak<Text> _maintenanceDate;
    Weak<Button> _maintenanceButton;
    Weak<SceneObject> AccountOverlay;
    Weak<UIUserBanned> userBanned;
    Weak<RemoteConfigManager> remoteConfig;
    ReactiveProperty<bool> CanLoadScene{false};
    Hooks hooks;

    // --- state
    bool IsInMainScene = false;
    std::uint64_t CachedUserId = 0;
    bool IsNoticePopupActive = false;
    bool MainLoadingInProgress = false;
    std::shared_ptr<SceneLoadOperation> SceneLoad() const { return _sceneAO; }
    bool LoggedProgressFinish() const { return _loggedProgressFinish; }
    std::unique_ptr<BacktraceClient> BacktraceClientInstance;
    std::unique_ptr<AppTrackingTransparency> AppTrackingTransparencyManager;
    // The start routine has run to its end.
    bool StartRoutineFinished() const { return startFinished_; }

    // Local settings of the trail mode.
    static bool IsVeldtrekCompleted();
    static void SetIsVeldtrekCompleted(bool completed);
    static bool IsVeldtrekActive();

    // --- splash screen
    void ShowSplashScreen();
    void HideSplashScreen();

    // --- scene loading
    void StartNextScene();
    void StartNextSceneLoading(GameScene scene = GameScene::MainScene);
    void ChangeScene(const std::string& sceneName);
    void SetProgressBarText(const std::string& text, std::optional<float> progress = std::nullopt);

    // --- overlays
    void ShowMaintenanceScreen();
    void HideMaintenanceScreen();
    void GoUpdateAppNativePopup();
    void OpenUpdateUrl();
    void ShowUserBannedOverlay(const JsonNode& msg);

    // --- saved accounts (the file of saved_accounts.hpp, read afresh by each operation)
    std::vector<UserCredentials> LoadAccounts() const;
    // Writes the list, or deletes the file when it is empty; a failed write throws.
    void SaveAccountsList(const std::vector<UserCredentials>& accounts) const;
    // Adds the account, or refreshes it when one with the same name is saved.
    void AddAccount(UserCredentials user) const;
    // Moves the account to the end of the list with a new last login.
    void RefreshAccount(UserCredentials user) const;
    // Removes the saved account with the same id.
    void RemoveAccount(const UserCredentials& user) const;

    // --- intro video (start_scene_intro.cpp)
    // The clip fetched for the "Intro Video" scene, or none.
    std::shared_ptr<VideoClip> DownloadedIntroVideo;
    AssetLoadHandle _introVideoHandle;
    // Due at most once a run: a clip that cannot be fetched or played leaves "ShowIntroVideo"
    // unset, and the scene choice must not come back to the video without end.
    bool CanShowIntroVideo() const;
    Task<> DownloadIntroVideoAsync();
    void ReleaseIntroVideoHandle();
    // The scene choice took the video for this run.
    void MarkIntroVideoChosen() { introVideoChosen_ = true; }

    // --- metrics
    void LogMetricLoadingScreen(const std::string& state);
    void CheckATT();
    void InitializeBacktrace();
    // Leaves the game on the back key.
    static void CustomApplicationQuit();

    // --- StartScenePort
    void SetIsInMainScene(bool inMainScene) override { IsInMainScene = inMainScene; }
    bool SetLoadingText(const std::string& text) override;
    void ShowMaintenance() override { ShowMaintenanceScreen(); }
    void HideMaintenance() override { HideMaintenanceScreen(); }
    void ShowUpdatePopup() override { GoUpdateAppNativePopup(); }
    void StartLoadingNextScene() override { StartNextScene(); }
    void ShowAccountOverlay(std::int32_t code) override;
    void ShowBanOverlay(const JsonNode& msg) override { ShowUserBannedOverlay(msg); }
    void HideOverlaysAndSplash() override;
    void LogMetric(const std::string& name, const JsonObject& parameters) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Routine StartSequence();
    void OnLoginReply(const JsonNode& reply);
    Routine LoadScene(GameScene scene);
    Routine LoadingSceneRealProgress(std::string sceneName);
    Task<bool> IsVeldtrekDeepLinkAsync();
    Routine HideSplashRoutine();
    Routine SendMetricWhenUserKnown(std::string name, JsonObject parameters);
    // Runs `work` on the main thread on the next frame, unless this controller is gone by then.
    void OnMainThread(std::function<void()> work);
    RemoteConfigManager* Remote() const;
    // The remote flags were not ready in time: expected offline, so a line in the log and in the
    // crash reporter's log, not a crash report (the flags' reader warns once about the service).
    static void RemoteFlagsLate();
    bool IsPowerUser() const;

    std::shared_ptr<SceneLoadOperation> _sceneAO;
    bool _loggedProgressFinish = false;
    bool startFinished_ = false;
    bool providing_ = false;
    CanvasGroup* _splashScreenCanvasGroup = nullptr;
    std::string buildLine_;
    Subscription userData_;
    std::vector<Subscription> canLoadSceneHandlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool introVideoChosen_ = false;
};

}  // namespace bluegray
