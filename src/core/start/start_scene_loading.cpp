// The start scene's choice of the next scene, its load with the smoothed loading bar, and the
// release of a load held at 90 % until the gate has answered.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/net/pomelo_manager.hpp"
#include "core/ports/services_port.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/constants.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/ports/analytics_port.hpp"

namespace bluegray {

namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;

// Unscaled time keeps the waiting deadlines below independent of the game's time scale.
double RealNow() {
    return Engine::Current().UnscaledTime();
}

// Empty both without a session and before the player is known, so the wait in LoadScene treats the
// two cases alike.
std::string UserId() {
    PomeloManager* session = PomeloManager::Instance();
    return session != nullptr ? session->UserId : std::string();
}

// The whole percentage of the platform's percent format.
std::string Percent(float fraction) {
    // Halves round away from zero: 0.125 becomes 12.5 and then 13%.
    return std::to_string(static_cast<long>(std::lround(static_cast<double>(fraction) * 100.0))) + "%";
}

}  // namespace

void StartSceneManager::StartNextScene() {
    if (IsInMainScene) return;
    // The forced notification reaches the subscribers even if the value was true already. The
    // handler that LoadScene adds then lets a held load activate.
    CanLoadScene.SetValueAndForceNotify(true);
}

void StartSceneManager::StartNextSceneLoading(GameScene scene) {
    StartRoutine(LoadScene(scene));
}

// Goes straight to the load of the named scene, past the choice that LoadScene makes between
// trail, video and main scene.
void StartSceneManager::ChangeScene(const std::string& sceneName) {
    StartRoutine(LoadingSceneRealProgress(sceneName));
}

// Without a progress value the bar keeps its fill and the text alone changes. Label and bar are
// checked separately, so either may be missing.
void StartSceneManager::SetProgressBarText(const std::string& text, std::optional<float> progress) {
    if (Text* label = _progressBarText.Get()) label->text = text;
    if (progress) {
        if (Image* bar = _progressSprite.Get()) bar->fillAmount = *progress;
    }
}

bool StartSceneManager::SetLoadingText(const std::string& text) {
    if (_progressBarText.Get() == nullptr) return false;
    SetProgressBarText(text);
    return true;
}

// Decides whether the deep link leads to the trail scene. A debug build answers from the
// simulation flag at once; other builds wait a limited time for the remote flags, and if these are
// still not ready the answer is false.
Task<bool> StartSceneManager::IsVeldtrekDeepLinkAsync() {
    RemoteConfigManager* remote = Remote();
    if (remote == nullptr || !remote->VeldtrekEnabled) co_return false;
    if (DeviceInfo::Instance().IsDebugBuild()) co_return remote->ForceSimulateVeldDeepLink;
    const double deadline = RealNow() + DeepLinkRemoteConfigWaitSeconds;
    // The configuration object is looked up again each frame because it may be destroyed during
    // the wait. The loop can end in three ways, gone, ready or timed out, and the branches below
    // tell them apart.
    while ((remote = Remote()) != nullptr && !remote->IsRemoteConfigReady && RealNow() < deadline) {
        co_await NextFrame{};
    }
    if (remote == nullptr) {
        CrashReporter::Instance().RecordException(
            "Remote config download: the remote configuration went away");
    } else if (!remote->IsRemoteConfigReady) {
        RemoteFlagsLate();
    }
    if (remote != nullptr && remote->IsRemoteConfigReady) {
        ServicesPort& services = Ports::Get<ServicesPort>();
        // A link that is already known answers at once; otherwise the deferred one is awaited.
        if (services.IsVeldtrekDeepLinkEnabled()) co_return true;
        co_return co_await services.WaitForDeferredDeepLink();
    }
    CrashReporter::Instance().Log(
        "[Deep link] The remote configuration is not ready; the trail mode's default is used");
    co_return false;
}

Routine StartSceneManager::LoadScene(GameScene /*scene*/) {
    co_await NextFrame{};
    try {
        bool deepLink = false;
        // Outside this product deepLink stays false, so there the power-user flag alone can lead
        // to the trail scene.
        if (GameSwitcherSettings::IsBrv()) {
            deepLink = co_await IsVeldtrekDeepLinkAsync();
            log::Info("[Deep link] the attribution deep link {} the trail scene",
                      deepLink ? "asks for" : "does not ask for");
        }
        // The loading and the game keep the device's screen awake.
        Screen::SetSleepTimeout(Screen::NeverSleep);
        // The deep link counts for a player who has neither an active nor a completed trail. With
        // a completed trail and a deep link the main branch is taken, unless the power-user flag
        // is set, which overrides all three conditions.
        if ((!IsVeldtrekActive() && !IsVeldtrekCompleted() && deepLink) || IsPowerUser()) {
            LogMetricLoadingScreen("BeforeChangeScene: Veldtrek");
            StartRoutine(LoadingSceneRealProgress(std::string(Constants::VELDTREK_SCENE)));
        } else {
            LogMetricLoadingScreen("BeforeChangeScene: Main");
            // CanShowIntroVideo needs the player's number, so the id gets a limited time to
            // arrive. After the deadline the choice goes on, and with the id still empty the video
            // is not chosen.
            const double deadline = RealNow() + UserIdWaitSeconds;
            while (UserId().empty() && RealNow() < deadline) co_await NextFrame{};
            if (CanShowIntroVideo()) {
                MarkIntroVideoChosen();
                co_await DownloadIntroVideoAsync();
                StartRoutine(LoadingSceneRealProgress(std::string(Constants::INTRO_VIDEO_SCENE)));
            } else if (!hooks.FirstScene.empty()) {
                // The exchange empties the hook, so the scene is used once and a later choice
                // falls through to the main scene.
                StartRoutine(LoadingSceneRealProgress(std::exchange(hooks.FirstScene, std::string())));
            } else {
                StartRoutine(LoadingSceneRealProgress(std::string(Constants::MAIN_SCENE)));
            }
        }
        // Whenever CanLoadScene is told, the pending load may activate; the current value comes at once.
        canLoadSceneHandlers_.push_back(CanLoadScene.Subscribe([this](const bool&) {
            // The value is not read; being told is the signal. With no load pending there is
            // nothing to release, and LoadingSceneRealProgress reads CanLoadScene itself when it
            // begins a load.
            if (_sceneAO) _sceneAO->SetAllowSceneActivation(true);
        }));
    } catch (const std::exception& e) {
        log::Error("LoadScene: {}", e.what());
        CrashReporter::Instance().RecordException(std::string("LoadScene: ") + e.what());
    }
}

