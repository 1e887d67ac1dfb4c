// The start scene's start routine, its login-reply subscriber and its scene choice, the loading
// bar's smoothing and its hold until the gate has answered.
#include "start_fixture.hpp"

#include <cmath>

#include "platform/standins/tracking_consent.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_terms.hpp"

namespace bluegray::testing {
namespace {

using Status = AppTrackingTransparency::AuthorizationStatus;

class StartRoutineTest : public StartSceneTest {
  protected:
    // The consent state is static and would leak into later tests. This body runs before the base
    // destructor, so the scene's objects still exist at this point.
    ~StartRoutineTest() override {
        AppTrackingTransparency::SetSupportedForTests(false, Status::NotDetermined, Status::Denied);
    }
};

TEST_F(StartRoutineTest, StepsRunInOrderOnceTheRemoteFlagsAreReady) {
    Flags(R"({"backtraceEnabled": true})");
    AppTrackingTransparency::SetSupportedForTests(true, Status::NotDetermined, Status::Authorized);
    Build();
    // Building the scene calls no service yet; the routine starts with the first frames.
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "referrer"), 0);
    Steps(2);  // Start, then the first frame's wait
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "referrer"), 1);
    EXPECT_EQ(TextAt("Splash Screen/Build Version"), "0.1.0 (1)+3");
    EXPECT_FALSE(manager->IsInMainScene);

    // The flags arrive a few frames later; the crash reporter starts, then the clock query.
    Steps(4);
    ASSERT_TRUE(remote->IsRemoteConfigReady);
    // The recorder also holds the start and stop of the flags' fetch. They are taken out so that
    // the comparison covers the routine's own steps and their order.
    std::erase_if(services.calls,
                  [](const std::string& call) { return call.ends_with("FetchRemoteConfigData"); });
    EXPECT_EQ(services.calls, (std::vector<std::string>{"referrer", "clock offset"}));
    // The client exists because the flags above switch it on. With the flag's built-in value it
    // stays null, as the test with unreachable flags checks.
    ASSERT_NE(manager->BacktraceClientInstance, nullptr);
    const auto& crashes = manager->BacktraceClientInstance->Configuration();
    // The path lies under the data folder, here the test's temporary one, and the routine creates
    // the directory on disk.
    EXPECT_EQ(crashes.DatabasePath, (dir.path() / "brv" / "backtrace").string());
    EXPECT_TRUE(std::filesystem::is_directory(crashes.DatabasePath));
    EXPECT_EQ(crashes.NumberOfLogs, 50);
    EXPECT_TRUE(crashes.ClientSideUnwinding);

    // One second of game time later, the tracking-consent prompt.
    EXPECT_EQ(manager->AppTrackingTransparencyManager, nullptr);
    // At 0.1 s a frame the one-second wait takes ten frames; the eleventh leaves room for the
    // frame in which the prompt is made.
    Steps(11);
    ASSERT_NE(manager->AppTrackingTransparencyManager, nullptr);
    EXPECT_EQ(manager->AppTrackingTransparencyManager->Requests(), 1);
    EXPECT_TRUE(manager->StartRoutineFinished());
    EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
}

TEST_F(StartRoutineTest, UnreachableFlagsAreWaitedForTenSecondsAndReported) {
    // Flags() is not called, so the path given to the remote config service stays empty.
    Build();     // no flags file: the service cannot be reached
    // The frames add up to 10 s, but the wait begins some frames into the run, so it has not yet
    // expired. The ten frames further down carry it past its limit.
    Steps(100);  // 9.5 s of the wait
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "clock offset"), 0);
    EXPECT_FALSE(CrashLogged("Timed out waiting for RemoteConfigManager"));
    Steps(10);
    // Expected offline: a line of the crash reporter's log, no crash report.
    EXPECT_TRUE(CrashLogged("Timed out waiting for RemoteConfigManager"));
    EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
    // The timeout does not end the routine: the clock query still runs, and just once.
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "clock offset"), 1);
    EXPECT_EQ(manager->BacktraceClientInstance, nullptr);  // the flag's built-in value is off
}

TEST_F(StartRoutineTest, AFailingClockQueryIsReportedAndTheRoutineGoesOn) {
    Flags("{}");
    Build();
    // Replaces the query that Build() put in. It has to happen before the first frame, because the
    // routine calls the hook later from its own steps.
    manager->hooks.StartClockOffsetQuery = [] { throw std::runtime_error("no sockets"); };
    Steps(20);
    // The report joins the name of the step and the exception's own text.
    EXPECT_TRUE(Exception("NTPTime.GetOffset: no sockets"));
    // The exception is caught around the query, so the steps after it, with their one-second wait,
    // still run to the end.
    EXPECT_TRUE(manager->StartRoutineFinished());
}

