// The tavern quest guide as a player meets it against the local server: a tap on the HUD's
// recommended quest (a loot-crate quest) shows the tavern guide with the guide arrow over its go
// control (passing the layout check); a tap where the arrow points opens the tavern and the press,
// reported to the guide's graph at the end of that frame, closes the guide. The close control ends
// a guide without going anywhere. A training quest's guide waits in the barracks, opened from the
// highlighted tile, pointing at the quest's troop and blocking the taps around it until a tap
// chooses it. A research quest's guide turns the college, opened from its tile, to the research's
// tree and finds its node there; a turn to another tab lets the guide go.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/fsm/fsm_graph.hpp"
#include "tutorial/guides/interface_guide.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

using tutorial::UIOnboardingHolder;
using tutorial::UIQuestGuide;

class QuestGuidesTapsTest : public LoadedGameTest {
  protected:
    void StartGame() {
        Screen::SetSize(1080, 1920);
        LoadedGameTest::StartGame();
    }
    // A world whose chapter book is done: the HUD shows the recommended quest in its place.
    ScopedFixtureFile finishedChapters{"chapters-finished.json", "chapters-finished.json"};

    // The loot-crate quest is the recommended one; a tap on it starts its guide.
    bool TapRecommendedQuest(std::int64_t id = 90) {
        SceneObject* widget = PlayerInput::Find("Interface/Main UI/Recommended Quest");
        if (widget == nullptr) return false;
        auto* quest = widget->GetComponent<UIComponentRecommendedQuest>();
        if (!Pump([&] {
                return quest->_canvas->Enabled() && quest->_cityQuest && quest->_cityQuest->ID == id;
            }))
            return false;
        return PlayerInput::TapIfReached(quest->_button.Get()->Object());
    }
    // The guide shows, its arrow pointing up at the go control from just below it.
    SceneObject* GoWithArrow(UIQuestGuide& guide) {
        SceneObject* go = guide.Object().Find("Panel/Go Button");
        SceneObject* arrow = guide.Object().Find("Panel/Arrow");
        if (go == nullptr || arrow == nullptr) return nullptr;
        const bool placed = Pump([&] { return guide.Object().ActiveInHierarchy() && arrow->ActiveSelf(); });
        if (!placed) return nullptr;
        const Vector2 goAt = PlayerInput::ScreenCenter(*go);
        const Vector2 arrowAt = PlayerInput::ScreenCenter(*arrow);
        EXPECT_EQ(arrow->GetComponent<Image>()->spriteName, "arrow_up");
        EXPECT_NEAR(arrowAt.x, goAt.x, 1.f);
        EXPECT_LT(arrowAt.y, goAt.y);
        return go;
    }
};

TEST_F(QuestGuidesTapsTest, TheTavernGuidesArrowLeadsToTheTavernAndTheTapClosesTheGuide) {
    ScopedFixtureFile guideQuest{"scenarios/tavern-guide.json", "guide-quest.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
    ASSERT_NE(holder, nullptr);
    UIQuestGuide* guide = holder->tavernGuide.Get();
    ASSERT_NE(guide, nullptr);

    ASSERT_TRUE(TapRecommendedQuest());
    SceneObject* go = GoWithArrow(*guide);
    ASSERT_NE(go, nullptr) << "guide shown " << guide->Object().ActiveInHierarchy() << ", state "
                           << guide->fsm.CurrentState();
    EXPECT_EQ(holder->currentGuide.Get(), guide);
    EXPECT_TRUE(GameManager::isGuideActive);
    EXPECT_EQ(SettledLayoutProblems(), "");

    ASSERT_TRUE(PlayerInput::Tap(*go));
    EXPECT_TRUE(Pump([] { return Current() == store_screens::Tavern; })) << "current: " << Current();
    EXPECT_TRUE(Pump([&] { return !guide->Object().ActiveSelf() && !GameManager::isGuideActive; }));
    EXPECT_EQ(guide->fsm.CurrentState(), "");
}

TEST_F(QuestGuidesTapsTest, TheCloseControlEndsTheGuideAndItStartsAfreshNextTime) {
    ScopedFixtureFile guideQuest{"scenarios/tavern-guide.json", "guide-quest.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    UIQuestGuide* guide = UIOnboardingHolder::Instance()->tavernGuide.Get();
    ASSERT_TRUE(TapRecommendedQuest());
    ASSERT_NE(GoWithArrow(*guide), nullptr);

    SceneObject* close = guide->Object().Find("Panel/Close Button");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*close));
    EXPECT_FALSE(guide->Object().ActiveSelf());
    EXPECT_FALSE(GameManager::isGuideActive);
    EXPECT_NE(UnsettledCurrent(), store_screens::Tavern);

    // Shown again, the guide points afresh.
    ASSERT_TRUE(TapRecommendedQuest());
    ASSERT_NE(GoWithArrow(*guide), nullptr);
    EXPECT_EQ(guide->fsm.CurrentState(), "PointAtGo");
}

