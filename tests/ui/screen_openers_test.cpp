// The generic opener (ui/screens/screen_opener.hpp) and the profile's and the store's openers
// (profile/ports/profile_windows.hpp, store/ports/store_windows.hpp), here without their domains'
// modules: each opens its screen by name, with the current
// screen hidden or kept below, and sets it up the way the opener says; a second call while the
// first load runs fails quietly; reopening a shown screen repeats only the set-up; a placeholder
// screen gets the set-up logged; a failing set-up is reported and nothing reaches the caller.
// (The built domains' openers: tests/game/domain_openers_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "platform/log/log.hpp"
#include "profile/ports/profile_windows.hpp"
#include "store/ports/store_windows.hpp"
#include "support/log_text_capture.hpp"
#include "ui/screens/placeholder_screen.hpp"
#include "ui/screens/screen_names.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {
namespace {

using testing::CanvasUiTest;

using LogCapture = testing::LogTextCapture;

// What the screens were asked to do, "<screen>: <operation>(<arguments>)", in order.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
template <typename E>
int N(E value) {
    return static_cast<int>(value);
}

// A set-up of this test's own, on the generic opener: "Window - Store" shown with a number.
class NumberedSetup {
  public:
    virtual ~NumberedSetup() = default;
    virtual void Show(std::int32_t number) = 0;
};

void OpenNumbered(std::int32_t number) {
    screen_opener::Open<NumberedSetup>("Window - Store", false, screen_opener::StepText("Show", number),
                                       [number](NumberedSetup& s) { s.Show(number); });
}

// A screen that takes every opener's set-up and writes each call down.
class RecordingScreen final : public BaseScreen, public UIWindowPlayerProfileSetup, public NumberedSetup {
  public:
    static inline bool failSetUp = false;

    void Record(const std::string& call) {
        if (failSetUp) throw std::runtime_error("the set-up broke");
        Calls().push_back(Object().Name() + ": " + call);
    }
    static std::string Args(std::initializer_list<std::string> args) {
        std::string text;
        for (const std::string& arg : args) text += (text.empty() ? "" : ", ") + arg;
        return "(" + text + ")";
    }
    static std::string S(std::int64_t value) { return std::to_string(value); }

    void Set(std::uint64_t userId) override { Record("Set" + Args({S(static_cast<std::int64_t>(userId))})); }
    void OpenModal(PlayerProfileModal modal) override { Record("OpenModal" + Args({S(N(modal))})); }
    void Show(std::int32_t number) override { Record("Show" + Args({S(number)})); }
};

class ScreenOpenersTest : public CanvasUiTest {
  protected:
    void SetUp() override {
        AddScreen("Modal - Welcome Back");
        AddScreen("Modal - Popup", LayerPriority::Popup, false);
        StartManager();
        // The on-demand screens of the domains not built yet, and the screens their domains build in
        // the program ("Window - Store", the profile window, the tavern): this test has no domains, so a
        // recording screen stands in for each.
        std::vector<std::string> names = ScreenNames::LoadedOnDemand();
        for (const std::string& built :
             {std::string("Window - Store"), std::string(profile_screens::PlayerProfile),
              std::string(store_screens::Tavern)})
            if (std::find(names.begin(), names.end(), built) == names.end()) names.push_back(built);
        for (const std::string& name : names) {
            ScreenBuilders::Instance().Register(name, [this, name](SceneObject& parent) {
                ++builds_[name];
                return &testing::BuildScreen<RecordingScreen>(parent, name + "(Clone)")->Object();
            });
        }
        Calls().clear();
    }
    void TearDown() override {
        RecordingScreen::failSetUp = false;
        Calls().clear();
    }
    // The load's frame, and one more for the openers that wait a frame.
    void LoadFrames() { Frames(2, 0.02); }
    bool Below(const std::string& name) const { return Names().find(name) != std::string::npos; }

    std::map<std::string, int> builds_;
};

TEST_F(ScreenOpenersTest, EveryOpenerOpensItsScreenAndSetsItUp) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::string screen;
        bool keepsCurrentBelow;
        std::vector<std::string> calls;
    };
    const std::string profileWindow = "Window - Player Profile: ";
    const std::vector<Case> cases = {
        {"profile with a modal",
         [] { profile_windows::OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8)); },
         "Window - Player Profile",
         false,
         {profileWindow + "Set(42)", profileWindow + "OpenModal(8)"}},
        {"profile",
         [] { profile_windows::OpenWindowPlayerProfile(42, std::nullopt); },
         "Window - Player Profile",
         false,
         {profileWindow + "Set(42)"}},
        {"tavern", [] { store_windows::OpenTavernWindow(); }, "Window - Tavern", true, {}},
        {"a set-up of its own",
         [] { OpenNumbered(17); },
         "Window - Store",
         true,
         {"Window - Store: Show(17)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager_->HideAll();
        Tick(3);
        manager_->Show("Modal - Welcome Back");
        Tick(3);
        ASSERT_EQ(CurrentName(), "Modal - Welcome Back");
        Calls().clear();
        c.open();
        LoadFrames();
        Tick(3);
        EXPECT_EQ(CurrentName(), c.screen);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(Below("Modal - Welcome Back"), c.keepsCurrentBelow) << Names();
    }
    for (const auto& [name, count] : builds_) EXPECT_EQ(count, 1) << name << " is loaded once and kept";
}

