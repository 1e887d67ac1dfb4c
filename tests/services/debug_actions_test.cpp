// The developer console of a debug build: its actions in their order (none without a debug
// build), the web shop's sign-in text, and the variables' change handlers (the frame rate, the
// device score's restart message and its hold on the quality score).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/config/debug_variables.hpp"
#include "model/ports/trail_port.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/run_in_background.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_figures.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "services/debug/debug_actions.hpp"
#include "services/device/performance_manager.hpp"
#include "services/services_routines.hpp"
#include "services_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray::services {
namespace {

class DebugActionsTest : public testing::ServicesTest {
  protected:
    // The console and the popups are shared instances, so whatever an earlier test left in them is
    // cleared before this test registers anything.
    DebugActionsTest() {
        DeveloperConsole::Instance().Reset();
        NativePopups::Instance().Clear();
    }
    // Runs after the test body's own DebugActions is gone, since locals of the body end before the
    // fixture does. Turning the debug flag off here means each test starts as an ordinary build
    // and has to ask for a debug build itself.
    ~DebugActionsTest() override {
        DeviceInfo::Instance().SetDebugBuild(false);
        DeveloperConsole::Instance().Reset();
        NativePopups::Instance().Clear();
    }
    // Lives in the fixture so that it outlasts each DebugActions a test body builds on it.
    Routines routines;
};

TEST(DebugActionsTextTest, TheSignInTextIsUrlSafeBase64WithoutPadding) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // The rows cover both characters that differ from plain Base64. The bytes of "u=~" end in the
    // 6-bit value 62, written '-' and not '+'; those of "u=?" end in 63, written '_' and not '/'.
    // None of the lengths is a multiple of three (11, 5 and 5 bytes), so plain Base64 would add
    // one '=' to each, which must be missing here.
    const Case cases[] = {
        {"u=Bob&t=abc", "dT1Cb2ImdD1hYmM"},
        {"u=~~~", "dT1-fn4"},
        {"u=???", "dT0_Pz8"},
    };
    for (const Case& c : cases) EXPECT_EQ(crypto::Base64UrlNoPadding(c.text), c.encoded) << c.text;
    // The user and the token are joined as "u=Bob&t=abc" before encoding, so the result equals the
    // first row above.
    EXPECT_EQ(DebugActions::AutoLoginText("Bob", "abc"), "dT1Cb2ImdD1hYmM");
}

TEST_F(DebugActionsTest, ADebugBuildRegistersTheActionsInOrderAndAnOtherBuildNone) {
    {
        // The inner scope ends this owner before the second half builds another, so the two never
        // hold registrations at the same time.
        DebugActions actions(routines);
        actions.Start();
        EXPECT_TRUE(DeveloperConsole::Instance().ActionLabels().empty());
        EXPECT_TRUE(DeveloperConsole::Instance().Has(DebugVariables::FPS))
            << "the variables exist in every build";
    }
#ifndef NDEBUG
    // The flag is set before the actions are built and started. This half is compiled out when
    // NDEBUG is defined, because the flag alone does not bring the actions into such a build.
    DeviceInfo::Instance().SetDebugBuild(true);
    {
        DebugActions actions(routines);
        actions.Start();
        // Comparing whole vectors checks the count and the order together: a new action has to be
        // entered here at the place where it is registered.
        EXPECT_EQ(
            DeveloperConsole::Instance().ActionLabels(),
            (std::vector<std::string>{
                "Skip Veld Trail", "Remote Inspector", "Clear Caches", "Reset game from GPGS popup",
                "Copy webshop auto-login link", "Crash Game", "Unload unused assets", "Test ANR",
                "Switch to Production", "Switch to Staging", "Switch to Local", "Link GPGS", "Test Route"}));
    }
    EXPECT_TRUE(DeveloperConsole::Instance().ActionLabels().empty()) << "gone with their owner";
#endif
}