// ---------------------------------------------------------------- the login reply and the scene choice

struct ChoiceCase {
    // Becomes part of the test's name, where GoogleTest accepts letters and digits but no spaces.
    const char* name;
    // The JSON of the remote flags, written to the file before the scene is built.
    const char* flags;
    const char* reply;
    bool deepLink;
    // When true, the trail is marked as completed before the scene is built, which makes the deep
    // link lose its effect.
    bool trailCompleted;
    // An empty list means that no scene may load.
    std::vector<std::string> scenes;  // what was loaded
    // Null means that no state beginning with "BeforeChangeScene" may be sent at all.
    const char* beforeChange;         // the "BeforeChangeScene" state, or none
};

class SceneChoiceTest : public StartSceneTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Runs one case from flags to loaded scene. Flags, deep link and trail state are set before
// Build(), and the login reply arrives some frames later, as it would from the session.
TEST_P(SceneChoiceTest, ChoosesTheNextScene) {
    const ChoiceCase& c = GetParam();
    Flags(c.flags);
    services.deepLink = c.deepLink;
    if (c.trailCompleted) StartSceneManager::SetIsVeldtrekCompleted(true);
    // Starts from a known value, so that a later NeverSleep can only come from the scene choice.
    Screen::SetSleepTimeout(Screen::SystemSetting);
    Build();
    // Otherwise the load would stop at 90 percent and the list of loaded scenes would stay empty.
    manager->StartNextScene();  // the gate has answered
    Steps(5);
    LoginReply(c.reply);
    Steps(20);
    EXPECT_EQ(loaded, c.scenes);
    // Whichever scene follows, the device's screen is kept awake from the choice on.
    if (!c.scenes.empty()) {
        EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    }
    // The setting belongs to the whole process, so it goes back before the next case.
    Screen::SetSleepTimeout(Screen::SystemSetting);
    const auto states = services.LoadingStates();
    if (c.beforeChange == nullptr) {
        EXPECT_TRUE(std::none_of(states.begin(), states.end(),
                                 [](const std::string& s) { return s.starts_with("BeforeChangeScene"); }));
    } else {
        // Compares the whole text, so the scene named in the metric must match as well.
        EXPECT_NE(std::find(states.begin(), states.end(), std::string(c.beforeChange)), states.end());
    }
}

