// The start scene's overlays: maintenance, update, account, ban (with its countdown on the test
// clock) and kicked-from-server.
#include "start_fixture.hpp"

#include "core/game/game_manager.hpp"
#include "core/ports/relogin_port.hpp"
#include "core/start/ui_kicked_from_server.hpp"
#include "core/start/ui_user_banned.hpp"
#include "foundation/format/duration_format.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_terms.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"

namespace bluegray::testing {
namespace {

using namespace std::chrono_literals;

// The date becomes midnight UTC of that day and the time of day is added on top, so At(2024, 3, 5,
// 14, 7, 30) is 5 March 2024 plus 14 h, 7 min and 30 s.
Clock::TimePoint At(int year, unsigned month, unsigned day, int hours, int minutes, int seconds) {
    using namespace std::chrono;
    return Clock::TimePoint(sys_days(
               year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}})) +
           std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

// The main-scene controller's re-login, counted.
struct CountingReLogin : ReLoginPort {
    int calls = 0;
    void InitGame(std::optional<LoginParams>, bool) override { ++calls; }
};

// Builds the scene with empty flags and hands tests a clock and a re-login counter. Tests move
// time with Second() where the ban or maintenance clock matters, and with Steps() where frames
// alone do.
class OverlayTest : public StartSceneTest {
  protected:
    // The flags go before Build(), which passes the flags file's path to the remote config
    // service. The two frames let the scene's start code run before a test calls the manager.
    void SetUp() override {
        Ports::Provide<ReLoginPort>(relogin);
        Flags("{}");
        Build();
        Steps(2);
    }
    // The port refers to a member of this fixture, so it is withdrawn here, while that member
    // still exists.
    void TearDown() override { Ports::Withdraw<ReLoginPort>(relogin); }
    // One second of game time and of the server-corrected clock.
    void Second() {
        // The clock moves first, so the frame that follows already reads the new time. Steps()
        // alone leaves this clock where it is.
        clock.Advance(1s);
        Steps(1, 1.0);
    }
    UIUserBanned* Ban() { return Find<UIUserBanned>("Banned Overlay"); }

    // Ban ends in the tests are measured from this start: 14:08:00 is 30 s ahead of it.
    ScopedTestClock clock{At(2024, 3, 5, 14, 7, 30)};
    CountingReLogin relogin;
    // A reference, not a copy, so it reads the current count. It must stay declared after relogin,
    // which it binds to.
    const int& logins = relogin.calls;
};

// Each state the start scene shows, built at the phone's size: every text legible on its own
// colours (the canvas's default is white), every button captioned and reachable.
class StartSceneOnAPhoneTest : public OverlayTest {
  protected:
    // The size and the terms are set before the base SetUp(), because that is where the scene is
    // built.
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        InterfaceTerms::AddMissing();  // the built-in texts the program holds before a term table
        OverlayTest::SetUp();
    }
    void TearDown() override {
        // The scene's port is withdrawn first; then the screen, which outlives the test, gets its
        // earlier size back.
        OverlayTest::TearDown();
        Screen::SetSize(width_, height_);
    }

  private:
    // Read while the fixture is constructed, before SetUp() changes the size, so these hold what
    // TearDown() has to restore.
    int width_ = Screen::width();
    int height_ = Screen::height();
};

// Runs the layout check over the states in turn on one and the same scene, so a state has to be
// put away before the next is shown.
TEST_F(StartSceneOnAPhoneTest, EachStateIsLegibleAndReachable) {
    const std::vector<std::pair<const char*, std::function<void()>>> states = {
        {"splash", [] {}},
        {"maintenance", [this] { manager->ShowMaintenance(); }},
        {"sign-in", [this] { manager->ShowAccountOverlay(1004); }},
        {"sign-in refused", [this] { manager->ShowAccountOverlay(1003); }},
        {"ban countdown",
         [this] {
             manager->ShowBanOverlay(boost::json::parse(
                 R"({"bannedUntil":"2024-03-05T14:08:00.000Z","message":"Spamming","userId":"77"})"));
         }},
    };
    for (const auto& [state, show] : states) {
        show();
        // The overlays open a frame after the call, and the sign-in view inside the account
        // overlay needs further frames, so the check waits for three.
        Steps(3);
        // ADD_FAILURE does not stop the test, so one run lists the problems of every state, with
        // the state's name in front.
        for (const LayoutProblem& problem : LayoutCheck::Run())
            ADD_FAILURE() << state << ": " << problem.Line();
        // One state at a time, as the program shows them.
        manager->HideMaintenance();
        manager->HideOverlaysAndSplash();
        Steps(1);
    }
}

