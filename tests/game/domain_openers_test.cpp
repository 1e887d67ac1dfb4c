// The built domains' openers, each in its own domain's ports/ folder, and the ports through which
// the domains below reach them: each opens its screen by name, with the current screen kept below,
// and sets it up the way the opener says; a port's answer opens the same as the opener.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/alliance_answers.hpp"
#include "alliance/ports/alliance_windows.hpp"
#include "commanders/commanders_answers.hpp"
#include "commanders/ports/commanders_windows.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/game_manager.hpp"
#include "events/events_answers.hpp"
#include "events/ports/events_windows.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/engine/ports.hpp"
#include "mail/mail_answers.hpp"
#include "mail/ports/mail_windows.hpp"
#include "map/map_answers.hpp"
#include "map/ports/map_windows.hpp"
#include "marches/marches_answers.hpp"
#include "marches/ports/send_resources_window.hpp"
#include "model/items/item.hpp"
#include "model/items/item_types.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/profile_answers.hpp"
#include "quests/ports/quests_windows.hpp"
#include "quests/quests_answers.hpp"
#include "store/ports/store_windows.hpp"
#include "store/store_answers.hpp"
#include "tutorial/side/ui_modal_choose_player_side_fullscreen.hpp"
#include "ui/canvas_ui_test_scene.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"

namespace bluegray {
namespace {

using testing::CanvasUiTest;

// What the screens were asked to do, "<screen>: <operation>(<arguments>)", in order.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::string S(std::int64_t value) {
    return std::to_string(value);
}

// A screen that takes every built domain's set-up and writes each call down.
class RecordingScreen final : public BaseScreen,
                              public UIWindowEventsSetup,
                              public UIWindowCommandersFullscreenSetup,
                              public UIWindowAvAMiniMapSetup,
                              public UIWindowMissionsSetup,
                              public UIModalSendResourcesSetup,
                              public UIWindowAllianceSetup,
                              public UIWindowPlayerProfileSetup {
  public:
    void Record(const std::string& call) { Calls().push_back(Object().Name() + ": " + call); }

    void OpenEventViewWithEventId(std::int32_t id) override {
        Record("OpenEventViewWithEventId(" + S(id) + ")");
    }
    void OpenEventView(EventListingType type) override {
        Record("OpenEventView(" + S(static_cast<int>(type)) + ")");
    }
    void SetSkillPoints() override { Record("SetSkillPoints()"); }
    void SetFirstUnlockedCommander(ItemRarity rarity) override {
        Record("SetFirstUnlockedCommander(" + S(static_cast<int>(rarity)) + ")");
    }
    void SetFirstUnlockedCommander(std::shared_ptr<Item> item) override {
        Record(std::string("SetFirstUnlockedCommander(") + (item ? "item" : "none") + ")");
    }
    void Set(std::int32_t kingdom, KingdomType type) override {
        Record("Set(" + S(kingdom) + ", " + S(static_cast<int>(type)) + ")");
    }
    void ForceAndSetTab(MissionsTab tab) override {
        Record("ForceAndSetTab(" + S(static_cast<int>(tab)) + ")");
    }
    void Set(std::shared_ptr<AllianceMember> member) override {
        Record(std::string("Set(") + (member ? "member" : "none") + ")");
    }
    void Set(std::uint64_t userId) override { Record("Set(" + S(static_cast<std::int64_t>(userId)) + ")"); }
    void OpenModal(PlayerProfileModal modal) override {
        Record("OpenModal(" + S(static_cast<int>(modal)) + ")");
    }
    void SetWindowContentType(AllianceWindowType type) override {
        Record("SetWindowContentType(" + S(static_cast<int>(type)) + ")");
    }
};

// The controller's event, written down with the screens' calls so that the order shows.
struct RecordingController : GameControllerPort {
    void FireCommanderRefreshedEvent(std::uint32_t id) override {
        Calls().push_back("CommanderRefreshed(" + std::to_string(id) + ")");
    }
};

class DomainOpenersTest : public CanvasUiTest {
  protected:
    void SetUp() override {
        AddScreen("Modal - Welcome Back");
        StartManager();
        for (const char* name :
             {events_screens::Events, commanders_screens::Commanders, map_screens::AvaMiniMap,
              quests_screens::Missions, marches_screens::SendResources, alliance_screens::Alliance,
              profile_screens::PlayerProfile, store_screens::Tavern, mail_screens::Mail}) {
            const std::string screen = name;
            ScreenBuilders::Instance().Register(screen, [screen](SceneObject& parent) {
                return &testing::BuildScreen<RecordingScreen>(parent, screen + "(Clone)")->Object();
            });
        }
        Ports::Provide<GameControllerPort>(controller_);
        Calls().clear();
    }
    void TearDown() override {
        Ports::Withdraw<GameControllerPort>(controller_);
        Calls().clear();
    }