// Codes 200, 1003, 1004 and 1005 lead on to a scene, while 500 without a user loads none. The
// trail is chosen for a listed power user, or for a deep link if its flag is on and the trail is
// not completed. The value of power_users is itself JSON inside a string, hence the escaped
// quotes; its "1001" matches the id LoginReply() gives the session by default.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneChoiceTest,
    ::testing::Values(
        ChoiceCase{"Accepted",
                   "{}",
                   R"({"code":200,"msg":{"user":{"id":1001}}})",
                   false,
                   false,
                   {"Main"},
                   "BeforeChangeScene: Main"},
        ChoiceCase{"NotFound",
                   "{}",
                   R"({"code":1003,"msg":"no such user"})",
                   false,
                   false,
                   {"Main"},
                   "BeforeChangeScene: Main"},
        ChoiceCase{"SignedOut", "{}", R"({"code":1004})", false, false, {"Main"}, "BeforeChangeScene: Main"},
        ChoiceCase{"Banned",
                   "{}",
                   R"({"code":1005,"msg":{"message":"x"}})",
                   false,
                   false,
                   {"Main"},
                   "BeforeChangeScene: Main"},
        ChoiceCase{"FailureWithoutUser", "{}", R"({"code":500,"msg":"busy"})", false, false, {}, nullptr},
        ChoiceCase{"PowerUser",
                   R"({"power_users": "{\"users\":[\"1001\"]}"})",
                   R"({"code":200,"msg":{"user":{"id":1001}}})",
                   false,
                   false,
                   {"Veldtrek"},
                   "BeforeChangeScene: Veldtrek"},
        ChoiceCase{"TrailDeepLink",
                   R"({"VeldtrekEnabled": true})",
                   R"({"code":200,"msg":{"user":{"id":1001}}})",
                   true,
                   false,
                   {"Veldtrek"},
                   "BeforeChangeScene: Veldtrek"},
        ChoiceCase{"TrailDeepLinkAfterTheTrail",
                   R"({"VeldtrekEnabled": true})",
                   R"({"code":200,"msg":{"user":{"id":1001}}})",
                   true,
                   true,
                   {"Main"},
                   "BeforeChangeScene: Main"},
        ChoiceCase{"TrailDeepLinkSwitchedOff",
                   "{}",
                   R"({"code":200,"msg":{"user":{"id":1001}}})",
                   true,
                   false,
                   {"Main"},
                   "BeforeChangeScene: Main"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartSceneTest, AnAcceptedLoginNamesThePlayerAndLoadsTheMainScene) {
    Flags("{}");
    Build();
    Steps(5);
    // Set to a value that differs from the reply's 3, so the check below shows that the reply was
    // applied.
    Game::Instance().ChooseSideABTestType = 7;
    LoginReply(R"({"code":200,"msg":{"user":{"id":4242,"chooseSideABTestType":3}}})", "4242");
    Steps(1);  // the reply comes a frame later
    // The accepted player's id is appended to the text that is already there, not put in its
    // place, which is why a second reply makes it appear twice.
    EXPECT_EQ(TextAt("Splash Screen/Build Version"), "0.1.0 (1)+3+4242");
    EXPECT_EQ(Game::Instance().ChooseSideABTestType, 3);
    EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "play games sign-in"),
              services.calls.end());
    Steps(1);
    // The session holds the id as text; the manager keeps it as a number, one frame after the
    // reply was handled, and the metrics receive it then too.
    EXPECT_EQ(manager->CachedUserId, 4242u);
    EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "metrics user 4242"),
              services.calls.end());

    // A second reply while still in the start scene appends the id again; one without the test
    // type sets it back to 1.
    LoginReply(R"({"code":200,"msg":{"user":{"id":4242}}})", "4242");
    Steps(1);
    EXPECT_EQ(TextAt("Splash Screen/Build Version"), "0.1.0 (1)+3+4242+4242");
    EXPECT_EQ(Game::Instance().ChooseSideABTestType, 1);

    // Once the main scene runs, replies are left to its controller.
    manager->SetIsInMainScene(true);
    // Carries a different id, so any handling of this reply would show as "+5" in the version
    // text.
    LoginReply(R"({"code":200,"msg":{"user":{"id":5}}})", "5");
    Steps(3);
    EXPECT_EQ(TextAt("Splash Screen/Build Version"), "0.1.0 (1)+3+4242+4242");
}

TEST_F(StartSceneTest, ASceneThisProgramLacksIsReplacedByTheMainScene) {
    // Must come before Build(), which registers the scenes in this list.
    scenes = {"Main"};  // no trail mode here
    Flags(R"({"power_users": "{\"users\":[\"1001\"]}"})");
    Build();
    manager->StartNextScene();
    Steps(5);
    LoginReply(R"({"code":200,"msg":{"user":{"id":1001}}})");
    Steps(20);
    // Confirms that the trail really was the choice, so that loading the main scene is due to the
    // replacement and not to an ordinary login.
    EXPECT_TRUE(remote->IsPowerUser);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
    const auto states = services.LoadingStates();
    // This metric names the scene that was chosen, Veldtrek, while the one after the load names
    // the scene that really loaded, Main.
    EXPECT_NE(std::find(states.begin(), states.end(), "BeforeChangeScene: Veldtrek"), states.end());
    EXPECT_NE(std::find(states.begin(), states.end(), "Scene Main loaded"), states.end());
}

// ---------------------------------------------------------------- the loading bar

