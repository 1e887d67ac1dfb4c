// The openers of the screens whose domains are still to come (ui/ports/*_windows.hpp) on the
// generic opener (ui/screens/screen_opener.hpp): each opens its screen by name, with the current
// screen hidden or kept below, and sets it up the way the opener says; a second call while the
// first load runs fails quietly; reopening a shown screen repeats only the set-up; a placeholder
// screen gets the set-up logged; a failing set-up is reported and nothing reaches the caller.
#include <gtest/gtest.h>

#include <spdlog/sinks/ostream_sink.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "fake_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/alliance_windows.hpp"
#include "ui/ports/commanders_windows.hpp"
#include "ui/ports/events_windows.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/map_windows.hpp"
#include "ui/ports/profile_windows.hpp"
#include "ui/ports/quests_windows.hpp"
#include "ui/ports/store_windows.hpp"
#include "ui/screens/placeholder_screen.hpp"
#include "ui/screens/screen_names.hpp"

namespace bluegray {
namespace {

using testing::CanvasUiTest;

class LogCapture {
  public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(out_)) {
        log::Get().sinks().push_back(sink_);
    }
    ~LogCapture() { std::erase(log::Get().sinks(), sink_); }
    std::string Text() const { return out_.str(); }

  private:
    std::ostringstream out_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

// What the screens were asked to do, "<screen>: <operation>(<arguments>)", in order.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
// Names for the records handed through, so that a call shows which one arrived.
std::map<const void*, std::string>& Labels() {
    static std::map<const void*, std::string> labels;
    return labels;
}
template <typename T>
std::string L(const std::shared_ptr<T>& record) {
    if (!record) return "none";
    const auto it = Labels().find(record.get());
    return it != Labels().end() ? it->second : "?";
}
template <typename E>
int N(E value) {
    return static_cast<int>(value);
}

// A screen that takes every opener's set-up and writes each call down.
class RecordingScreen final : public BaseScreen,
                              public UIWindowPlayerProfileSetup,
                              public UIWindowEventsSetup,
                              public UIWindowCommandersFullscreenSetup,
                              public UIWindowAvAMiniMapSetup,
                              public UIWindowMissionsSetup,
                              public UIModalSendResourcesSetup {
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
    void OpenEventViewWithEventId(std::int32_t id) override {
        Record("OpenEventViewWithEventId" + Args({S(id)}));
    }
    void OpenEventView(EventListingType type) override { Record("OpenEventView" + Args({S(N(type))})); }
    void SetSkillPoints() override { Record("SetSkillPoints()"); }
    void SetFirstUnlockedCommander(ItemRarity rarity) override {
        Record("SetFirstUnlockedCommander" + Args({S(N(rarity))}));
    }
    void SetFirstUnlockedCommander(std::shared_ptr<Item> item) override {
        Record("SetFirstUnlockedCommander" + Args({L(item)}));
    }
    void Set(std::int32_t kingdom, KingdomType type) override {
        Record("Set" + Args({S(kingdom), S(N(type))}));
    }
    void ForceAndSetTab(MissionsTab tab) override { Record("ForceAndSetTab" + Args({S(N(tab))})); }
    void Set(std::shared_ptr<AllianceMember> member) override { Record("Set" + Args({L(member)})); }
};

// The controller's event, written down with the screens' calls so that the order shows.
struct RecordingController : GameControllerPort {
    void FireCommanderRefreshedEvent(std::uint32_t id) override {
        Calls().push_back("CommanderRefreshed(" + std::to_string(id) + ")");
    }
};

template <typename T>
std::shared_ptr<T> Labelled(const std::string& label) {
    auto record = std::make_shared<T>();
    Labels()[record.get()] = label;
    return record;
}

class ScreenOpenersTest : public CanvasUiTest {
  protected:
    void SetUp() override {
        AddScreen("Modal - Welcome Back");
        AddScreen("Modal - Popup", LayerPriority::Popup, false);
        StartManager();
        for (const std::string& name : ScreenNames::LoadedOnDemand()) {
            ScreenBuilders::Instance().Register(name, [this, name](SceneObject& parent) {
                ++builds_[name];
                return &testing::BuildScreen<RecordingScreen>(parent, name + "(Clone)")->Object();
            });
        }
        Ports::Provide<GameControllerPort>(controller_);
        Calls().clear();
    }
    void TearDown() override {
        Ports::Withdraw<GameControllerPort>(controller_);
        RecordingScreen::failSetUp = false;
        Labels().clear();
        Calls().clear();
    }
    // The load's frame, and one more for the openers that wait a frame.
    void LoadFrames() { Frames(2, 0.02); }
    bool Below(const std::string& name) const { return Names().find(name) != std::string::npos; }

