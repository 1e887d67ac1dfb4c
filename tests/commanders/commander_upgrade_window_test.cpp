// The commander upgrade window's hand-over: in the promotion mode the first rank change closes it
// and opens the promotion result with the talent slot the promotion unlocked; in the level mode a
// push that reaches the rank's cap closes it; without the items' list the window shows where the
// items come from, in order; the tavern button and the tavern row open the tavern the remote flag
// names.
#include <gtest/gtest.h>

#include <string>

#include "commanders/commander_operations.hpp"
#include "commanders/commanders_fakes.hpp"
#include "commanders/commanders_module.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/ui_window_commander_promote_result.hpp"
#include "commanders/ui/ui_window_commander_upgrade.hpp"
#include "core/ports/events_port.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/placeholder_screen.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {
namespace {

using commander_upgrade::PopupType;

// Rank 1 ends at level 3, rank 2 (the last) at 5; talents in slots 1 and 2.
constexpr const char* kUpgradeWindowConfig = R"({"commanders": {"7": {
    "maxLevel": 5,
    "levels": {"1": {"requiredXp": 100}, "2": {"requiredXp": 200}, "3": {"requiredXp": 300},
               "4": {"requiredXp": 400}, "5": {"requiredXp": 500}},
    "maxRank": 2,
    "ranks": {"1": {"level": 0, "pointsRequired": 5}, "2": {"level": 3, "pointsRequired": 8}},
    "talents": {"1": {"item": 2081, "maxLevel": 1, "levels": {"1": {"requirements": 1}}},
                "2": {"item": 2082, "maxLevel": 1, "levels": {"1": {"requirements": 1}}}}}}})";

// Stands in for the program around the window: it registers the two taverns, builds the
// commanders' module, and feeds commander 7 by configuration and pushes just as the server would.
// The tests then act through Push and Open and read the outcome from whichever screen is current.
class CommanderUpgradeWindowTest : public testing::SceneTest {
  protected:
    CommanderUpgradeWindowTest() {
        // The tavern windows, which the store builds in the program: the older one in the main scene.
        ScreenBuilders::Instance().Register(
            store_screens::TavernWindow,
            [](SceneObject& parent) { return PlaceholderScreen::Build(store_screens::TavernWindow, parent); },
            ScreenPlacement::MainScene);
        // No placement is named here, so the newer tavern takes the default one, while the older
        // goes into the main scene.
        ScreenBuilders::Instance().Register(store_screens::Tavern, [](SceneObject& parent) {
            return PlaceholderScreen::Build(store_screens::Tavern, parent);
        });
        BuildScene<CommandersModule>();
        ProvideController();
        Game::Instance().m_User = std::make_shared<User>();
        // The configuration event creates commander 7, so it has to come before the push that
        // fills in its level, rank and points.
        lifecycle.ConfigData.Invoke(boost::json::parse(kUpgradeWindowConfig));
        // The starting state stands at rank 1's last level with 2 of the 8 points rank 2 needs,
        // and with a talent in slot 1 only. The promotion test's first checks, "2/8" and one true
        // slot, follow from these numbers.
        Push(R"({"id": 7, "level": 3, "rank": 1, "xp": 0, "rankPoints": 2, "talents": {"1": 1},
                 "status": "resting"})");
        Steps(1);
    }
    // Game is a singleton and outlives the fixture, so the user is taken out here. This body runs
    // before the fakes and the scene are torn down.
    ~CommanderUpgradeWindowTest() override { Game::Instance().m_User = nullptr; }
    // Looks the commander up at each call and keeps no pointer, because another configuration
    // event replaces the commander objects.
    static std::shared_ptr<Commander> Seven() { return CommandersHandler::Instance().GetCommander(7); }
    // Later pushes name only the fields that change, and the rest keep their values: after {"id":
    // 7, "rankPoints": 6} the rank is still 1 and the window shows 6/8. The frame lets the screen
    // react before the next check.
    void Push(const char* json) {
        commander_operations::OnRefreshCommander(boost::json::parse(json));
        Steps(1);
    }
    // Gives the window five frames to become the current screen. The cast yields null when some
    // other screen, or none, is current, which is why the callers assert on the result before they
    // read it.
    UIWindowCommanderUpgrade* Open(PopupType type) {
        OpenCommanderUpgradeWindow(Seven(), type);
        Steps(5);
        return dynamic_cast<UIWindowCommanderUpgrade*>(Screens()->Current.Get());
    }

    // As a member it is built before the constructor's body runs, so the ports and the term lookup
    // already answer when the configuration arrives. Its item catalogue starts empty, which puts
    // the level window in its state without items.
    testing::FakeNeighbours neighbours;
    testing::ScopedSettings settings;
};

