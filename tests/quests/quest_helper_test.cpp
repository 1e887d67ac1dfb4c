// The quest guide's targets: which tile an upgrade or a build points at, which guide state and
// parameters a requirement sets, and the map targets' level and resource; the older city view's
// highlight of a tile and its scroll to one.
#include "quests/helper/ui_quest_helper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "city/ports/city_view_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/state/building.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "quests/quests_module.hpp"
#include "support/scene_fixture.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/city_port.hpp"

namespace bluegray {
namespace {

using testing::ScopedPort;

// Checks how a quest requirement becomes a building tile, a map target or a guide state. The rule
// tests hand plain values to the helper functions; the fixture tests run the guide routine in a
// built scene and step frames before reading the result. One fake city stands behind four ports
// and writes the calls it gets as text, while the buildings live in GameManager's static list,
// which the tests fill. Farms builds such a list: sixteen slots indexed by tile number, null where
// no farm is given, so a tile must lie between 0 and 15.
std::vector<std::shared_ptr<Building>> Farms(const std::vector<std::pair<int, int>>& tileAndLevel) {
    std::vector<std::shared_ptr<Building>> tiles(16);
    for (const auto& [tile, level] : tileAndLevel) {
        // The slot index and the building's own tile number are kept equal; a tile listed twice
        // would keep the later farm.
        tiles[static_cast<std::size_t>(tile)] = std::make_shared<Building>(6, tile);
        tiles[static_cast<std::size_t>(tile)]->Level(level);
    }
    return tiles;
}

// A farm above the asked level is not ruled out outright: tile 12 at level 6 wins the first row,
// yet tile 10 at level 6 loses the second to tile 11 at level 3. In the third row all farms are
// below 5, and level 4 on tile 11 is the highest. No farms gives no tile.
TEST(QuestHelperRulesTest, AnUpgradePointsAtTheHighestFarmAtTheLevelOrElseTheHighestBelow) {
    const struct {
        std::vector<std::pair<int, int>> farms;
        int level;
        std::optional<int> tile;
    } cases[] = {
        {{{10, 3}, {11, 4}, {12, 6}}, 5, 12},
        {{{10, 6}, {11, 3}}, 5, 11},
        {{{10, 2}, {11, 4}, {12, 3}}, 5, 11},
        {{}, 5, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(quest_helper::UpgradeTileOf(Farms(c.farms), 6, c.level), c.tile);
    // The lowest tile number wins whatever the levels are: tile 4 at level 9 comes before tile 12
    // at level 1.
    EXPECT_EQ(quest_helper::FirstTileOf(Farms({{12, 1}, {4, 9}}), 6), 4);
}

TEST(QuestHelperRulesTest, MapTargetsReadTheirLevelAndResource) {
    const struct {
        std::string type;
        // For "destroy" the guided level is the smaller of the two numbers: min(8, 12) = 8 and
        // min(8, 5) = 5.
        int next, level, guided;
    } levels[] = {{"destroy", 8, 12, 8}, {"destroy", 8, 5, 5}, {"gather", 8, 3, 3}};
    for (const auto& l : levels)
        EXPECT_EQ(quest_helper::MapGuideLevel(l.type, l.next, l.level), l.guided) << l.type;
    using R = quest_helper::MapResourceType;
    // Two names may share one target, as the forts do, and an unknown or empty name falls back to
    // food instead of failing.
    const std::pair<std::string, R> names[] = {
        {"wood", R::Wood},       {"food", R::Food},     {"fort", R::Fort},        {"monsterFort", R::Fort},
        {"monster", R::Monster}, {"silver", R::Silver}, {"unobtainium", R::Food}, {"", R::Food},
    };
    for (const auto& [what, type] : names) EXPECT_EQ(quest_helper::MapResourceOf(what), type) << what;
    EXPECT_EQ(quest_helper::BuildingEnumName(6), "FARM");
    EXPECT_EQ(quest_helper::BuildingEnumName(17), "HALL_OF_WAR");
    EXPECT_EQ(quest_helper::BuildingEnumName(40), "NONE");
}

// Calls through any of the ports land in one list in the order they were made. Tests read its last
// entry for what just happened, and its size to show that nothing did.
struct FakeCity : CityPort, CityViewPort, ItemAlliancePort, MapMonstersPort {
    // The guide aims one level above this, so the default of 0 leads to level 1.
    std::int32_t lastKilled = 0;
    std::int32_t LastKilledMonsterLevelHere() const override { return lastKilled; }
    // A reference to the static list: assigning to it replaces the list's contents for all its
    // readers, not just for this fake.
    std::vector<std::shared_ptr<Building>>& buildings = GameManager::buildingTiles;
    std::vector<std::string> calls;
    // Not owned; empty until a test adds its scene objects, with the index serving as the tile
    // number.
    std::vector<SceneObject*> tiles;
    std::vector<SceneObject*> CityTiles() const override { return tiles; }
    void HighlightTile(std::int32_t tileId, bool scale) override {
        calls.push_back("tile " + std::to_string(tileId) + (scale ? " scaled" : ""));
    }
    void FindEmptyTile(std::int32_t type) override {
        calls.push_back("free tile for " + std::to_string(type));
    }
    void HighlightAndCenterOnVeldtrek() override { calls.push_back("trail office"); }
    void LaunchJoinAllianceOrAllianceWindow() override { calls.push_back("alliance"); }
};

// Builds the scene in a fixed order: module, controller, two frames, then the interface. The
// helper can be looked up only after that last step, since it comes into being with the interface.
class QuestHelperTest : public testing::SceneTest {
  protected:
    QuestHelperTest() {
        BuildScene<QuestsModule>();
        controller = MakeController();
        Steps(2);
        SceneObject::Create("UIManager")->AddComponent<UIManager>();
        // The module builds the helper with the main scene's interface.
        helper = UIQuestHelperComponent::Find();
        // Leaves sixteen empty slots, so a test can write to a slot such as buildings[3] without
        // resizing the list.
        city.buildings = Farms({});
    }
    // The building list is static and would otherwise carry this test's buildings into the next
    // one.
    ~QuestHelperTest() override { GameManager::buildingTiles.clear(); }
    // Runs the guide for the requirement (of the quest `owner`); the guide state it ends in.
    std::string Guide(const std::string& json, std::int32_t owner = 0) {
        UIManager* manager = UIManager::Instance();
        // Clears the state left by the previous run, so an empty result means that this
        // requirement set no guide.
        manager->Guide("");
        QuestRequirements requirements(boost::json::parse(json));
        // The owner is set apart from the JSON; the "miscellaneous" requirement is decided by it.
        requirements.OwnerId = owner;
        Engine::Current().StartRoutine(helper->QuestGuideIE(std::move(requirements)), {});
        // The guide is a routine spread over frames, so its state is read only after it has had
        // two of them.
        Steps(2);
        return manager->GuideState();
    }
    FakeCity city;
    // The port registrations are declared after the fake because members are destroyed in reverse
    // order: each registration ends while the fake still exists.
    ScopedPort<CityPort> cityCalls{city};
    ScopedPort<CityViewPort> viewCalls{city};
    ScopedPort<ItemAlliancePort> allianceCalls{city};
    ScopedPort<MapMonstersPort> monsterLevels{city};
    GameManager* controller = nullptr;
    UIQuestHelperComponent* helper = nullptr;
};

TEST_F(QuestHelperTest, EachRequirementSetsItsGuideAndParameters) {
    ASSERT_NE(UIManager::Instance(), nullptr);
    UIManager& manager = *UIManager::Instance();
    ASSERT_NE(helper, nullptr) << "built with the interface and registered while it lives";
    // The same farms as the first row of the upgrade rule, so level 5 has to lead to tile 12 here
    // as well.
    city.buildings = Farms({{10, 3}, {11, 4}, {12, 6}});

    EXPECT_EQ(Guide(R"({"type":"upgrade","what":"farm","level":5})"), "Upgrade Guide New City");
    EXPECT_EQ(city.calls.back(), "tile 12 scaled");
    // An upgrade to level 1 is a build.
    EXPECT_EQ(Guide(R"({"type":"upgrade","what":"farm","level":1})"), "Build Guide New City");
    EXPECT_EQ(manager.BuildGuideBuildingName, "FARM");
    EXPECT_EQ(city.calls.back(), "free tile for 6");
    // Without barracks the guide builds them first.
    EXPECT_EQ(Guide(R"({"type":"train","what":"cavalry","level":2})"), "");
    EXPECT_EQ(city.calls.back(), "free tile for 10");
    // Type 10 is the barracks. With one on tile 3 the same requirement now reaches the training
    // guide instead of a free tile.
    city.buildings[3] = std::make_shared<Building>(10, 3);
    EXPECT_EQ(Guide(R"({"type":"train","what":"cavalry","level":2})"), "Train Troops Guide New City");
    EXPECT_EQ(manager.TrainGuideTroopTier, 2);
    EXPECT_EQ(manager.TrainGuideTroopType, "cavalry");

    EXPECT_EQ(Guide(R"({"type":"gather","what":"wood","level":4})"), "Map Guide NEW UI");
    EXPECT_EQ(manager.MapGuideResourceType, 2);
    EXPECT_EQ(manager.MapGuideReqLevel, 4);
    EXPECT_EQ(Guide(R"({"type":"lootCrate"})"), "Tavern Guide");
    // The next monster level is one above the last killed; a "destroy" asks no higher than its level.
    city.lastKilled = 7;
    // 7 was killed last, so the next level is 8, and min(8, 12) = 8.
    EXPECT_EQ(Guide(R"({"type":"destroy","what":"monster","level":12})"), "Map Guide NEW UI");
    EXPECT_EQ(manager.MapGuideReqLevel, 8);
    EXPECT_EQ(Guide(R"({"type":"destroy","what":"monster","level":5})"), "Map Guide NEW UI");
    EXPECT_EQ(manager.MapGuideReqLevel, 5);
    // The requirement says 30, yet the map level stays at 8, one above the last killed.
    EXPECT_EQ(Guide(R"({"type":"useStamina","level":30})"), "Map Guide NEW UI");
    EXPECT_EQ(manager.MapGuideReqLevel, 8);
    EXPECT_EQ(manager.MapGuideResourceType, 8);
    EXPECT_EQ(Guide(R"({"type":"reachLandmark"})"), "Veldtrek Building Guide");
    EXPECT_EQ(city.calls.back(), "trail office");

    // The secure account (quest 910) is no alliance matter; another quest opens the alliance, none
    // does nothing.
    const auto before = city.calls.size();
    Guide(R"({"type":"miscellaneous"})", 910);
    Guide(R"({"type":"miscellaneous"})", 0);
    // Counts the calls, because the last entry would still read "trail office" from the step
    // before. One comparison covers both owners, 910 and 0.
    EXPECT_EQ(city.calls.size(), before);
    Guide(R"({"type":"miscellaneous"})", 3);
    EXPECT_EQ(city.calls.back(), "alliance");
    EXPECT_EQ(Guide(R"({"type":"unknownKind"})"), "") << "nothing to guide to";
}

// The mine's tile is still highlighted through the city view; it is only the guide state that
// stays empty.
TEST_F(QuestHelperTest, TheGoldMinesUpgradeIsReportedAndShowsNothing) {
    ASSERT_NE(helper, nullptr);
    city.buildings[5] = std::make_shared<Building>(15, 5);
    city.buildings[5]->Level(3);
    EXPECT_EQ(Guide(R"({"type":"upgrade","what":"goldMine","level":4})"), "");
    EXPECT_EQ(city.calls.back(), "tile 5 scaled");
}

TEST_F(QuestHelperTest, TheOlderCityViewPulsesTheBuildingItHighlightsAndScrollsToIt) {
    ASSERT_NE(helper, nullptr);
    // A row of four tiles 400 apart in a view 400 wide, each with its highlight.
    SceneObject* view = SceneObject::Create("City Scroll");
    auto* scroll = view->AddComponent<WidgetScrollView>();
    // Scrolling is horizontal, so centring a tile moves the content along x only.
    scroll->movement = WidgetScrollView::Movement::Horizontal;
    scroll->viewWidth = 400;
    scroll->viewHeight = 400;
    SceneObject* content = SceneObject::Create("Content", view);
    scroll->content = Weak<SceneObject>(content);
    helper->scrollView = Weak<WidgetScrollView>(scroll);
    for (int i = 0; i < 4; ++i) {
        SceneObject* tileObject = SceneObject::Create("Tile " + std::to_string(i), content);
        // The tiles sit at x = 0, 400, 800 and 1200, one view width apart, so just one fills the
        // view at a time.
        WidgetTransform::Of(*tileObject).localPosition = {400.0f * static_cast<float>(i), 0, 0};
        tileObject->AddComponent<Widget>()->SetDimensions(400, 400);
        // The highlight is found by this name under its tile and starts inactive, so that a later
        // active state shows the helper switched it on.
        SceneObject::Create("Highlight", tileObject)->SetActive(false);
        city.tiles.push_back(tileObject);
    }
    // Barracks stand on tiles 1 and 3, with a college between them, to tell two searches apart:
    // GetBarracksTile takes the first, FindBuilding the last.
    city.buildings[1] = std::make_shared<Building>(10, 1);
    city.buildings[2] = std::make_shared<Building>(11, 2);
    city.buildings[3] = std::make_shared<Building>(10, 3);
    EXPECT_EQ(helper->GetBarracksTile(), city.tiles[1]);
    EXPECT_EQ(helper->GetCollegeTile(), city.tiles[2]);
    // Written straight into the helper, since no guide runs here to set it.
    helper->_requirements = QuestRequirements(boost::json::parse(R"({"type":"build","what":"farm"})"));
    EXPECT_TRUE(helper->IsRuralBuilding());
    EXPECT_FALSE(helper->IsUrbanBuilding());
    helper->_requirements = QuestRequirements(boost::json::parse(R"({"type":"build","what":"prisonCamp"})"));
    EXPECT_TRUE(helper->IsUrbanBuilding());

    // The last barracks: the view centres on it and its building pulses, once at a time.
    ASSERT_TRUE(helper->FindBuilding(10));
    EXPECT_EQ(helper->GetActiveTile(), city.tiles[3]);
    // Tile 3 starts at x = 1200, so the content has to move by -1200 to bring it to 0.
    EXPECT_FLOAT_EQ(WidgetTransform::WorldPosition(*city.tiles[3]).x, 0) << "centred in the view";
    SceneObject* highlight = city.tiles[3]->Find("Highlight");
    EXPECT_TRUE(highlight->ActiveSelf());
    // False while a pulse runs, which keeps a second one from starting on top of it.
    EXPECT_FALSE(helper->canAnimateTile);
    Steps(10);  // a second: the pulse has begun after its half-second wait
    EXPECT_GT(WidgetTransform::Of(*city.tiles[3]).localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*highlight).localScale.x, 1.0f) << "the highlight bounced in";
    // Ten steps make a second, so 27 steps in all bring the scene to 2.7 s.
    Steps(17);  // past the pulse's four swings and the highlight's shrinking
    EXPECT_TRUE(helper->canAnimateTile);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*city.tiles[3]).localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*highlight).localScale.x, 0.0f);

    // A tile by number, without the pulse: its highlight goes after five seconds.
    helper->HighLightTile(1);
    SceneObject* second = city.tiles[1]->Find("Highlight");
    EXPECT_EQ(helper->GetActiveTile(), city.tiles[1]);
    Steps(3);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*second).localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*city.tiles[1]).localScale.x, 1.0f) << "no pulse";
    // 3 + 45 = 48 steps, or 4.8 s, just short of the five seconds.
    Steps(45);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*second).localScale.x, 1.0f) << "still shown at 4.8 s";
    // 58 steps, or 5.8 s, which leaves time for the shrinking after the fifth second.
    Steps(10);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*second).localScale.x, 0.0f);
    // The timed end is checked by the scale reaching 0, the explicit hide by the object becoming
    // inactive.
    helper->HideCurrentHighlight();
    EXPECT_FALSE(second->ActiveSelf());
    // Only tiles 0 to 3 exist in the view. A number past them must clear the active tile, not
    // leave tile 1 in place.
    helper->HighLightTile(9);
    EXPECT_EQ(helper->GetActiveTile(), nullptr) << "no such tile";
}

}  // namespace
}  // namespace bluegray