    RecordingController controller_;
    std::map<std::string, int> builds_;
};

TEST_F(ScreenOpenersTest, EveryOpenerOpensItsScreenAndSetsItUp) {
    using Tab = UIWindowMissionsSetup::MissionsTab;
    const auto item = Labelled<Item>("item");
    const auto member = Labelled<AllianceMember>("member");

    struct Case {
        const char* what;
        std::function<void()> open;
        std::string screen;
        bool keepsCurrentBelow;
        std::vector<std::string> calls;
    };
    const std::string profileWindow = "Window - Player Profile: ";
    const std::string commanders = "Window - Commanders: ";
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
        {"events", [] { events_windows::OpenEventsWindow(0); }, "Window - Events", true, {}},
        {"events: id",
         [] { events_windows::OpenEventsWindow(17); },
         "Window - Events",
         true,
         {"Window - Events: OpenEventViewWithEventId(17)"}},
        {"events: type",
         [] { events_windows::OpenEventsWindow(static_cast<EventListingType>(19)); },
         "Window - Events",
         true,
         {"Window - Events: OpenEventView(19)"}},
        {"commanders",
         [&] { commanders_windows::OpenCommandersWindow(7, true, static_cast<ItemRarity>(3), item); },
         "Window - Commanders",
         true,
         {"CommanderRefreshed(7)", commanders + "SetSkillPoints()",
          commanders + "SetFirstUnlockedCommander(3)", commanders + "SetFirstUnlockedCommander(item)"}},
        {"commanders: nothing",
         [] { commanders_windows::OpenCommandersWindow(0, false, static_cast<ItemRarity>(99), nullptr); },
         "Window - Commanders",
         true,
         {}},
        {"tavern", [] { store_windows::OpenTavernWindow(); }, "Window - Tavern", true, {}},
        {"ava minimap",
         [] { map_windows::OpenAvaMiniMapWindow(5, static_cast<KingdomType>(20)); },
         "Window - AvA MiniMap",
         true,
         {"Window - AvA MiniMap: Set(5, 20)"}},
        {"missions: no tab",
         [] { quests_windows::OpenMissionsWindow(Tab::None); },
         "Window - Missions",
         true,
         {}},
        {"missions: town",
         [] { quests_windows::OpenMissionsWindow(Tab::Town); },
         "Window - Missions",
         true,
         {"Window - Missions: ForceAndSetTab(1)"}},
        {"send resources",
         [&] { alliance_windows::OpenSendResourcesModal(member); },
         "Modal - Send Resources",
         true,
         {"Modal - Send Resources: Set(member)"}},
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
    events_windows::OpenEventsWindow(1);
    events_windows::OpenEventsWindow(2);  // the same screen, still loading
    LoadFrames();
    Tick(3);
    EXPECT_EQ(CurrentName(), "Window - Events");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Events: OpenEventViewWithEventId(1)"}));
    EXPECT_EQ(builds_["Window - Events"], 1);
    EXPECT_NE(log.Text().find(
                  "ScreenManager: LoadScreen failed. Screen 'Window - Events' is already being loaded."),
              std::string::npos)
        << log.Text();

    // Once loaded, another call sets it up again.
    events_windows::OpenEventsWindow(2);
    EXPECT_EQ(Calls().back(), "Window - Events: OpenEventViewWithEventId(2)");
}

TEST_F(ScreenOpenersTest, ReopeningAShownScreenRepeatsOnlyTheSetUp) {
    events_windows::OpenEventsWindow(1);
    LoadFrames();
    Tick(3);
    ASSERT_EQ(CurrentName(), "Window - Events");
    const std::string queue = Names();

    // The current screen: set up at once, nothing shown again.
    events_windows::OpenEventsWindow(2);
    EXPECT_EQ(Calls().back(), "Window - Events: OpenEventViewWithEventId(2)");
    EXPECT_FALSE(manager_->IsChangePending());
    Tick(3);
    EXPECT_EQ(Names(), queue);

    // Visible beneath a popup that does not hide it: not raised above the popup.
    manager_->Show("Modal - Popup");
    Tick(3);
    ASSERT_EQ(CurrentName(), "Modal - Popup");
    events_windows::OpenEventsWindow(3);
    EXPECT_EQ(Calls().back(), "Window - Events: OpenEventViewWithEventId(3)");
    Tick(3);
    EXPECT_EQ(CurrentName(), "Modal - Popup");
    EXPECT_EQ(Names(), queue + ",Modal - Popup");
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(builds_["Window - Events"], 1);
}

TEST_F(ScreenOpenersTest, TheCommandersAndProfileWindowsWaitAFrameBeforeTheirSetUp) {
    commanders_windows::OpenCommandersWindow(0, true, static_cast<ItemRarity>(99), nullptr);
    profile_windows::OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8));
    LoadFrames();
    Tick(3);
    Calls().clear();

    // Both registered now: the commanders' set-up waits a frame, the profile's modal too.
    commanders_windows::OpenCommandersWindow(0, true, static_cast<ItemRarity>(99), nullptr);
    profile_windows::OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Player Profile: Set(42)"}));
    Frames(1, 0.02);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Player Profile: Set(42)",
                                                 "Window - Commanders: SetSkillPoints()",
                                                 "Window - Player Profile: OpenModal(8)"}));
}

TEST_F(ScreenOpenersTest, APlaceholderIsShownAndItsSetUpLogged) {
    ScreenBuilders::Instance().Unregister("Window - Events");
    PlaceholderScreen::RegisterMissing();
    LogCapture log;
    events_windows::OpenEventsWindow(3);
    LoadFrames();
    Tick(3);
    EXPECT_NE(dynamic_cast<PlaceholderScreen*>(manager_->Current.Get()), nullptr);
    EXPECT_NE(log.Text().find("\"Window - Events\" has no set-up of its own yet; not applied: "
                              "OpenEventViewWithEventId(3)"),
              std::string::npos)
        << log.Text();
}

TEST_F(ScreenOpenersTest, AFailingSetUpIsReportedAndTheCallerCarriesOn) {
    RecordingScreen::failSetUp = true;
    LogCapture log;
    EXPECT_NO_THROW(quests_windows::OpenMissionsWindow(UIWindowMissionsSetup::MissionsTab::Town));
    LoadFrames();
    Tick(3);
    EXPECT_EQ(CurrentName(), "Window - Missions") << "shown; only its set-up failed";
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
    EXPECT_NO_THROW(events_windows::OpenEventsWindow(4));
    engine.Step(0.02);
    EXPECT_NE(log.Text().find("\"Window - Events\" cannot open: there is no screen manager"),
              std::string::npos)
        << log.Text();
}

}  // namespace
}  // namespace bluegray