TEST_F(CommanderUpgradeWindowTest, APromotionClosesTheWindowAndShowsTheResultWithTheUnlockedSlot) {
    UIWindowCommanderUpgrade* window = Open(PopupType::IncreaseRank);
    ASSERT_NE(window, nullptr) << CurrentScreen();
    EXPECT_EQ(window->Type, PopupType::IncreaseRank);
    // Four talent slots, two configured.
    EXPECT_EQ(window->commanderSlotsStatus, (std::vector<bool>{true, false, false, false}));
    // The 8 is what rank 2, the target, requires; rank 1's own entry says 5.
    EXPECT_EQ(window->progressLabel.Get()->text, "2/8");
    // Points without a rank change only redraw.
    Push(R"({"id": 7, "rankPoints": 6})");
    EXPECT_EQ(CurrentScreen(), UIWindowCommanderUpgrade::kScreenName);
    EXPECT_EQ(window->progressLabel.Get()->text, "6/8");
    // Another commander's push is not this window's.
    Push(R"({"id": 8, "rank": 2})");
    // The configuration has no commander 8, and its rank 2 must not be taken for a promotion of 7.
    EXPECT_EQ(CurrentScreen(), UIWindowCommanderUpgrade::kScreenName);

    // The new rank and the second talent come in one push, so the slot can only be found by
    // comparing the talents before and after it.
    Push(R"({"id": 7, "rank": 2, "rankPoints": 0, "talents": {"1": 1, "2": 1}})");
    Steps(5);
    auto* result = dynamic_cast<UIWindowCommanderPromoteResult*>(Screens()->Current.Get());
    ASSERT_NE(result, nullptr) << CurrentScreen();
    EXPECT_EQ(result->Type, UIWindowCommanderPromoteResult::PopupType::CommandePromote);
    // Slots count from zero: talent "2" is the new one, so the index is 1.
    EXPECT_EQ(result->UnlockedTalentSlot, 1);
    EXPECT_TRUE(result->unlockedTalentArea.Get()->ActiveSelf());
    // The rank row, a separator, then the level cap row (level 3 is below the maximum of 5): 5, 2 more.
    ASSERT_EQ(result->promoteBonusArea.Get()->Children().size(), 3u);
}

// Opens the result directly with -1 as the slot. Zero could not mean "none", since it is the first
// slot.
TEST_F(CommanderUpgradeWindowTest, ThePromotionResultHidesTheTalentAreaWhenNoSlotWasUnlocked) {
    OpenCommanderPromoteResult(UIWindowCommanderPromoteResult::PopupType::CommandePromote, Seven(), 0, 0, -1);
    Steps(5);
    auto* result = dynamic_cast<UIWindowCommanderPromoteResult*>(Screens()->Current.Get());
    ASSERT_NE(result, nullptr) << CurrentScreen();
    EXPECT_FALSE(result->unlockedTalentArea.Get()->ActiveSelf());
}

TEST_F(CommanderUpgradeWindowTest, TheLevelModeClosesAtTheCapAndListsTheSourcesWithoutItems) {
    // The fixture leaves the commander at level 3, already rank 1's cap, so it goes back to level
    // 2 to leave one level to gain.
    Push(R"({"id": 7, "level": 2, "xp": 50})");
    UIWindowCommanderUpgrade* window = Open(PopupType::IncreaseLevel);
    ASSERT_NE(window, nullptr) << CurrentScreen();
    // 300 is the requirement of level 3, the one being worked towards, and not level 2's 200.
    EXPECT_EQ(window->progressLabel.Get()->text, "50/300");
    // The names are gathered in child order, so one comparison covers the number of rows and their
    // sequence.
    std::vector<std::string> sources;
    for (SceneObject* row : window->sourcesArea.Get()->Children()) sources.push_back(row->Name());
    EXPECT_EQ(sources, (std::vector<std::string>{"Source 1", "Source 2", "Source 3", "Source 4", "Source 5",
                                                 "Source 6"}));
    // Level 3 is where rank 1 ends, although the commander's own maximum is 5. The window has to
    // close at the lower of the two.
    Push(R"({"id": 7, "level": 3, "xp": 0})");
    Steps(5);
    EXPECT_NE(CurrentScreen(), UIWindowCommanderUpgrade::kScreenName);
}

