/*
 * Runs the start of the game up to the moment the next scene is chosen. Start launches a routine
 * that shows the build line, subscribes to login replies, waits a limited time for the remote
 * flags, then sets up crash reporting, the clock query and tracking consent. Login replies are
 * handled apart from that routine, so one may start LoadScene before the routine has finished.
 * Deferred work passes through OnMainThread, which drops it once OnDestroy has reset alive_. The
 * remaining code serves the splash screen, metrics, back key and account overlay.
 */
#include "core/start/start_scene_manager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "core/net/metric_request.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/ports/services_port.hpp"
#include "core/start/ui_account_overlay.hpp"
#include "core/start/ui_user_banned.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resource_loader.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/links.hpp"
#include "model/config/client_service_settings.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/game.hpp"
#include "platform/localization/culture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/ports/application_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;

std::string StartTerm(std::string_view key) {
    return Localization::Instance().Get(key);
}

double RealNow() {
    return Engine::Current().UnscaledTime();
}

std::string UserId() {
    PomeloManager* session = PomeloManager::Instance();
    return session != nullptr ? session->UserId : std::string();
}

// The handler that was installed before ours; LogUnhandledException passes control on to it.
std::terminate_handler g_previousTerminate = nullptr;

// An exception that nothing caught: its text goes to the error log before the process ends as it
// would have.
[[noreturn]] void LogUnhandledException() {
    // Empty when the process is ended without an active exception; then nothing is logged and the
    // previous handler follows directly.
    if (std::exception_ptr error = std::current_exception()) {
        try {
            // Rethrowing is the way to reach the exception's type and text from the pointer. Both
            // kinds are caught right here, so nothing leaves the handler.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log::Error("unhandled exception: {}", e.what());
        } catch (...) {
            log::Error("unhandled exception of an unknown type");
        }
    }
    if (g_previousTerminate != nullptr) g_previousTerminate();
    // Reached if there was no previous handler or if it returned; a terminate handler must not
    // return.
    std::abort();
}

}  // namespace

// ---------------------------------------------------------------- trail-mode settings

bool StartSceneManager::IsVeldtrekCompleted() {
    Settings& settings = Settings::Instance();
    // A missing key and a value other than 1 both count as not completed.
    return settings.HasKey("VeldtrekCompleted") && settings.GetInt("VeldtrekCompleted") == 1;
}

void StartSceneManager::SetIsVeldtrekCompleted(bool completed) {
    Settings::Instance().SetInt("VeldtrekCompleted", completed ? 1 : 0);
}

bool StartSceneManager::IsVeldtrekActive() {
    try {
        // The key's presence marks the trail as active; its value is not read.
        return SecurePreferences::Instance().HasKey("VeldTransitionEnabled");
    } catch (const std::logic_error&) {
        return false;  // no secure store in this process
    }
}

// ---------------------------------------------------------------- creation and the start routine

void StartSceneManager::Awake() {
    ZOLT::Singleton<StartSceneManager>::Awake();
    // A second manager is not the instance and stops here, before it provides the port or adds
    // listeners. Start makes the same check, so such an object runs no start sequence.
    if (Instance() != this) return;
    Ports::Provide<StartScenePort>(*this);
    // Tells OnDestroy that this object provided the port, so a second manager does not withdraw
    // it.
    providing_ = true;
    if (Button* background = _backgroundImageButton.Get()) {
        background->onClick.AddListener([this] { LogMetricLoadingScreen("tapOnSplashScreen"); });
    }
    if (Button* maintenance = _maintenanceButton.Get()) {
        maintenance->onClick.AddListener([] {
            try {
                // The link is read at the press, not at creation, so it comes from the product
                // active at that moment. A failure leaves the button without effect apart from the
                // log line.
                Utils::OpenURL(GameSwitcherSettings::Instance().ActiveGameData().CommunityInviteURL);
            } catch (const std::exception& e) {
                log::Warn("maintenance screen: no community link ({})", e.what());
            }
        });
    }
    // Kept for ShowSplashScreen and HideSplashRoutine, which both check it for null.
    if (SceneObject* splash = _splashScreen.Get())
        _splashScreenCanvasGroup = splash->GetComponent<CanvasGroup>();
    // Without the comparison a second Awake would store our own handler as the previous one, and
    // LogUnhandledException would then call itself without end.
    if (std::get_terminate() != &LogUnhandledException)
        g_previousTerminate = std::set_terminate(&LogUnhandledException);
}

