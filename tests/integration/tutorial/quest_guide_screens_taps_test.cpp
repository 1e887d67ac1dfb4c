// The interface manager's guides that lead through several screens, as a player meets them against
// the local server: an upgrade quest's guide waits for the requirements window (opened from the
// highlighted castle and its upgrade button) and blocks every tap around the start button until it
// is pressed, and the server starts the upgrade; a build quest's guide waits for the build
// menu of the highlighted free tile, brings the quest's building into view and points at it, and
// its choice leads on to the construction's requirements, blocked around the free start until the
// server places the house; a monster quest's guide takes the player to the map, and once a march starts from
// the troops window the map follows the player's march until it is home from its fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_drawer_build_menu.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "quests/helper/ui_quest_helper.hpp"
#include "tutorial/fsm/fsm_graph.hpp"
#include "tutorial/guides/interface_guide.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

using tutorial::InterfaceGuide;
using tutorial::UIOnboardingHolder;

constexpr GridVector kMonster{6462, 496};

class QuestGuideScreensTapsTest : public CityTapsTest {
  protected:
    void StartGame() {
        Screen::SetSize(1080, 1920);
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    InterfaceGuide* Guide() {
        UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
        return holder != nullptr ? holder->Object().GetComponent<InterfaceGuide>() : nullptr;
    }
    bool InState(const std::string& state) {
        return Pump([&] { return Guide() != nullptr && Guide()->Graph().CurrentState() == state; });
    }
    std::string State() { return Guide() != nullptr ? Guide()->Graph().CurrentState() : "<no guide>"; }
    // The quest is the recommended one; a tap on it starts its guide.
    bool TapRecommendedQuest(std::int64_t id) {
        SceneObject* widget = PlayerInput::Find("Interface/Main UI/Recommended Quest");
        if (widget == nullptr) return false;
        auto* quest = widget->GetComponent<UIComponentRecommendedQuest>();
        if (!Pump([&] {
                return quest->_canvas->Enabled() && quest->_cityQuest && quest->_cityQuest->ID == id;
            }))
            return false;
        return PlayerInput::TapIfReached(quest->_button.Get()->Object());
    }
    // A tap once the object stands still under the finger and the screens are settled: a view that
    // slides to what it shows (the city to the tile it highlights, the map to a place) turns a tap
    // into a drag, and the screen manager takes no new screen while a change of its own is pending.
    ::testing::AssertionResult TapWhenStill(SceneObject& object) {
        Vector2 last = PlayerInput::ScreenCenter(object);
        int still = 0;
        const bool settled = Pump([&] {
            const Vector2 now = PlayerInput::ScreenCenter(object);
            const bool calm = now.x == last.x && now.y == last.y && !Screens()->IsChangePending();
            still = calm ? still + 1 : 0;
            last = now;
            return still >= 3;
        });
        if (!settled) return ::testing::AssertionFailure() << object.Path() << " never settles";
        if (!OnTop(object) || !PlayerInput::TapIfReached(object))
            return ::testing::AssertionFailure() << "on top of " << object.Path() << ": " << Topmost(object);
        return ::testing::AssertionSuccess() << object.Path();
    }
    // The tile the quest's guide highlighted.
    ::testing::AssertionResult TapHighlightedTile() {
        const UIQuestHelperComponent* helper = UIQuestHelperComponent::Find();
        SceneObject* tile = helper != nullptr ? helper->GetActiveTile() : nullptr;
        if (tile == nullptr) return ::testing::AssertionFailure() << "no tile highlighted";
        return TapWhenStill(*tile);
    }
    // The map guide of the monster quest by taps, up to the march the player starts from the
    // troops window: the quest, the map through the view button, the monster, its attack, March.
    void StartTheMapGuidesMarch() {
        StartGame();
        ASSERT_TRUE(CityShown());

        ASSERT_TRUE(TapRecommendedQuest(96));
        ASSERT_TRUE(InState("Map Guide NEW UI")) << State();
        // The map comes as the view button brings it: the map's window current, its camera in hand.
        ASSERT_TRUE(Pump([] { return GameManager::Instance()->isKingdomViewActive(); }));
        ASSERT_TRUE(Pump([] {
            const WorldTile* tile = KingdomGridHandler::GetWorldTile(kMonster);
            return tile != nullptr && tile->cacheResource != nullptr;
        }));

        // The player finds the monster, and its attack opens the troops window.
        KingdomGridHandler::Instance->CenterGridPosition(kMonster);
        SceneObject* monster = nullptr;
        ASSERT_TRUE(Pump([&] {
            monster = PlayerInput::Find(
                "Interface/Widget Layer/Windows/Kingdom View/Kingdom Map/Map/Tiles/Tile Layer/Tile 6462 496");
            return monster != nullptr;
        }));
        ASSERT_TRUE(TapWhenStill(*monster));
        // The tile's popup, and its attack button once it shows.
        SceneObject* attack = nullptr;
        ASSERT_TRUE(Pump([&] {
            const BaseScreen* current = Screens()->Current.Get();
            SceneObject* holder = current != nullptr ? current->Object().Find("Modal Holder") : nullptr;
            attack = nullptr;
            if (holder != nullptr)
                for (SceneObject* content : holder->Children()) {
                    if (!content->ActiveSelf()) continue;
                    attack = content->Find("Action Area/Action Button");
                    for (SceneObject* part : content->Children())
                        if (attack == nullptr) attack = part->Find("Action Button");
                    if (attack != nullptr) break;
                }
            return attack != nullptr && attack->ActiveInHierarchy();
        })) << Current();
        ASSERT_TRUE(PlayerInput::TapIfReached(*attack));
        UIWindowSelectTroops* window = nullptr;
        ASSERT_TRUE(Pump([&] {
            window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
            return window != nullptr && !window->IsTransitioning() &&
                   window->State().SelectedMarchSize() > 0 && views::Interactable(window->marchButton);
        })) << Current();
        ASSERT_TRUE(InState("Map Guide March Button")) << State();
        EXPECT_EQ(fsm::AsObject(Guide()->Graph().Variable("marchButton")), &window->marchButton->Object());

        // The march starts.
        ASSERT_TRUE(PlayerInput::TapIfReached(window->marchButton->Object()));
        ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.startMarch").size() == 1; }));
        ASSERT_TRUE(InState("Map Guide Follow March")) << State();
    }
    // Whether the map keeps that march of the player's (or, for 0, any of theirs) in the middle.
    static bool MapFollows(std::uint64_t march) {
        const std::uint64_t me = Game::Instance().m_User->Id;
        const RectTransform* container = KingdomGridHandler::Instance->scrollView.Get();
        if (container == nullptr) return false;
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures()) {
            if (figure.userId != me || (march != 0 && figure.marchId != march)) continue;
            if (std::fabs(container->anchoredPosition.x + figure.position.x) < 1.f &&
                std::fabs(container->anchoredPosition.y + figure.position.y) < 1.f)
                return true;
        }
        return false;
    }
    static bool AllBlockers(bool shown) {
        for (const Weak<RectTransform>& blocker : UIOnboardingHolder::Instance()->upgradeGuideBlockers)
            if (blocker.Get() == nullptr || blocker->Object().ActiveInHierarchy() != shown) return false;
        return true;
    }
    // A world whose chapter book is done: the HUD shows the recommended quest in its place.
    ScopedFixtureFile finishedChapters{"chapters-finished.json", "chapters-finished.json"};
};