TEST_F(CommanderUpgradeWindowTest, ASourceRowsGoButtonTakesThePlayerWhereTheItemsComeFrom) {
    Push(R"({"id": 7, "level": 2, "xp": 50})");
    UIWindowCommanderUpgrade* window = Open(PopupType::IncreaseLevel);
    ASSERT_NE(window, nullptr) << CurrentScreen();
    SceneObject* events = window->sourcesArea.Get()->Find("Source 3");
    ASSERT_NE(events, nullptr);
    SceneObject* go = events->Find("Go");
    ASSERT_NE(go, nullptr);
    struct Events : EventsPort {
        std::vector<std::int32_t> opened;
        void OpenEventsWindow(std::int32_t eventId) override { opened.push_back(eventId); }
    } shown;
    // Declared after the recorder, so the port is withdrawn before the object behind it goes.
    testing::ScopedPort<EventsPort> port(shown);
    go->GetComponent<Button>()->Press();
    Steps(5);
    EXPECT_EQ(shown.opened, std::vector<std::int32_t>{0}) << "the events window on its first view";
}

TEST_F(CommanderUpgradeWindowTest, TheTavernButtonAndRowOpenTheTavernTheRemoteFlagNames) {
    LocalRemoteConfig noService("");
    SceneObject* flagsObject = SceneObject::Create("Remote Config");
    flagsObject->AddComponent<RemoteConfigManager>(noService);
    Steps(1);
    RemoteConfigManager* flags = FindObjectOfType<RemoteConfigManager>();
    ASSERT_NE(flags, nullptr);
    // The newer tavern's opener, which the store's module answers in the program.
    struct Store : StorePort {
        // This opener always shows the newer tavern, so a case that ends on the older one proves
        // the window took the other path and did not ask the port.
        void OpenTavernWindow() override { screen_opener::Open(store_screens::Tavern, false); }
    } store;
    testing::ScopedPort<StorePort> storePort(store);
    struct Case {
        bool newTavern;
        bool fromSourceRow;
        const char* shown;
    };
    // Crosses the flag's two values with the two places to press, as both must follow the same
    // choice.
    const Case cases[] = {
        {true, false, store_screens::Tavern},
        {false, false, store_screens::TavernWindow},
        {true, true, store_screens::Tavern},
        {false, true, store_screens::TavernWindow},
    };
    Push(R"({"id": 7, "level": 2, "xp": 50})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fromSourceRow ? "row, " : "button, ") + (c.newTavern ? "new" : "older"));
        // The case before leaves a tavern on screen. Without this its name could satisfy the next
        // check with no press having worked.
        Screens()->HideAll();
        Steps(5);
        UIWindowCommanderUpgrade* window = Open(PopupType::IncreaseLevel);
        ASSERT_NE(window, nullptr) << CurrentScreen();
        // Set after the window has opened, so the flag must be read at the press and not when the
        // window is built.
        flags->NewTavernEnabled = c.newTavern;
        SceneObject* button = c.fromSourceRow ? window->sourcesArea.Get()->Find("Source 2/Go")
                                              : &window->tavernButton.Get()->Object();
        ASSERT_NE(button, nullptr);
        button->GetComponent<Button>()->Press();
        Steps(5);
        EXPECT_EQ(CurrentScreen(), c.shown);
        // Reads the window after it has closed, so its object has to outlast the hiding by these
        // five frames.
        EXPECT_FALSE(window->isVisible);
    }
    // Removes the manager while the configuration handed to it is still in scope, and keeps it
    // from being found by a later test.
    DestroyImmediate(flagsObject);
}

}  // namespace
}  // namespace bluegray