TEST_F(OverlayTest, TheMaintenanceScreenShowsTheServerTimeOnceAndItsButtonOpensTheCommunity) {
    // The offset is added to the test clock: 14:07:30 plus 90 s gives 14:09:00, which the screen
    // writes as day/month and hour:minute.
    Clock::SetOffset(std::chrono::duration_cast<Clock::Ticks>(90s));
    manager->ShowMaintenance();
    // The flag is set inside the call, while the screen itself becomes active on the next frame.
    // Code that asks for the flag need not wait for a frame.
    EXPECT_TRUE(manager->IsNoticePopupActive);  // at once
    EXPECT_FALSE(Object("Maintenance Screen")->ActiveSelf());
    Steps(1);
    EXPECT_TRUE(Object("Maintenance Screen")->ActiveSelf());
    EXPECT_EQ(TextAt("Maintenance Screen/Date"), "UTC 05/03 14:09");
    Second();
    EXPECT_EQ(TextAt("Maintenance Screen/Date"), "UTC 05/03 14:09");  // written once

    ASSERT_TRUE(PlayerInput::Tap("Start Scene/Maintenance Screen/Button"));
    EXPECT_EQ(UrlOpener::Instance().Opened(),
              std::vector<std::string>{"https://community.ironhollow.example/invite"});

    manager->HideMaintenance();
    Steps(1);
    EXPECT_FALSE(Object("Maintenance Screen")->ActiveSelf());
    EXPECT_FALSE(manager->IsNoticePopupActive);  // the servers are open again
}

TEST_F(OverlayTest, AfterTheMaintenanceTheBackKeyNoLongerEndsTheGameOnALaterLogin) {
    // Holds the key down for exactly one frame. The release is not stepped here; the next frame
    // simply finds the key up.
    const auto back = [this] {
        KeyInput::SetKey(Key::Escape, true);
        Steps(1);
        KeyInput::SetKey(Key::Escape, false);
    };
    // Without this the back key would leave the game anyway, because the gate had not answered,
    // and the first check would prove nothing about maintenance.
    manager->StartNextScene();  // the gate answered: the game may load
    manager->ShowMaintenance();
    Steps(1);
    back();
    EXPECT_TRUE(services.quit);  // while the servers are closed, the back key leaves

    // The recorder keeps its value once set, so it is cleared before the second press.
    services.quit = false;
    manager->HideMaintenance();  // gate reply 200 on a later login
    Steps(1);
    back();
    EXPECT_FALSE(services.quit);
}

TEST_F(OverlayTest, TheUpdatePopupOpensTheStorePageWhenClosed) {
    manager->ShowUpdatePopup();
    Steps(1);
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
    const auto& popup = NativePopups::Instance().Open().front();
    EXPECT_EQ(popup.title, "Update");
    EXPECT_EQ(popup.message, "A new version is out");
    EXPECT_EQ(popup.buttons, std::vector<std::string>{"Go"});
    // Presses the button at index 0, the single "Go". The store page opens on the frame after the
    // answer, not inside this call.
    ASSERT_TRUE(NativePopups::Instance().Answer(0));
    Steps(1);
    EXPECT_EQ(UrlOpener::Instance().Opened(),
              std::vector<std::string>{
                  "https://play.ironhollow.example/store/apps/details?id=example.ironhollow.client"});
    EXPECT_TRUE(NativePopups::Instance().Open().empty());  // it is not shown again by itself
}

TEST_F(OverlayTest, TheAccountOverlayOpensForCodes1003And1004AndHidesTheSplash) {
    // Asks the port anew at each use, so the checks cover what other code sees through the port as
    // well as the scene object itself.
    const auto shown = [] { return Ports::Get<SignInOverlayPort>().IsActive(); };
    manager->ShowAccountOverlay(1004);
    // The call by itself opens nothing yet; the overlay appears with the next frame.
    EXPECT_FALSE(shown());
    Steps(1);
    EXPECT_TRUE(Object("Account Overlay")->ActiveSelf());
    EXPECT_TRUE(shown());
    Steps(2);
    EXPECT_TRUE(Object("Account Overlay/Sign In")->ActiveSelf());  // the sign-in view opens by itself
    // The splash fades rather than vanishing, so it gets eight more frames of 0.1 s before it must
    // be inactive.
    Steps(8);
    EXPECT_FALSE(Object("Splash Screen")->ActiveSelf());

    // Hiding, unlike showing, takes effect inside the call: the checks follow without a frame
    // between.
    manager->HideOverlaysAndSplash();
    EXPECT_FALSE(Object("Account Overlay")->ActiveSelf());
    EXPECT_FALSE(shown());
}