TEST_F(ScreenOpenersTest, ASecondCallWhileTheFirstLoadRunsFailsAndOnlyTheFirstSetsUp) {
    LogCapture log;
    OpenNumbered(1);
    OpenNumbered(2);  // the same screen, still loading
    LoadFrames();
    Tick(3);
    EXPECT_EQ(CurrentName(), "Window - Store");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Store: Show(1)"}));
    EXPECT_EQ(builds_["Window - Store"], 1);
    EXPECT_NE(
        log.Text().find("ScreenManager: LoadScreen failed. Screen 'Window - Store' is already being loaded."),
        std::string::npos)
        << log.Text();

    // Once loaded, another call sets it up again.
    OpenNumbered(2);
    EXPECT_EQ(Calls().back(), "Window - Store: Show(2)");
}

TEST_F(ScreenOpenersTest, ReopeningAShownScreenRepeatsOnlyTheSetUp) {
    OpenNumbered(1);
    LoadFrames();
    Tick(3);
    ASSERT_EQ(CurrentName(), "Window - Store");
    const std::string queue = Names();

    // The current screen: set up at once, nothing shown again.
    OpenNumbered(2);
    EXPECT_EQ(Calls().back(), "Window - Store: Show(2)");
    EXPECT_FALSE(manager_->IsChangePending());
    Tick(3);
    EXPECT_EQ(Names(), queue);

    // Visible beneath a popup that does not hide it: not raised above the popup.
    manager_->Show("Modal - Popup");
    Tick(3);
    ASSERT_EQ(CurrentName(), "Modal - Popup");
    OpenNumbered(3);
    EXPECT_EQ(Calls().back(), "Window - Store: Show(3)");
    Tick(3);
    EXPECT_EQ(CurrentName(), "Modal - Popup");
    EXPECT_EQ(Names(), queue + ",Modal - Popup");
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(builds_["Window - Store"], 1);
}

TEST_F(ScreenOpenersTest, TheProfileWindowWaitsAFrameBeforeItsModal) {
    profile_windows::OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8));
    LoadFrames();
    Tick(3);
    Calls().clear();

    // Registered now: the window is set up at once, its modal a frame later.
    profile_windows::OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Player Profile: Set(42)"}));
    Frames(1, 0.02);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Player Profile: Set(42)",
                                                 "Window - Player Profile: OpenModal(8)"}));
}

TEST_F(ScreenOpenersTest, APlaceholderIsShownAndItsSetUpLogged) {
    // The screen of the set-up as a placeholder (as in a program without its domain).
    ScreenBuilders::Instance().Unregister("Window - Store");
    ScreenBuilders::Instance().RegisterPlaceholder(
        "Window - Store",
        [](SceneObject& parent) { return PlaceholderScreen::Build("Window - Store", parent); },
        ScreenPlacement::LoadedOnDemand);
    LogCapture log;
    OpenNumbered(3);
    LoadFrames();
    Tick(3);
    EXPECT_NE(dynamic_cast<PlaceholderScreen*>(manager_->Current.Get()), nullptr);
    EXPECT_NE(log.Text().find("\"Window - Store\" has no set-up of its own yet; not applied: "
                              "Show(3)"),
              std::string::npos)
        << log.Text();
}

TEST_F(ScreenOpenersTest, AFailingSetUpIsReportedAndTheCallerCarriesOn) {
    RecordingScreen::failSetUp = true;
    LogCapture log;
    EXPECT_NO_THROW(OpenNumbered(1));
    LoadFrames();
    Tick(3);
    EXPECT_EQ(CurrentName(), "Window - Store") << "shown; only its set-up failed";
    EXPECT_NE(log.Text().find("a task failed and nobody awaited it: the set-up broke"), std::string::npos)
        << log.Text();

    // A name without a screen fails the same way.
    ScreenBuilders::Instance().Unregister("Window - Tavern");
    EXPECT_NO_THROW(store_windows::OpenTavernWindow());
    LoadFrames();
    EXPECT_NE(log.Text().find("Resource 'Window - Tavern' could not be loaded."), std::string::npos)
        << log.Text();
}

// Without a screen manager nothing opens, and that is logged.
TEST(ScreenOpenerTest, WithoutAScreenManagerNothingOpens) {
    Engine engine;
    LogCapture log;
    EXPECT_NO_THROW(OpenNumbered(4));
    engine.Step(0.02);
    EXPECT_NE(log.Text().find("\"Window - Store\" cannot open: there is no screen manager"),
              std::string::npos)
        << log.Text();
}

}  // namespace
}  // namespace bluegray