TEST_F(StartSceneTest, TheLoadIsHeldAtNinetyPercentUntilTheGateHasAnswered) {
    Flags("{}");
    Build();
    Steps(5);
    // The reply starts the load, but StartNextScene() was not called, so for the manager the gate
    // has not answered.
    LoginReply(R"({"code":200,"msg":{"user":{"id":1001}}})");
    Steps(20);
    EXPECT_TRUE(loaded.empty());
    ASSERT_NE(manager->SceneLoad(), nullptr);
    // The load waits at 0.9 with the scene not yet activated, which is why the list of loaded
    // scenes is still empty after 20 frames.
    EXPECT_FLOAT_EQ(manager->SceneLoad()->Progress(), 0.9f);
    // The bar treats 0.9 as complete: it is full and the text says 100% although the scene is
    // still held back.
    EXPECT_FLOAT_EQ(Find<Image>("Splash Screen/Loading Bar")->fillAmount, 1.0f);
    EXPECT_EQ(TextAt("Splash Screen/Loading Text"), "Loading 100%");
    EXPECT_TRUE(manager->MainLoadingInProgress);

    // Releases the held load; the scene is then activated within two frames.
    manager->StartLoadingNextScene();  // gate reply 200
    Steps(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
    Steps(3);
    // Once the load is done, the manager drops its operation, so SceneLoad() is null when nothing
    // is loading.
    EXPECT_EQ(manager->SceneLoad(), nullptr);
    const auto states = services.LoadingStates();
    // Counted, not just looked for, because the bar stands at full for many frames and the metric
    // may go out once.
    EXPECT_EQ(std::count(states.begin(), states.end(), "Loaded"), 1);
    EXPECT_NE(std::find(states.begin(), states.end(), "Scene Main loaded"), states.end());
    EXPECT_NE(std::find(states.begin(), states.end(), "powerUser=false"), states.end());
    EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "stop LoadingSceneMain"),
              services.calls.end());

    // A later load of the run sends no second "Loaded".
    manager->SetIsInMainScene(false);
    manager->StartNextSceneLoading();
    Steps(20);
    const auto later = services.LoadingStates();
    EXPECT_EQ(std::count(later.begin(), later.end(), "Loaded"), 1);
    // The second load did run, so the unchanged count above is not due to a load that failed to
    // start.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main", "Main"}));
}

TEST_F(StartSceneTest, TheBarFollowsTheLoadSmoothedByTheFrameTime) {
    loadFrames = 9;  // 0.1 of progress a frame, up to 0.9
    // Registered here with nine frames; Build() then skips "Main" because it is already known to
    // the engine.
    engine.Scenes().RegisterScene(
        "Main", [this](Scene&) { loaded.push_back("Main"); }, loadFrames);
    Flags("{}");
    Build();
    // With the gate answered the load runs through to the end, so the loop below can finish.
    manager->StartNextScene();
    Steps(5);
    LoginReply(R"({"code":200,"msg":{"user":{"id":1001}}})");
    const double dt = 1.0 / 60;
    Image* bar = Find<Image>("Splash Screen/Loading Bar");
    while (manager->SceneLoad() == nullptr) Steps(1, dt);
    // Kept in a local because the manager lets go of its own once the load is done, and the loop
    // still has to ask it.
    const auto operation = manager->SceneLoad();
    float smoothed = 0;
    int frames = 0;
    while (!operation->IsDone()) {
        Steps(1, dt);
        // The step may have finished the load, and then there is no loading bar value left to
        // compare.
        if (operation->IsDone()) break;
        const float progress = operation->Progress();
        // The same smoothing the bar is expected to use: each frame closes dt * 5 = 1/12 of the
        // gap. From 0, a progress of 0.1 gives about 0.0083, shown as 1%, and a following 0.2
        // gives about 0.0243, shown as 2%.
        smoothed += (progress - smoothed) * static_cast<float>(dt * 5);
        // From 0.9 on the smoothing is skipped and the bar jumps to full, so the computed value no
        // longer applies.
        if (progress >= 0.9f) {
            EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
        } else {
            // The tolerance absorbs rounding from the repeated float arithmetic.
            EXPECT_NEAR(bar->fillAmount, smoothed, 1e-6) << "frame " << frames;
            EXPECT_EQ(TextAt("Splash Screen/Loading Text"),
                      "Loading " + std::to_string(std::lround(smoothed * 100)) + "%");
        }
        ++frames;
    }
    // Guards against a load that ends at once, in which case the loop would pass without comparing
    // anything.
    EXPECT_GE(frames, 8);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
}

TEST_F(StartSceneTest, WithoutABarTheSceneStillLoadsAndNoLoadedMetricIsSent) {
    Flags("{}");
    Build();
    // Removed before the first frame, so the whole load runs without the bar.
    DestroyImmediate(Object("Splash Screen/Loading Bar"));
    manager->StartNextScene();
    Steps(5);
    LoginReply(R"({"code":200,"msg":{"user":{"id":1001}}})");
    Steps(20);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
    const auto states = services.LoadingStates();
    // The "Loaded" metric depends on the bar, so it is left out here although the scene did load.
    EXPECT_EQ(std::count(states.begin(), states.end(), "Loaded"), 0);
    // The percentage is missing too: the text stays at the plain term.
    EXPECT_EQ(TextAt("Splash Screen/Loading Text"), "Loading");
}