// Takes the name by value because the coroutine runs on after the caller's string is gone, and
// because the fallback below may replace it.
Routine StartSceneManager::LoadingSceneRealProgress(std::string sceneName) {
    try {
        SceneManager& scenes = Engine::Current().Scenes();
        if (!scenes.IsRegistered(sceneName)) {
            // A game composed without that scene's module: the player goes on in the main scene.
            log::Warn("start scene: there is no scene \"{}\" here; loading \"{}\"", sceneName,
                      Constants::MAIN_SCENE);
            sceneName = std::string(Constants::MAIN_SCENE);
        }
        // Built after the fallback, so the stopwatch carries the name of the scene that is really
        // loaded. The same string stops it at the end.
        const std::string stopwatch = "LoadingScene" + sceneName;
        Ports::Get<AnalyticsPort>().StartTrackEvent(stopwatch);
        // The bar may still show the fill of the intro video's download.
        if (Image* bar = _progressSprite.Get()) bar->fillAmount = 0;
        if (IsPowerUser()) {
            const Color green{0, 1, 0, 1};
            if (Image* bar = _progressSprite.Get()) bar->color = green;
            if (Text* label = _progressBarText.Get()) label->color = green;
        }
        const std::string loading = Localization::Instance().Get("LoadingGame");
        SetProgressBarText(loading);
        LogMetricLoadingScreen("LoadingGame");
        co_await WaitRealtime(LoadingTextSeconds);

        float smoothed = 0;
        _sceneAO = scenes.LoadSceneAsync(sceneName);
        if (!_sceneAO) throw std::runtime_error("the scene \"" + sceneName + "\" cannot be loaded");
        // If StartNextScene was called before the load began, the scene may activate as soon as it
        // is ready. Otherwise the load is held until the handler from LoadScene releases it.
        _sceneAO->SetAllowSceneActivation(CanLoadScene.Value());
        MainLoadingInProgress = sceneName == Constants::MAIN_SCENE;
        // The routine keeps its own reference, so it follows its own load to the end even if
        // _sceneAO is replaced or cleared meanwhile.
        const std::shared_ptr<SceneLoadOperation> operation = _sceneAO;
        while (!operation->IsDone()) {
            const float progress = operation->Progress();
            // The clamp keeps a long frame from overshooting: at t = 1 the bar lands exactly on
            // the progress. With a smoothed value of 0.5, a progress of 0.9 and t = 0.25, the next
            // value is 0.6.
            const float t = std::clamp(
                static_cast<float>(Engine::Current().UnscaledDeltaTime() * SmoothingFactor), 0.0f, 1.0f);
            smoothed += (progress - smoothed) * t;
            if (Image* bar = _progressSprite.Get()) {
                bar->fillAmount = smoothed;
                SetProgressBarText(loading + " " + Percent(smoothed));
                // Once the load is ready the bar jumps to full, whatever the smoothed value is.
                // This overrides the fill and text set just above, so a held load shows 100% while
                // it waits.
                if (progress >= LoadReadyPercentage) {
                    if (!_loggedProgressFinish) {
                        LogMetricLoadingScreen("Loaded");
                        // The loop can stay in this branch for many frames while the load is held;
                        // the flag keeps the metric from being sent in each of them.
                        _loggedProgressFinish = true;
                    }
                    bar->fillAmount = 1;
                    SetProgressBarText(loading + " 100%");
                }
            }
            co_await NextFrame{};
        }
        while (!operation->AllowSceneActivation()) co_await NextFrame{};
        LogMetricLoadingScreen("Scene " + sceneName + " loaded");
        LogMetric(LOADING_SCREEN, JsonObject{{"powerUser", IsPowerUser()}});
        // Clears the shared reference if it still belongs to this load. A newer load's operation
        // must stay there, or the CanLoadScene handler could not release it.
        if (_sceneAO == operation) _sceneAO = nullptr;
        Ports::Get<AnalyticsPort>().StopTrackEvent(stopwatch);
    } catch (const std::exception& e) {
        log::Error("LoadingSceneRealProgress: {}", e.what());
        CrashReporter::Instance().RecordException(std::string("LoadingSceneRealProgress: ") + e.what());
    }
}

}  // namespace bluegray