void StartSceneManager::OnDestroy() {
    // Expires the weak copies held by posted work and by the splash fade, whose callbacks use this
    // object and must not run after it is gone.
    alive_.reset();
    if (providing_) {
        Ports::Withdraw<StartScenePort>(*this);
        providing_ = false;
    }
}

void StartSceneManager::Start() {
    if (Instance() != this) return;
    StartRoutine(StartSequence());
}

Routine StartSceneManager::StartSequence() {
    co_await NextFrame{};
    Ports::Get<ServicesPort>().CheckReferrerInformation();
    std::string version, build;
    // Without an active product both parts stay empty and the start goes on. Version 1.2, build 34
    // and a device score of 3 give "1.2 (34)+3".
    try {
        const auto& product = GameSwitcherSettings::Instance().ActiveGameData();
        version = product.Version;
        build = product.BuildNumber;
    } catch (const std::exception& e) {
        log::Warn("start scene: no active product ({})", e.what());
    }
    buildLine_ = version + " (" + build + ")+" +
                 std::to_string(static_cast<int>(Ports::Get<ServicesPort>().DeviceScore()));
    if (Text* line = _gameVersionText.Get()) line->text = buildLine_;
    // Cleared before the subscription, because OnLoginReply ignores replies while it is true.
    IsInMainScene = false;
    // Subscribed before the waits below, so a reply that arrives during them is still handled.
    if (PomeloManager* session = PomeloManager::Instance()) {
        // Each reply is taken a frame later, on the main thread.
        userData_ = session->UserData.Subscribe([this](const JsonNode& reply) {
            // A null value means that there is no reply to handle yet.
            if (reply.is_null()) return;
            OnMainThread([this, reply] { OnLoginReply(reply); });
        });
    } else {
        log::Error("start scene: no session manager; no login reply will load the next scene");
    }
    co_await NextFrame{};
    co_await IAsyncOperationExtensions::GetAwaiter(Addressables::Instance().InitializeAsync());

    RemoteConfigManager* remote = Remote();
    if (remote == nullptr) {
        CrashReporter::Instance().RecordException(
            "Remote config download: no remote configuration in the scene");
    } else {
        // The wait is bounded so that a slow configuration cannot stop the start. The object is
        // looked up again after each frame, since it may be destroyed in between; the branches
        // below tell gone from late.
        const double deadline = RealNow() + RemoteConfigWaitSeconds;
        while (!remote->IsRemoteConfigReady && RealNow() < deadline) {
            co_await NextFrame{};
            remote = Remote();
            if (remote == nullptr) break;
        }
        if (remote == nullptr) {
            CrashReporter::Instance().RecordException(
                "Remote config download: the remote configuration went away");
        } else if (!remote->IsRemoteConfigReady) {
            RemoteFlagsLate();
        }
    }

    // After a timeout the object exists but its flags may not have been fetched, so
    // BacktraceEnabled is then whatever value it holds at this moment.
    remote = Remote();
    if (!DeviceInfo::Instance().IsDebugBuild() && GameSwitcherSettings::IsBrv() && remote != nullptr &&
        remote->BacktraceEnabled) {
        InitializeBacktrace();
    }
    try {
        // An exception from the hook is recorded here and goes no further, so the tracking consent
        // check below still takes place.
        if (hooks.StartClockOffsetQuery) hooks.StartClockOffsetQuery();
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("NTPTime.GetOffset: ") + e.what());
    }
    co_await WaitSeconds(1.0);
    CheckATT();
    startFinished_ = true;
}