TEST_F(QuestGuidesTapsTest, AQuestForABuildingUnderConstructionShowsTheSpeedUpGuideWhichTapsItsTile) {
    ScopedFixtureFile guideQuest{"scenarios/speed-up-guide.json", "guide-quest.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
    UIQuestGuide* guide = holder->speedUpGuide.Get();
    ASSERT_NE(guide, nullptr);

    // The fixture city upgrades its storehouse (type 4) on tile 3.
    ASSERT_TRUE(TapRecommendedQuest(91));
    SceneObject* go = GoWithArrow(*guide);
    ASSERT_NE(go, nullptr) << "guide shown " << guide->Object().ActiveInHierarchy();
    EXPECT_EQ(holder->currentGuide.Get(), guide);
    ASSERT_GT(GameManager::cityTiles.size(), 3u);
    EXPECT_EQ(guide->targetTile.Get(), GameManager::cityTiles[3].Get());
    EXPECT_EQ(guide->buildingName, "STOREHOUSE");
    EXPECT_EQ(SettledLayoutProblems(), "");

    ASSERT_TRUE(PlayerInput::Tap(*go));
    EXPECT_TRUE(Pump([&] { return !guide->Object().ActiveSelf() && !GameManager::isGuideActive; }));
}

TEST_F(QuestGuidesTapsTest, ATrainingQuestsGuideWaitsInTheBarracksForItsTroopWhichATapChooses) {
    ScopedFixtureFile guideQuest{"scenarios/train-guide.json", "guide-quest.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_NE(UIOnboardingHolder::Instance(), nullptr);
    auto* guide = UIOnboardingHolder::Instance()->Object().GetComponent<tutorial::InterfaceGuide>();
    ASSERT_NE(guide, nullptr);

    // The fixture city's barracks stand on tile 8.
    ASSERT_TRUE(TapRecommendedQuest(92));
    ASSERT_TRUE(Pump([&] { return guide->Graph().CurrentState() == "Train Troops Guide New City"; }))
        << guide->Graph().CurrentState();
    ASSERT_GT(GameManager::cityTiles.size(), 8u);
    // The player looks at the storehouse first and comes to the barracks well after the guide's
    // waits for an object give up: the guide waits for the barracks however long that takes.
    SceneObject* storehouseTile = GameManager::cityTiles[3].Get();
    ASSERT_NE(storehouseTile, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*storehouseTile); }));
    ASSERT_TRUE(Pump([] { return Current() == city_screens::BuildingDetails; })) << Current();
    PumpFor(*engine,
            std::chrono::milliseconds(static_cast<int>(tutorial::kSceneObjectWaitSeconds * 1000) + 1000));
    InterfaceInput::Back();
    ASSERT_TRUE(Pump([&] { return guide->Graph().CurrentState() == "Train Troops Guide New City"; }))
        << guide->Graph().CurrentState();
    SceneObject* barracksTile = GameManager::cityTiles[8].Get();
    ASSERT_NE(barracksTile, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*barracksTile); }));
    SceneObject* cell = nullptr;
    ASSERT_TRUE(Pump([&] {
        cell = tutorial::FindActiveByPath("Barracks/Rows/Content/Cell 0/Troop 1");
        return cell != nullptr;
    })) << "showing "
        << Current();
    EXPECT_TRUE(Pump([&] { return guide->Graph().CurrentState() == "Train Troops Guide Troop"; }))
        << "the guide waits for the troop, in " << guide->Graph().CurrentState();
    // The guide listens to the troop's toggle beside the barracks' own handling.
    Toggle* toggle = cell->GetComponentInChildren<Toggle>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(Pump([&] { return toggle->onValueChanged.RuntimeCount() == 2; }));
    // The guide's arrow points at the troop from beside it, and its blockers take the taps around
    // it: a tap on the troop next to it chooses nothing.
    SceneObject* arrow = nullptr;
    ASSERT_TRUE(Pump([&] {
        arrow = cell->Parent()->Find("Troop Arrow");
        return arrow != nullptr && arrow->ActiveInHierarchy();
    }));
    const std::string sprite = arrow->GetComponent<Image>()->spriteName;
    EXPECT_TRUE(sprite == "arrow_up" || sprite == "arrow_down") << sprite;
    EXPECT_NEAR(PlayerInput::ScreenCenter(*arrow).x, PlayerInput::ScreenCenter(*cell).x, 1.f);
    for (const char* side : {"Left", "Right", "Bottom", "Top"}) {
        const SceneObject* blocker = cell->Parent()->Find(std::string("Troop Blocker ") + side);
        EXPECT_TRUE(blocker != nullptr && blocker->ActiveInHierarchy()) << side;
    }
    SceneObject* neighbour = cell->Parent()->Find("Troop 2");
    ASSERT_NE(neighbour, nullptr);
    EXPECT_FALSE(PlayerInput::Tap(*neighbour)) << "the blocker takes the tap beside the troop";
    // The rows after the troop's own lie under the blockers too, and under the arrow.
    SceneObject* nextRow = tutorial::FindActiveByPath("Barracks/Rows/Content/Cell 1/Troop 1");
    ASSERT_NE(nextRow, nullptr);
    EXPECT_FALSE(PlayerInput::Tap(*nextRow)) << "the blocker takes the tap on the next row";
    const SceneObject* atArrow = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*arrow));
    ASSERT_NE(atArrow, nullptr);
    EXPECT_EQ(atArrow->Name().rfind("Troop Blocker ", 0), 0u)
        << "the arrow lies under its clear blocker alone, not under the next row: " << atArrow->Path();
    Toggle* neighbourToggle = neighbour->GetComponentInChildren<Toggle>();
    EXPECT_TRUE(neighbourToggle == nullptr || !neighbourToggle->isOn());
    EXPECT_EQ(guide->Graph().CurrentState(), "Train Troops Guide Troop");

    ASSERT_TRUE(PlayerInput::Tap(*cell));
    EXPECT_TRUE(Pump([&] { return guide->Graph().CurrentState() == tutorial::InterfaceGuide::kIdleState; }))
        << guide->Graph().CurrentState() << ", list "
        << (fsm::AsObject(guide->Graph().Variable("troopList")) != nullptr) << ", item "
        << fsm::AsText(guide->Graph().Variable("troopItem"));
    // Chosen, the troop loses the guide's marks.
    EXPECT_FALSE(arrow->ActiveSelf());
    for (const char* side : {"Left", "Right", "Bottom", "Top"}) {
        const SceneObject* blocker = cell->Parent()->Find(std::string("Troop Blocker ") + side);
        EXPECT_TRUE(blocker != nullptr && !blocker->ActiveSelf()) << side;
    }
}