#ifndef NDEBUG
TEST_F(DebugActionsTest, TheFrameRateChangesOnlyForAPositiveValue) {
    DeviceInfo::Instance().SetDebugBuild(true);
    DebugActions actions(routines);
    actions.Start();
    engine.SetTargetFrameRate(60);
    // Both values are accepted, as the empty answer shows, yet the rate stays at the 60 set above.
    // A value that cannot be parsed is answered with a non-empty message instead, and it also
    // leaves the last good rate of 45.
    for (const char* value : {"0", "-5"}) {
        EXPECT_EQ(DeveloperConsole::Instance().Set(DebugVariables::FPS, value), "");
        EXPECT_EQ(engine.TargetFrameRate(), 60) << value;
    }
    EXPECT_EQ(DeveloperConsole::Instance().Set(DebugVariables::FPS, "45"), "");
    EXPECT_EQ(engine.TargetFrameRate(), 45);
    EXPECT_NE(DeveloperConsole::Instance().Set(DebugVariables::FPS, "fast"), "") << "not a number";
    EXPECT_EQ(engine.TargetFrameRate(), 45);
}

TEST_F(DebugActionsTest, RunInBackgroundOffStopsTheFramesOnlyWhileTheAppIsInTheBackground) {
    DeviceInfo::Instance().SetDebugBuild(true);
    DebugActions actions(routines);
    actions.Start();
    EXPECT_EQ(DeveloperConsole::Instance().Set(DebugVariables::RunInBackground, "false"), "");
    // Later counts are relative to this one, since the fixture or Start may already have run
    // frames.
    const std::int64_t frames = engine.FrameCount();
    engine.Step(0.1);
    EXPECT_EQ(engine.FrameCount(), frames + 1) << "in the foreground the frames run";
    engine.SetPaused(true);
    // The clock is compared as well as the frame count: a step that is held back must not let 0.1
    // seconds pass unnoticed.
    const double time = engine.Time();
    engine.Step(0.1);
    EXPECT_EQ(engine.FrameCount(), frames + 1);
    EXPECT_EQ(engine.Time(), time);
    // The app is still paused here, so the next step counts only because the variable is on again.
    // The total is two and not three, as the held step is not made up for later.
    EXPECT_EQ(DeveloperConsole::Instance().Set(DebugVariables::RunInBackground, "true"), "");
    engine.Step(0.1);
    EXPECT_EQ(engine.FrameCount(), frames + 2);
    // The pause and the variable reach beyond this test's own objects, so both end in their
    // running state.
    engine.SetPaused(false);
    EXPECT_TRUE(run_in_background::Get());
}

TEST_F(DebugActionsTest, ASetDeviceScoreAsksForARestartAndHoldsTheQualityScore) {
    DeviceInfo::Instance().SetDebugBuild(true);
    DebugActions actions(routines);
    actions.Start();
    ASSERT_EQ(DeveloperConsole::Instance().Set(DebugVariables::DeviceScore, "5"), "");
    // The count has to be an ASSERT: front() on an empty list would be undefined behaviour.
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
    EXPECT_EQ(NativePopups::Instance().Open().front().message,
              "Device score set to 5. Please restart the app to apply changes.");
    // Setting the score only opens the message. The quit request comes from answering it, which is
    // why it is checked on both sides of Answer.
    EXPECT_FALSE(engine.IsQuitRequested());
    NativePopups::Instance().Answer(0);
    EXPECT_TRUE(engine.IsQuitRequested()) << "closing the message quits";

    // The actions are still alive at this point, and the manager is started after the score was
    // set, so it picks up the 5.
    PerformanceManager performance([] { return std::optional<bool>(false); });
    performance.Start();
    EXPECT_EQ(performance.CurrentQualityScore(), 5) << "whatever the device";
    EXPECT_EQ(engine.TargetFrameRate(), 60);
}