// Turns a login reply into the start of the next scene. Codes 1003 to 1005 start LoadScene without
// a player; otherwise the reply must carry msg.user, whose id is stored before LoadScene starts.
// Replies with neither are ignored, as are all replies once the main scene is reached.
void StartSceneManager::OnLoginReply(const JsonNode& reply) {
    if (IsInMainScene || reply.is_null()) return;
    // Stays 0 if the code cannot be read, so the reply goes on to the search for a user.
    std::int32_t code = 0;
    try {
        code = ConvertJson::ToInt32(reply.is_object() ? reply.get_object().if_contains("code") : nullptr);
    } catch (const std::exception& e) {
        log::Warn("start scene: the login reply's code cannot be read ({})", e.what());
    }
    if (code == 1003 || code == 1004 || code == 1005) {
        // Posted again and not started here, so the scene choice begins after this handler has
        // returned.
        OnMainThread([this] { StartRoutine(LoadScene(GameScene::MainScene)); });
        return;
    }
    const JsonNode* msg = reply.is_object() ? reply.get_object().if_contains("msg") : nullptr;
    const JsonNode* user =
        msg != nullptr && msg->is_object() ? msg->get_object().if_contains("user") : nullptr;
    if (IsInMainScene || user == nullptr) return;
    Ports::Get<PlayGamesPort>().ActivateWithSilentSignIn();
    Game& game = Game::Instance();
    // Set before the field is read, so a missing or unreadable value leaves 1 and not the value
    // from an earlier reply.
    game.ChooseSideABTestType = 1;
    // An unreadable id stays 0 and the start goes on with it; the build line then ends in +0.
    std::uint64_t id = 0;
    try {
        id = ConvertJson::ToUInt64(user->is_object() ? user->get_object().if_contains("id") : nullptr);
    } catch (const std::exception& e) {
        log::Warn("start scene: the player id cannot be read ({})", e.what());
    }
    // Appended in two steps: g++ 12 at -O3 misreads the concatenated temporary (-Wrestrict).
    buildLine_ += '+';
    buildLine_ += std::to_string(id);
    // The id follows the text from StartSequence: "1.2 (34)+3" with player 42 becomes "1.2
    // (34)+3+42".
    if (Text* line = _gameVersionText.Get()) line->text = buildLine_;
    if (const JsonNode* test =
            user->is_object() ? user->get_object().if_contains("chooseSideABTestType") : nullptr) {
        try {
            game.ChooseSideABTestType = ConvertJson::ToInt32(test);
        } catch (const std::exception& e) {
            log::Warn("start scene: chooseSideABTestType cannot be read ({})", e.what());
        }
    }
    OnMainThread([this, id] {
        // The metrics id and CachedUserId are set before LoadScene starts, because that routine
        // logs metrics along its way.
        Ports::Get<ServicesPort>().SetMetricsUserId(std::to_string(id));
        CachedUserId = id;
        StartRoutine(LoadScene(GameScene::MainScene));
    });
}

// Posted work holds a weak reference to alive_, so it may safely capture this: if the manager is
// destroyed before the work's turn, it is dropped without a message.
void StartSceneManager::OnMainThread(std::function<void()> work) {
    std::weak_ptr<bool> alive = alive_;
    Engine::Current().MainThread().Post([alive, work = std::move(work)] {
        if (!alive.expired()) work();
    });
}

void StartSceneManager::RemoteFlagsLate() {
    log::Info("start: the remote flags are not ready yet; the game goes on with the flags it has");
    CrashReporter::Instance().Log("Timed out waiting for RemoteConfigManager");
}