TEST_F(QuestGuideScreensTapsTest, AnUpgradeQuestsGuideBlocksEveryTapButTheStartWhichTheServerTakes) {
    ScopedFixtureFile guideQuest{"scenarios/upgrade-guide.json", "guide-quest.json"};
    StartGame();
    ASSERT_TRUE(CityShown());
    // The world's storehouse construction holds the one builder until the server finishes it.
    dev.AdvanceClock(5400);
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] == nullptr; }));

    // The quest asks for the castle (level 8 on tile 0) at level 9.
    ASSERT_TRUE(TapRecommendedQuest(95));
    ASSERT_TRUE(InState("Upgrade Guide New City")) << State();
    ASSERT_TRUE(TapHighlightedTile());
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    EXPECT_EQ(State(), "Upgrade Guide New City") << "the guide waits while the player finds the way";
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_TRUE(TapWhenReady(panel->_upgradeButton));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    ASSERT_TRUE(InState("Upgrade Guide Press")) << State();
    SceneObject* start = fsm::AsObject(Guide()->Graph().Variable("upgradeButton"));
    UIUpgradeRequirementsStatusHelper* status =
        UIWindowUpgradeRequirements::Find()->_uiUpgradeRequirementsStatusHelper.Get();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start, &status->_actionButton->Object());

    // The blockers come around the start button: the window's close control takes no tap.
    ASSERT_TRUE(Pump([] { return AllBlockers(true); }));
    SceneObject* close = UIWindowUpgradeRequirements::Find()->Object().Find("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(PlayerInput::Tap(*close)) << Topmost(*close);
    EXPECT_EQ(UnsettledCurrent(), UIWindowUpgradeRequirements::kScreenName);
    EXPECT_EQ(State(), "Upgrade Guide Press");

    ASSERT_TRUE(TapWhenReady(status->_actionButton));
    EXPECT_TRUE(InState(InterfaceGuide::kIdleState)) << State();
    EXPECT_TRUE(AllBlockers(false));
    // The server took the builder for the castle's next level.
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] != nullptr; }));
    EXPECT_EQ(Game::Instance().m_buildingTimers[1]->m_Level, 9);
}