TEST_F(DebugActionsTest, ClearingTheCachesEmptiesTheGamesOwnFolderAndSettingsOnly) {
    DeviceInfo::Instance().SetDebugBuild(true);
    DebugActions actions(routines);
    actions.Start();
    Settings::Instance().SetString("ActiveServer", "10.0.0.9");
    // Saved first, so that the clearing has to deal with a stored setting and not just one held in
    // memory.
    Settings::Instance().Save();
    const std::filesystem::path folder = DataFolder();
    // Two levels of folders with a file at the bottom show that the clearing removes whole trees,
    // while config.gz.json covers a file lying directly in the data folder.
    std::filesystem::create_directories(folder / "cache" / "deep");
    std::ofstream(folder / "cache" / "deep" / "table.json") << "{}";
    std::ofstream(folder / "config.gz.json") << "{}";
    // A sibling of the data folder: it would be lost if the clearing started one level too high.
    const std::filesystem::path outside = folder.parent_path() / "beside-the-game.txt";
    std::ofstream(outside) << "kept";

    ASSERT_TRUE(DeveloperConsole::Instance().Run("Clear Caches"));
    EXPECT_FALSE(std::filesystem::exists(folder / "cache"));
    EXPECT_FALSE(std::filesystem::exists(folder / "config.gz.json"));
    EXPECT_TRUE(std::filesystem::exists(outside)) << "nothing outside the game's folder";
    EXPECT_FALSE(Settings::Instance().HasKey("ActiveServer"));
    // Clearing removes things from under the settings store, so a fresh key is written and saved
    // to show that the store can still write afterwards.
    Settings::Instance().SetString("after", "1");
    EXPECT_NO_THROW(Settings::Instance().Save()) << "the settings store still works";
    // The clearing must spare this file, so the test has to remove it itself.
    std::filesystem::remove(outside);
}

// Records the argument of each ExitTrail call, so a test can check how often the trail was left as
// well as the flag passed.
class TrailCalls : public TrailPort {
  public:
    void ExitTrail(bool toMainGame) override { exits.push_back(toMainGame); }
    std::vector<bool> exits;
};

TEST_F(DebugActionsTest, TestAnrStartsTheWatchdogBeforeItsTest) {
    DeviceInfo::Instance().SetDebugBuild(true);
    // The fixture does not reset the watchdog, so the test empties its call list before and after;
    // a leftover entry would break the exact comparison below.
    NotRespondingWatchdog::Instance().Reset();
    DebugActions actions(routines);
    actions.Start();
    DeveloperConsole::Instance().Show();
    ASSERT_TRUE(DeveloperConsole::Instance().Run("Test ANR"));
    EXPECT_EQ(NotRespondingWatchdog::Instance().Calls(),
              (std::vector<std::string>{"start", "generateANROnMainThreadTEST"}));
    NotRespondingWatchdog::Instance().Reset();
}

TEST_F(DebugActionsTest, SkippingTheTrailUnlocksTheMainGameAndLeavesTheTrail) {
    DeviceInfo::Instance().SetDebugBuild(true);
    // Declared before the scoped port and therefore destroyed after it, so the port never refers
    // to a recorder that is gone.
    TrailCalls trail;
    testing::ScopedPort<TrailPort> trailCalls{trail};
    DebugActions actions(routines);
    actions.Start();
    // The console is opened first; otherwise the last check, that the action closes it, would hold
    // without the action doing anything.
    DeveloperConsole::Instance().Show();
    ASSERT_TRUE(DeveloperConsole::Instance().Run("Skip Veld Trail"));
    EXPECT_TRUE(SecurePreferences::Instance().GetBool("VeldTransitionEnabled"));
    // Exactly one exit, with toMainGame false, even though the same action has just unlocked the
    // main game.
    EXPECT_EQ(trail.exits, std::vector<bool>{false});
    EXPECT_FALSE(DeveloperConsole::Instance().Shown());
}
#endif

}  // namespace
}  // namespace bluegray::services