// Prefers the assigned reference and searches the scene's objects if that is empty or gone. The
// result can be null and may change between frames, so callers check it and do not keep it across
// a wait.
RemoteConfigManager* StartSceneManager::Remote() const {
    if (RemoteConfigManager* remote = remoteConfig.Get()) return remote;
    return FindObjectOfType<RemoteConfigManager>();
}

bool StartSceneManager::IsPowerUser() const {
    const RemoteConfigManager* remote = Remote();
    return remote != nullptr && remote->IsPowerUser;
}

// ---------------------------------------------------------------- per frame and the back key

void StartSceneManager::Update() {
    // Empty until CheckATT has created it, which happens at the end of the start sequence on a
    // supported platform.
    if (AppTrackingTransparencyManager) AppTrackingTransparencyManager->Update();
    // A press that a popup already answered (KeyInput::IsUsed) goes no further.
    if (KeyInput::GetKeyDown(Key::Escape) && !KeyInput::IsUsed(Key::Escape) &&
        (!CanLoadScene.Value() || IsNoticePopupActive)) {
        // Marks the press as answered for other readers of the key. This code takes the key while
        // the next scene is not yet allowed to load, or while a notice popup is active; otherwise
        // the press is left to others.
        KeyInput::Use(Key::Escape);
        CustomApplicationQuit();
    }
}

void StartSceneManager::CustomApplicationQuit() {
    if (Ports::Get<PlayGamesPort>().IsPcClassDevice()) {
        log::Info("back key: the game quits");
    } else {
        log::Info("back key: the game goes to the background");
    }
    // A phone sends the game to the background; a desktop program, and this one, ends.
    Ports::Get<ApplicationPort>().Quit();
}

// ---------------------------------------------------------------- splash screen

void StartSceneManager::ShowSplashScreen() {
    SceneObject* splash = _splashScreen.Get();
    if (splash == nullptr) return;
    splash->SetActive(true);
    // A finished fade leaves the alpha at 0, so activating the object alone would show nothing.
    if (_splashScreenCanvasGroup != nullptr) _splashScreenCanvasGroup->alpha = 1;
}

void StartSceneManager::HideSplashScreen() {
    StartRoutine(HideSplashRoutine());
}

Routine StartSceneManager::HideSplashRoutine() {
    co_await NextFrame{};
    SceneObject* splash = _splashScreen.Get();
    // Ends here when the splash is already hidden, so calling HideSplashScreen again does not
    // start another fade or log the metric twice.
    if (splash == nullptr || !splash->ActiveInHierarchy() || _splashScreenCanvasGroup == nullptr) co_return;
    std::weak_ptr<bool> alive = alive_;
    Weak<SceneObject> weakSplash(splash);
    // Fades to transparent in 0.6 seconds. The link ties the tween to the splash object, while the
    // alive check in the callback covers the manager, because either may go first.
    Fade(*_splashScreenCanvasGroup, 0, 0.6f)
        ->SetLink([weakSplash] { return weakSplash.Get() != nullptr; })
        .OnComplete([this, alive, weakSplash] {
            if (alive.expired()) return;
            if (SceneObject* done = weakSplash.Get()) done->SetActive(false);
            LogMetricLoadingScreen("SplashScreenDisabled");
        });
}

// ---------------------------------------------------------------- metrics

void StartSceneManager::LogMetric(const std::string& name, const JsonObject& parameters) {
    // Each metric gets a routine of its own, so the caller never waits, even for one logged before
    // the login.
    StartRoutine(SendMetricWhenUserKnown(name, parameters));
}

void StartSceneManager::LogMetricLoadingScreen(const std::string& state) {
    LogMetric(LOADING_SCREEN, JsonObject{{STATE, state}});
}