    RecordingController controller_;
};

TEST_F(DomainOpenersTest, EachOpenerAndEachPortsAnswerOpensItsScreenAndSetsItUp) {
    const auto item = std::make_shared<Item>();
    const auto member = std::make_shared<AllianceMember>();
    EventsAnswers events;
    CommandersAnswers commanders;
    QuestsAnswers quests;
    MapAnswers map;
    MarchesAnswers marches;
    store::StoreAnswers store;
    const std::string window = "Window - Commanders: ";
    const struct {
        const char* what;
        std::function<void()> open;
        std::string screen;
        std::vector<std::string> calls;
    } cases[] = {
        {"events", [] { events_windows::OpenEventsWindow(0); }, "Window - Events", {}},
        {"events: id",
         [] { events_windows::OpenEventsWindow(17); },
         "Window - Events",
         {"Window - Events: OpenEventViewWithEventId(17)"}},
        {"events: type",
         [] { events_windows::OpenEventsWindow(static_cast<EventListingType>(19)); },
         "Window - Events",
         {"Window - Events: OpenEventView(19)"}},
        {"events through their port",
         [&] { events.OpenEventsWindow(17); },
         "Window - Events",
         {"Window - Events: OpenEventViewWithEventId(17)"}},
        {"commanders",
         [&] { commanders_windows::OpenCommandersWindow(7, true, ItemRarity::Epic, item); },
         "Window - Commanders",
         {"CommanderRefreshed(7)", window + "SetSkillPoints()", window + "SetFirstUnlockedCommander(3)",
          window + "SetFirstUnlockedCommander(item)"}},
        {"commanders: nothing",
         [] { commanders_windows::OpenCommandersWindow(0, false, ItemRarity::None, nullptr); },
         "Window - Commanders",
         {}},
        {"commanders through their port",
         [&] { commanders.OpenCommandersWindow(ItemRarity::Rare, nullptr); },
         "Window - Commanders",
         {window + "SetFirstUnlockedCommander(2)"}},
        {"ava minimap",
         [] { map_windows::OpenAvaMiniMapWindow(5, KingdomType::AvA); },
         "Window - AvA MiniMap",
         {"Window - AvA MiniMap: Set(5, 20)"}},
        {"ava minimap through the map HUD's port",
         [&] { map.OpenAvaMiniMap(6); },
         "Window - AvA MiniMap",
         {"Window - AvA MiniMap: Set(6, 20)"}},
        {"missions: no tab",
         [] { quests_windows::OpenMissionsWindow(MissionsTab::None); },
         "Window - Missions",
         {}},
        {"missions: town",
         [] { quests_windows::OpenMissionsWindow(MissionsTab::Town); },
         "Window - Missions",
         {"Window - Missions: ForceAndSetTab(1)"}},
        {"missions through their port",
         [&] { quests.OpenMissionsWindow(MissionsTab::Vip); },
         "Window - Missions",
         {"Window - Missions: ForceAndSetTab(5)"}},
        {"send resources",
         [&] { marches_windows::OpenSendResourcesModal(member); },
         "Modal - Send Resources",
         {"Modal - Send Resources: Set(member)"}},
        {"send resources through the city's and the map's port",
         [&] { marches.OpenSendResourcesModal(member); },
         "Modal - Send Resources",
         {"Modal - Send Resources: Set(member)"}},
        {"tavern through the store's port", [&] { store.OpenTavernWindow(); }, "Window - Tavern", {}},
        {"alliance",
         [] { alliance_windows::OpenAllianceWindow(AllianceWindowType::ManageAlliance); },
         "Window - Alliance",
         {"Window - Alliance: SetWindowContentType(8)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager_->HideAll();
        Tick(3);
        manager_->Show("Modal - Welcome Back");
        Tick(3);
        ASSERT_EQ(CurrentName(), "Modal - Welcome Back");
        Calls().clear();
        c.open();
        Frames(2, 0.02);  // the load's frame, and one more for the openers that wait a frame
        Tick(3);
        EXPECT_EQ(CurrentName(), c.screen);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_NE(Names().find("Modal - Welcome Back"), std::string::npos) << "kept below: " << Names();
    }
}

// The alliance window the HUD's menu and the links open through the alliance's port is loaded and
// shown when the port's task ends.
TEST_F(DomainOpenersTest, TheAlliancePortShowsTheAllianceWindow) {
    AllianceAnswers alliance;
    bool done = false;
    auto run = [](Task<> task, bool& flag) -> Routine {
        co_await std::move(task);
        flag = true;
    };
    engine_.StartRoutine(run(alliance.ShowAllianceWindow(), done), {});
    Frames(2, 0.02);
    Tick(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(CurrentName(), "Window - Alliance");
}

// The profile window the domains below the profile open through its port: every other screen
// closes, the window shows the player and a frame later opens the sub-dialog, as the opener does.
TEST_F(DomainOpenersTest, TheProfilePortOpensTheProfileWindowAsItsOpenerDoes) {
    profile::ProfileAnswers profile;
    manager_->Show("Modal - Welcome Back");
    Tick(3);
    Calls().clear();
    profile.OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8));
    Frames(2, 0.02);
    Tick(3);
    EXPECT_EQ(CurrentName(), profile_screens::PlayerProfile);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Player Profile: Set(42)",
                                                 "Window - Player Profile: OpenModal(8)"}));
    EXPECT_EQ(Names().find("Modal - Welcome Back"), std::string::npos) << "closed: " << Names();
}