TEST_F(OverlayTest, ABanThirtySecondsAheadCountsDownAndThenLogsInAgain) {
    // The end lies 30 s after the test clock's start of 14:07:30.
    manager->ShowBanOverlay(boost::json::parse(
        R"({"bannedUntil":"2024-03-05T14:08:00.000Z","message":"Spamming","userId":"77"})"));
    Steps(1);  // shown on the main thread
    ASSERT_TRUE(Object("Banned Overlay")->ActiveSelf());
    EXPECT_EQ(TextAt("Banned Overlay/Reason"), "Spamming");
    // A very short frame gets past the first tick's delay without moving the test clock, so the
    // full 30 s are still left.
    Steps(1, 0.01);  // the first tick after 0.001 s
    EXPECT_EQ(TextAt("Banned Overlay/Timer"), "00:30");
    // The first pass puts the clock at 14:07:31 with 29 s left, the last at 14:07:59 with 1 s
    // left. The overlay must stay up throughout.
    for (int left = 29; left >= 1; --left) {
        Second();
        ASSERT_EQ(TextAt("Banned Overlay/Timer"), Utils::FormatTime(static_cast<double>(left))) << left;
        ASSERT_TRUE(Object("Banned Overlay")->ActiveSelf());
    }
    EXPECT_EQ(logins, 0);
    // The clock reaches 14:08:00, the end itself: the overlay closes and asks for the re-login in
    // the same frame.
    Second();
    EXPECT_FALSE(Object("Banned Overlay")->ActiveSelf());
    EXPECT_EQ(logins, 1);  // the session starts again from the gate
    // Ten more frames make sure that the finished countdown does not ask for a second login.
    Steps(10, 1.0);
    EXPECT_EQ(logins, 1);
}

TEST_F(OverlayTest, ABanWithoutAnEndIsPermanentAndNeverEndsByItself) {
    // The end is absent here, which differs from an end that cannot be read: an absent one is
    // final, and no login is tried later.
    manager->ShowBanOverlay(boost::json::parse(R"({"message":"Cheating"})"));
    Steps(2);
    EXPECT_EQ(TextAt("Banned Overlay/Timer"), "Permanently");
    EXPECT_FALSE(Ban()->IsCountdownRunning());
    // An hour of both game time and clock, far beyond the 60 s after which an unreadable end would
    // be asked about again.
    for (int i = 0; i < 3600; ++i) Second();
    EXPECT_TRUE(Object("Banned Overlay")->ActiveSelf());
    EXPECT_EQ(logins, 0);
}

TEST_F(OverlayTest, ABanOfAYearAndADayIsPermanentAndOneOfAYearLessADayCountsDown) {
    manager->ShowBanOverlay(boost::json::parse(R"({"bannedUntil":"2025-03-06T14:07:30.000Z"})"));  // 366 days
    Steps(2);
    EXPECT_EQ(TextAt("Banned Overlay/Timer"), "Permanently");
    // One second short of 365 days, since 29 February 2024 is already past. The second call also
    // shows that a new ban replaces the permanent one on the same overlay.
    manager->ShowBanOverlay(
        boost::json::parse(R"({"bannedUntil":"2025-03-05T14:07:29.000Z"})"));  // under 365 days
    Steps(2);
    EXPECT_NE(TextAt("Banned Overlay/Timer"), "Permanently");
    EXPECT_TRUE(Ban()->IsCountdownRunning());
}

// An unreadable end used to end the ban at once: a re-login and a new ban every second.
TEST_F(OverlayTest, AnUnreadableEndIsShownAsPermanentAndAskedAgainWithAGrowingWait) {
    // The field is present but is no date, so the ban is shown as permanent and yet a re-login is
    // scheduled.
    const char* reply = R"({"bannedUntil":"next week","message":"Spamming","userId":"77"})";
    manager->ShowBanOverlay(boost::json::parse(reply));
    Steps(2);
    EXPECT_EQ(TextAt("Banned Overlay/Timer"), "Permanently");
    // With the two frames above this makes about 58.2 s, still below the first wait of 60 s. The
    // next two seconds cross it.
    for (int i = 0; i < 58; ++i) Second();
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(Object("Banned Overlay")->ActiveSelf());
    Second();
    Second();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(Object("Banned Overlay")->ActiveSelf());

    // The server bans again with the same reply: the next try waits twice as long.
    manager->ShowBanOverlay(boost::json::parse(reply));
    Steps(1);
    ASSERT_TRUE(Ban()->NextUnknownEndRetry().has_value());
    // Doubled from 60 s. The tolerance of 1 s covers the frame already spent since the ban was
    // shown.
    EXPECT_NEAR(*Ban()->NextUnknownEndRetry(), 120.0, 1.0);
    // 118 s stay below the wait of 120 s, and the two seconds after them go past it.
    for (int i = 0; i < 118; ++i) Second();
    EXPECT_EQ(logins, 1);
    Second();
    Second();
    EXPECT_EQ(logins, 2);

    // A readable ban starts the wait over.
    manager->ShowBanOverlay(boost::json::parse(R"({"bannedUntil":"2030-01-01T00:00:00.000Z"})"));
    Steps(1);
    manager->ShowBanOverlay(boost::json::parse(reply));
    Steps(1);
    // Back to 60 s; had the readable ban not reset the wait, it would have gone on growing beyond
    // 120 s.
    EXPECT_NEAR(*Ban()->NextUnknownEndRetry(), 60.0, 1.0);
}