// Name and parameters are taken by value because the routine can outlive the call by many frames.
// Until the player's id is known the metric is held; without a login it is never sent.
Routine StartSceneManager::SendMetricWhenUserKnown(std::string name, JsonObject parameters) {
    while (UserId().empty()) co_await NextFrame{};
    // The disabled list holds here too once the configuration has named it, as on the main path.
    const auto& excluded = Game::Instance().ExcludedMetrics;
    if (std::find(excluded.begin(), excluded.end(), name) != excluded.end()) co_return;
    co_await SendMetricRequest(std::move(name), std::move(parameters));
}

// ---------------------------------------------------------------- tracking consent and crash reports

void StartSceneManager::CheckATT() {
    // On an unsupported platform the manager stays empty, and Update passes over it.
    if (!AppTrackingTransparency::IsSupported()) return;
    AppTrackingTransparencyManager = std::make_unique<AppTrackingTransparency>();
    // A decision that was already made is kept: the request goes out only while the status is
    // undetermined.
    if (AppTrackingTransparencyManager->GetAuthorizationStatus() !=
        AppTrackingTransparency::AuthorizationStatus::NotDetermined) {
        return;
    }
    AppTrackingTransparencyManager->RequestAuthorization(
        [](AppTrackingTransparency::AuthorizationStatus status) {
            log::Info("Authorization status: {}", ToString(status));
        });
}

void StartSceneManager::InitializeBacktrace() {
    // Address and token come from the client service settings, so they are not fixed in this code.
    const ClientServiceSettings settings = ClientServiceSettings::Load();
    BacktraceConfiguration configuration;
    configuration.ServerUrl = settings.CrashReportSubmissionURL;
    configuration.SubmissionToken = settings.CrashReportSubmissionToken;
    configuration.Enabled = true;
    configuration.DatabasePath = (DataFolder() / "brv" / "backtrace").string();
    configuration.CreateDatabase = true;
    configuration.PerformanceStatistics = true;
    configuration.EnableBreadcrumbsSupport = true;
    configuration.GenerateScreenshotOnException = true;
    configuration.HandleOOM = true;
    configuration.ClientSideUnwinding = true;
    configuration.NumberOfLogs = 50;
    // The configuration is moved into the client, so changes after this point must go through the
    // client's own Configuration().
    BacktraceClientInstance = std::make_unique<BacktraceClient>(std::move(configuration));
    BacktraceClientInstance->Configuration().ClientSideUnwinding = true;
}

// ---------------------------------------------------------------- account overlay, and the end of the start

void StartSceneManager::ShowAccountOverlay(std::int32_t code) {
    // The overlay and its views are touched from the posted work, so a caller must not expect the
    // overlay to be open when this returns.
    OnMainThread([this, code] {
        // Activated before the sign-in view is looked up below.
        if (SceneObject* overlay = AccountOverlay.Get()) overlay->SetActive(true);
        // Also when the overlay was open already (a sign-in from it answered again): the player
        // must reach it, not wait under the loader of a start that will not finish.
        UIAccountOverlay::LiftStartLoader();
        HideSplashScreen();
        // Of the codes, 1003 alone brings an error message; for the others the open overlay is all
        // that is shown.
        if (code != 1003) return;
        UIAccountOverlay* overlay = UIAccountOverlay::Current();
        UIAccountSignIn* view = overlay != nullptr ? overlay->SignInView() : nullptr;
        if (view == nullptr) {
            log::Warn("start scene: no sign-in view for the invalid-credentials error");
            return;
        }
        // The callback may run after the view is gone, so it holds a weak reference. The login
        // button is enabled again from there, not as soon as the error appears.
        Weak<UIAccountSignIn> weak(view);
        view->ShowError(StartTerm("InvalidLoginCredentials"), [weak] {
            if (UIAccountSignIn* shown = weak.Get()) shown->EnableLoginButton();
        });
    });
}

// The overlay disappears at once, while the splash fades out in its own routine.
void StartSceneManager::HideOverlaysAndSplash() {
    if (SceneObject* overlay = AccountOverlay.Get()) overlay->SetActive(false);
    HideSplashScreen();
}

}  // namespace bluegray