// The mail window the HUD's menu opens through the mail's port is loaded and shown when the port's
// task ends.
TEST_F(DomainOpenersTest, TheMailPortShowsTheMailWindow) {
    mail::MailAnswers mail;
    bool done = false;
    auto run = [](Task<> task, bool& flag) -> Routine {
        co_await std::move(task);
        flag = true;
    };
    engine_.StartRoutine(run(mail.ShowMailWindow(), done), {});
    Frames(2, 0.02);
    Tick(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(CurrentName(), mail_screens::Mail);
}

// A link id names the screen it opens: the events' link names the events' window.
TEST(DomainScreenNamesTest, TheEventsLinkNamesTheEventsWindow) {
    EXPECT_STREQ(OpenCanvasUIWindowHyperlink::kEventsWindow, UIWindowEvents::kScreenName);
}

// The names the server's links and the controller's sign-in rule spell: each stays as the game's
// screens are called. (The screens that keep the connection in the background are the modules'
// own: domain_module_test.cpp.)
TEST(DomainScreenNamesTest, TheNamesTheLinksAndTheControllerSpellStayTheGamesNames) {
    EXPECT_STREQ(UIModalFacebookConnect::kScreenName, "Modal - Facebook Connect");
    EXPECT_STREQ(mail_screens::Mail, "Window - Mail");
    EXPECT_STREQ(tutorial::UIModalChoosePlayerSideFullscreen::kScreenName,
                 "Choose Player Side Fullscreen - Modal");
}

}  // namespace
}  // namespace bluegray