TEST_F(StartSceneTest, MetricsWaitForThePlayerIdAndKeepTheirOrder) {
    Flags("{}");
    Build();
    Steps(3);
    // Drops what was sent so far, so that the count and the indexes below refer to the two metrics
    // of this test.
    services.events.clear();
    manager->LogMetric("first", JsonObject{{"a", "1"}});
    manager->LogMetricLoadingScreen("second");
    Steps(10);
    // Without a player id the metrics are held back, however many frames pass, and they are not
    // lost.
    EXPECT_TRUE(services.events.empty());
    // Setting the id is enough to release them; no login reply is published in this test.
    session->UserId = "1001";
    Steps(2);
    ASSERT_EQ(services.events.size(), 2u);
    EXPECT_EQ(services.events[0].first, "first");
    // LogMetricLoadingScreen() passes its text as the single parameter "state", the form
    // LoadingStates() reads back.
    EXPECT_EQ(services.events[1].second, (MetricParameters{{"state", "second"}}));
}

TEST_F(StartSceneTest, TheSplashFadesOutAndReportsIt) {
    Flags("{}");
    Build();
    manager->HideSplashScreen();
    // The metric about the splash waits for a player id like the others, so without this line it
    // would not be sent.
    session->UserId = "1001";
    // After 0.3 s the fade is still running and the splash has to stay active; by 0.9 s it must be
    // gone.
    Steps(3);
    EXPECT_TRUE(Object("Splash Screen")->ActiveSelf());
    Steps(6);
    EXPECT_FALSE(Object("Splash Screen")->ActiveSelf());
    const auto states = services.LoadingStates();
    EXPECT_NE(std::find(states.begin(), states.end(), "SplashScreenDisabled"), states.end());

    // Showing works at once, without a frame, and brings the alpha back to 1 after the fade.
    manager->ShowSplashScreen();
    EXPECT_TRUE(Object("Splash Screen")->ActiveSelf());
    EXPECT_FLOAT_EQ(Object("Splash Screen")->GetComponent<CanvasGroup>()->alpha, 1.0f);
}

TEST_F(StartSceneTest, TheBackKeyLeavesTheGameBeforeTheGateHasAnswered) {
    Flags("{}");
    Build();
    Steps(2);
    KeyInput::SetKey(Key::Escape, true);
    Steps(1);
    KeyInput::SetKey(Key::Escape, false);
    EXPECT_TRUE(services.quit);

    services.quit = false;
    // From here the gate counts as answered, and the same key press must no longer quit.
    manager->StartNextScene();
    KeyInput::SetKey(Key::Escape, true);
    Steps(1);
    KeyInput::SetKey(Key::Escape, false);
    EXPECT_FALSE(services.quit);
}

TEST_F(StartSceneTest, TheSignInFormShowsItsCaptionsAndAnEmptyFieldsHintBeforeTheTermTable) {
    // The terms are added before Build(), so they are there when the scene's texts are made.
    InterfaceTerms::AddMissing();  // what the program holds before a term table arrives
    Flags("{}");
    Build();
    manager->ShowAccountOverlay(1004);
    Steps(3);
    // Asks for the whole chain of parents, so an inactive account overlay would fail the check
    // even if the view itself were active.
    ASSERT_TRUE(Object("Account Overlay/Sign In")->ActiveInHierarchy());
    for (const auto& [path, caption] : std::vector<std::pair<std::string, std::string>>{
             {"Account Overlay/Sign In/Login Button/Label", "Log in"},
             {"Account Overlay/Sign In/New Account Button/Text", "Start a new account"},
             {"Account Overlay/Sign In/Forgot Password Button/Text", "Forgot your password?"},
             {"Account Overlay/Sign In/Email/Hint", "E-mail address"},
             {"Account Overlay/Sign In/Password/Hint", "Password"}}) {
        EXPECT_EQ(TextAt(path), caption) << path;
    }
    // The terms line holds more text than this, so the check looks for the phrase inside it.
    EXPECT_NE(TextAt("Account Overlay/Sign In/Terms").find("Terms of Service"), std::string::npos);

    // The hint goes while the field holds text and comes back once it is emptied.
    InputField* email = Find<InputField>("Account Overlay/Sign In/Email");
    ASSERT_NE(email, nullptr);
    email->SetText("ann@example.com");
    Steps(1);
    EXPECT_FALSE(Object("Account Overlay/Sign In/Email/Hint")->ActiveSelf());
    // Empties the field without its change event, so the hint has to follow the field's text and
    // cannot rely on the event to come back.
    email->SetTextWithoutNotify("");
    Steps(1);
    EXPECT_TRUE(Object("Account Overlay/Sign In/Email/Hint")->ActiveSelf());
}

}  // namespace
}  // namespace bluegray::testing