TEST_F(QuestGuideScreensTapsTest, ABuildQuestsGuideFindsItsBuildingInTheMenuAndLeadsToItsFreeStart) {
    ScopedFixtureFile guideQuest{"scenarios/build-guide.json", "guide-quest.json"};
    StartGame();
    ASSERT_TRUE(CityShown());

    ASSERT_TRUE(TapRecommendedQuest(94));
    ASSERT_TRUE(InState("Build Guide New City")) << State();
    EXPECT_EQ(UIManager::Instance()->BuildGuideBuildingName, "HOUSE");
    ASSERT_TRUE(TapHighlightedTile());
    ASSERT_TRUE(Showing(UIDrawerBuildMenu::kScreenName)) << Current();
    ASSERT_TRUE(InState("Build Guide Item")) << State();
    SceneObject* item = fsm::AsObject(Guide()->Graph().Variable("buildItem"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), "HOUSE");
    // The entry is in view in the menu's list, with the guide arrow on it.
    SceneObject* viewport = UIDrawerBuildMenu::Find()->Object().Find("Content/Drawer/Scroll View/Viewport");
    ASSERT_NE(viewport, nullptr);
    ASSERT_TRUE(Pump([&] {
        // Corners from the bottom left, clockwise.
        const auto at = item->GetComponent<RectTransform>()->GetWorldCorners();
        const auto view = viewport->GetComponent<RectTransform>()->GetWorldCorners();
        return at[0].y >= view[0].y - 0.5f && at[2].y <= view[2].y + 0.5f;
    }));
    ASSERT_TRUE(Pump([&] {
        const SceneObject* arrow = UIManager::Instance()->ActiveGuideArrow();
        return arrow != nullptr && arrow->Parent() == item;
    }));
    EXPECT_EQ(SettledLayoutProblems(), "");

    ASSERT_TRUE(OnTop(*item)) << Topmost(*item);
    ASSERT_TRUE(PlayerInput::TapIfReached(*item));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    // A house's minute of construction is free: the guide blocks the taps around the free start.
    ASSERT_TRUE(InState("Upgrade Guide Press")) << State();
    UIUpgradeRequirementsStatusHelper* status =
        UIWindowUpgradeRequirements::Find()->_uiUpgradeRequirementsStatusHelper.Get();
    EXPECT_EQ(fsm::AsObject(Guide()->Graph().Variable("upgradeButton")),
              &status->_freeActionButton->Object());
    ASSERT_TRUE(Pump([] { return AllBlockers(true); }));
    SceneObject* close = UIWindowUpgradeRequirements::Find()->Object().Find("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(PlayerInput::Tap(*close)) << Topmost(*close);

    const std::int32_t tile = GameManager::activeTileId;
    ASSERT_TRUE(TapWhenReady(status->_freeActionButton));
    EXPECT_TRUE(InState(InterfaceGuide::kIdleState)) << State();
    EXPECT_TRUE(AllBlockers(false));
    // The server places the house on the tile.
    EXPECT_TRUE(Pump([&] {
        const JsonObject state = dev.State();
        for (const JsonNode& entry : state.at("buildings").as_array())
            if (entry == JsonArray{tile, 5, 1}) return true;
        return false;
    })) << "tile "
        << tile;
}

TEST_F(QuestGuideScreensTapsTest, ABuildQuestsGuideCentresAnEntryTheMenuHoldsOutOfView) {
    // A city without its one-of-a-kind buildings: the urban menu lists more entries than its view
    // holds, and the watchtower's shows only once the list is scrolled.
    ScopedFixtureFile guideQuest{"scenarios/build-guide-long-menu.json", "guide-quest.json"};
    StartGame();
    ASSERT_TRUE(CityShown());

    ASSERT_TRUE(TapRecommendedQuest(97));
    ASSERT_TRUE(InState("Build Guide New City")) << State();
    EXPECT_EQ(UIManager::Instance()->BuildGuideBuildingName, "WATCHTOWER");
    ASSERT_TRUE(TapHighlightedTile());
    ASSERT_TRUE(Showing(UIDrawerBuildMenu::kScreenName)) << Current();
    ASSERT_TRUE(InState("Build Guide Item")) << State();
    SceneObject* item = fsm::AsObject(Guide()->Graph().Variable("buildItem"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), "WATCHTOWER");
    SceneObject* content =
        UIDrawerBuildMenu::Find()->Object().Find("Content/Drawer/Scroll View/Viewport/Content");
    SceneObject* viewport = UIDrawerBuildMenu::Find()->Object().Find("Content/Drawer/Scroll View/Viewport");
    ASSERT_NE(content, nullptr);
    ASSERT_NE(viewport, nullptr);
    // More entries than the view holds, the watchtower's among those below it.
    const float viewHeight = viewport->GetComponent<RectTransform>()->rect().height;
    const RectTransform* entry = item->GetComponent<RectTransform>();
    EXPECT_GT(content->GetComponent<RectTransform>()->sizeDelta.y, viewHeight + entry->rect().height);
    EXPECT_LT(entry->anchoredPosition.y - entry->rect().height, -viewHeight) << "in view unscrolled";
    // The list slides until the entry stands in the middle of the view.
    const auto middle = [](const SceneObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
        return (corners[0].y + corners[2].y) / 2;
    };
    ASSERT_TRUE(Pump([&] { return std::fabs(middle(*item) - middle(*viewport)) < 1.f; }))
        << "entry at " << middle(*item) << ", view's middle at " << middle(*viewport);
    ASSERT_TRUE(Pump([&] {
        const SceneObject* arrow = UIManager::Instance()->ActiveGuideArrow();
        return arrow != nullptr && arrow->Parent() == item;
    }));
    EXPECT_EQ(SettledLayoutProblems(), "");
    // The centred entry takes the player's tap: the construction's requirements follow.
    ASSERT_TRUE(OnTop(*item)) << Topmost(*item);
    ASSERT_TRUE(PlayerInput::TapIfReached(*item));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
}

TEST_F(QuestGuideScreensTapsTest, AMonsterQuestsGuideTakesThePlayerToTheMapAndFollowsTheMarch) {
    ScopedFixtureFile guideQuest{"scenarios/map-guide.json", "guide-quest.json"};
    // The world's map without the march of the player's that it shows coming to the monster.
    ScopedFixtureFile map{"scenarios/map-guide-world.json", "map.json"};
    StartTheMapGuidesMarch();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pump([] { return MapFollows(0); })) << "the map follows no march of the player's";

    // Once the server's clock has brought the marches in, and the player's home again from its fight,
    // the guide lets go.
    dev.AdvanceClock(4 * 3600);
    ASSERT_TRUE(Pump([] {
        const auto& marches = GameManager::Instance()->PlayerMarchesInfo();
        return std::any_of(marches.begin(), marches.end(), [](const auto& m) {
            return m && m->MarchType() == March::Type::ReturningAttackMonster && m->MarchID() >= 9001;
        });
    }));
    dev.AdvanceClock(4 * 3600);
    EXPECT_TRUE(InState(InterfaceGuide::kIdleState)) << State() << " " << [] {
        std::string figures;
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures())
            figures += std::to_string(figure.marchId) + "/" + std::to_string(figure.userId) + "/" +
                       std::to_string(figure.timeLeft) + " ";
        return figures;
    }();
}

TEST_F(QuestGuideScreensTapsTest, TheMapGuideFollowsTheMarchThePlayerStartsNotOneOutAlready) {
    ScopedFixtureFile guideQuest{"scenarios/map-guide.json", "guide-quest.json"};
    // The fixture world's map: the player's march 501 is on its way to the monster already.
    StartTheMapGuidesMarch();
    if (HasFatalFailure()) return;
    const std::uint64_t me = Game::Instance().m_User->Id;
    std::uint64_t started = 0;
    ASSERT_TRUE(Pump([&] {
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures())
            if (figure.userId == me && figure.marchId != 501) started = figure.marchId;
        return started != 0;
    })) << "the started march never came onto the map";
    ASSERT_TRUE(Pump([&] { return MapFollows(started); })) << "the map does not follow march " << started;
    // Frames on, still the started one, not the older march.
    int frames = 0;
    ASSERT_TRUE(Pump([&] { return ++frames > 10; }));
    EXPECT_TRUE(MapFollows(started));
    EXPECT_FALSE(MapFollows(501));
}

}  // namespace
}  // namespace bluegray::integration