TEST_F(QuestGuidesTapsTest, AResearchQuestsGuideTurnsTheCollegeToItsTreeAndFindsItsResearch) {
    ScopedFixtureFile guideQuest{"scenarios/research-guide.json", "guide-quest.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    auto* guide = UIOnboardingHolder::Instance()->Object().GetComponent<tutorial::InterfaceGuide>();
    ASSERT_NE(guide, nullptr);

    // The fixture city's college stands on tile 4; the quest's research is of the military tree,
    // while the college opens on the economy's.
    ASSERT_TRUE(TapRecommendedQuest(93));
    ASSERT_TRUE(Pump([&] { return guide->Graph().CurrentState() == "Research Guide New City"; }))
        << guide->Graph().CurrentState();
    ASSERT_GT(GameManager::cityTiles.size(), 4u);
    SceneObject* collegeTile = GameManager::cityTiles[4].Get();
    ASSERT_NE(collegeTile, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*collegeTile); }));
    ASSERT_TRUE(Pump([&] { return guide->Graph().CurrentState() == "Research Guide Shown"; }))
        << guide->Graph().CurrentState() << ", looking for "
        << fsm::AsText(guide->Graph().Variable("objectName"));
    SceneObject* found = fsm::AsObject(guide->Graph().Variable("researchItem"));
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->ActiveInHierarchy());
    EXPECT_NE(found->Path().find("/Military/Military_TrainingSpeed"), std::string::npos) << found->Path();
    EXPECT_EQ(SettledLayoutProblems(), "");

    // Turning to another tree of the college lets the guide go.
    SceneObject* tabs = fsm::AsObject(guide->Graph().Variable("collegeTabs"));
    ASSERT_NE(tabs, nullptr);
    SceneObject* economy = tabs->Find("Economy Tab");
    ASSERT_NE(economy, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*economy));
    EXPECT_TRUE(Pump([&] { return guide->Graph().CurrentState() == tutorial::InterfaceGuide::kIdleState; }))
        << guide->Graph().CurrentState();
}

}  // namespace
}  // namespace bluegray::integration