TEST(BanEnd, OnlyTheServersExactDateFormIsRead) {
    EXPECT_TRUE(UIUserBanned::ParseBanEnd("2024-03-05T14:08:00.000Z").has_value());
    // The texts fail for different reasons: empty, no milliseconds, a space for the T, 30
    // February, hour 24, no Z, and a sign in place of a digit, which keeps the length right.
    for (const char* text :
         {"", "2024-03-05T14:08:00Z", "2024-03-05 14:08:00.000Z", "2024-02-30T14:08:00.000Z",
          "2024-03-05T24:00:00.000Z", "2024-03-05T14:08:00.000", "+024-03-05T14:08:00.000Z"}) {
        EXPECT_FALSE(UIUserBanned::ParseBanEnd(text).has_value()) << text;
    }
}

TEST_F(OverlayTest, TheSupportMailCarriesTheReasonTheDeviceTheBuildAndTheRequestId) {
    DeviceInfo::Instance().SetDeviceModel("Phone X");
    DeviceInfo::Instance().SetOperatingSystem("Linux 6");
    // An empty reply has no reason, so nothing follows "Account banned for: " in the mail.
    manager->ShowBanOverlay(boost::json::parse(R"({})"));
    Steps(2);
    // The two numbers are written one directly after the other: 123 and 456 give the request id
    // 123456.
    EXPECT_EQ(Ban()->SupportMailBody(123, 456),
              "Account banned for: \n\nPlease input your account information here: \n\n\n\n________\n\n"
              "Please Do Not Modify This\n\nModel: Phone X\n\nOS: Linux 6\n\nBuild: 0.1.0+1\n\n"
              "Request ID:  ### 123456\n\n________");
    ASSERT_TRUE(PlayerInput::Tap("Start Scene/Banned Overlay/Support Button"));
    ASSERT_EQ(UrlOpener::Instance().Opened().size(), 1u);
    // The mail text is percent-encoded for the link: a space becomes %20 and a colon %3A. The
    // check covers the beginning of the link.
    EXPECT_TRUE(UrlOpener::Instance().Opened()[0].starts_with(
        "mailto:support@ironhollow.example?subject=Account%20banned&body=Account%20banned%20for%3A%20"));
    // The device info is reached through a shared instance, so the names set above are cleared for
    // the tests that follow.
    DeviceInfo::Instance().SetDeviceModel("");
    DeviceInfo::Instance().SetOperatingSystem("");
}

TEST_F(OverlayTest, TheKickedPanelWaitsUpToTenTicksWhileTheGameReinitialises) {
    auto* kicked = Find<UIKickedFromServer>("Kicked Overlay");
    ASSERT_NE(kicked, nullptr);
    // With true the panel opens inside the call, without waiting for a frame.
    kicked->ShowKickPanel(true);
    EXPECT_TRUE(Object("Kicked Overlay/Panel")->ActiveSelf());

    Object("Kicked Overlay/Panel")->SetActive(false);
    // A static flag that outlives the test, hence the reset to false further down. While it is
    // set, ShowKickPanel(false) holds the panel back.
    GameManager::isInitialising = true;
    kicked->ShowKickPanel(false);
    Steps(1, 0.01);
    // One short frame and nine of a second bring the counter to 10 with the panel still hidden.
    // The next second opens it although the game is still initialising, so the wait cannot last
    // forever.
    for (int tick = 1; tick < 10; ++tick) Steps(1, 1.0);
    EXPECT_FALSE(Object("Kicked Overlay/Panel")->ActiveSelf());
    EXPECT_EQ(kicked->timerTimeOut, 10);
    Steps(1, 1.0);
    EXPECT_TRUE(Object("Kicked Overlay/Panel")->ActiveSelf());
    GameManager::isInitialising = false;

    GameManager::isKickedActive = true;
    // Deactivating the overlay clears the kicked flag by itself, at once and without a frame.
    Object("Kicked Overlay")->SetActive(false);
    EXPECT_FALSE(GameManager::isKickedActive);
}

}  // namespace
}  // namespace bluegray::testing
