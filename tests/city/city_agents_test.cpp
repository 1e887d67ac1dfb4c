// The city's walking figures on the built city view: the path graph reaches every tile's build
// point, the figures spawn by builder slots and timers, a refit adds or removes one builder, the
// figures' questions are answered from the city view, their draw sorting finds the city's
// footprints, and an upgrade sends the idle builders and stands its scaffolding.
#include "city/view/city_agents.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "city/agents/agent_draw_sorting.hpp"
#include "city/agents/city_agent_templates.hpp"
#include "city/agents/pathfinding_agent_builder.hpp"
#include "city/agents/pathfinding_agent_commander.hpp"
#include "city/agents/pathfinding_node.hpp"
#include "city/agents/pathfinding_system.hpp"
#include "city/city_fixture.hpp"
#include "city/construction/building_requests.hpp"
#include "city/construction/city_display.hpp"
#include "city/construction/construction_operations.hpp"
#include "city/model/buildings.hpp"
#include "city/model/game_buildings.hpp"
#include "city/view/city_view.hpp"
#include "city/view/city_view_builder.hpp"
#include "city/view/scaffolding.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "model/config/queue_timer.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

class CityAgentsTest : public testing::CityTest {
  protected:
    CityAgentsTest() {
        ZOLT_Utils::SharedRandom().seed(7);
        view = city_view_builder::Build(nullptr);
        GameManager::cityTiles.assign(view->CityTiles.begin(), view->CityTiles.end());
        agents = view->Object().GetComponent<CityAgents>();
    }
    ~CityAgentsTest() override {
        Game::Instance().m_buildingTimers.clear();
        DestroyImmediate(&view->Object());
        GameManager::cityTiles.clear();
    }
    void RunTimer(std::int32_t slot, std::int32_t tile) {
        Game::Instance().m_buildingTimers[slot] = std::make_shared<UpgradeBuildingTimer>(
            boost::json::parse(R"({"tile_id": )" + std::to_string(tile) +
                               R"(, "type_id": 10, "level": 2, "time_left": 500})"),
            slot);
    }
    std::vector<int> BuilderTiles() const {
        std::vector<int> tiles;
        for (const auto& builder : agents->BuilderAgents())
            tiles.push_back(builder.Get() ? builder->BuildingOnTileId : -99);
        return tiles;
    }

    CityView* view = nullptr;
    CityAgents* agents = nullptr;
};

TEST_F(CityAgentsTest, ThePathGraphLinksEveryTilesBuildPoint) {
    ASSERT_NE(agents, nullptr);
    EXPECT_EQ(AgentCityView::Current(), agents);
    PathfindingSystem* graph = agents->GetPathfindingSystem();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->pathfindingNodes.size(),
              static_cast<std::size_t>(CityAgents::GridColumns * CityAgents::GridRows));
    const RectTransform* castle = agents->GetTransformFromCornerObject(0);
    ASSERT_NE(castle, nullptr);
    PathfindingNode* from = graph->FindClosestNode(castle->position(), true);
    ASSERT_NE(from, nullptr);
    for (int tile : {1, 2, 24, 25, 52}) {
        const RectTransform* corners = agents->GetTransformFromCornerObject(tile);
        ASSERT_NE(corners, nullptr) << tile;
        PathfindingNode* to = graph->FindClosestNode(corners->position(), true);
        ASSERT_NE(to, nullptr) << tile;
        EXPECT_TRUE(to->CanBuildFrom);
        const auto path = graph->AStar(from, to);
        ASSERT_TRUE(path.has_value()) << tile;
        EXPECT_EQ(path->back(), to);
    }
    EXPECT_TRUE(agents->IsCityTile(*view->GetCityTileObject(7)));
    EXPECT_FALSE(agents->IsCityTile(view->Object()));
    EXPECT_TRUE(agents->GetCornerScreenPointPositions(3).has_value());
    EXPECT_FALSE(agents->GetCornerScreenPointPositions(53).has_value());
}

TEST_F(CityAgentsTest, FiguresSpawnByBuilderSlotsAndTheirTimers) {
    neighbours.perks.insert("secondBuilder");
    RunTimer(2, 7);  // only slot 2 builds: its tile is the first of the list
    agents->SpawnAgents();
    EXPECT_EQ(BuilderTiles(), (std::vector<int>{7, -1}));
    EXPECT_EQ(view->BuilderAgents.size(), 2u);
    const PathfindingNode* near = agents->GetPathfindingSystem()->FindClosestNode(
        agents->GetTransformFromCornerObject(7)->position(), true);
    const auto& first = *agents->BuilderAgents()[0];
    EXPECT_EQ(first.Object().GetComponent<RectTransform>()->position(), near->Position())
        << "the builder of a running construction starts at its tile's build point";

    const auto commanders = agents->GetCommanderAgents();
    ASSERT_EQ(commanders.size(), 4u);
    EXPECT_EQ(commanders[0]->CommanderAgentType, "commander_1");
    EXPECT_EQ(commanders[3]->CommanderAgentType, "commander_4");
    Steps(3);
    EXPECT_EQ(agents->GetCommanderAgents().size(), 4u) << "the figures run";
}

TEST_F(CityAgentsTest, AFigureIsAsLargeOnTheCityAsItsTemplateSays) {
    agents->SpawnAgents();
    std::vector<const PathfindingAgent*> figures{agents->BuilderAgents()[0].Get()};
    for (const PathfindingAgentCommander* commander : agents->GetCommanderAgents())
        figures.push_back(commander);
    for (const PathfindingAgent* figure : figures) {
        const auto corners = figure->Object().GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(corners[2].x - corners[0].x, CityAgentTemplates::FigureSize.x, 1e-3)
            << figure->Object().Name();
        EXPECT_NEAR(corners[2].y - corners[0].y, CityAgentTemplates::FigureSize.y, 1e-3)
            << figure->Object().Name();
    }
}

TEST_F(CityAgentsTest, ARefitAddsOrRemovesOneBuilderAndGivesEachItsSlotsTile) {
    agents->SpawnAgents();
    EXPECT_EQ(BuilderTiles(), (std::vector<int>{-1}));

    neighbours.perks.insert("secondBuilder");
    RunTimer(1, 4);
    agents->RefitBuilders();
    EXPECT_EQ(BuilderTiles(), (std::vector<int>{4, -1})) << "gaining the slot adds exactly one builder";
    agents->RefitBuilders();
    EXPECT_EQ(agents->BuilderAgents().size(), 2u);

    neighbours.perks.erase("secondBuilder");
    agents->RefitBuilders();
    Steps(1);
    EXPECT_EQ(BuilderTiles(), (std::vector<int>{4})) << "losing it removes the last one";
    EXPECT_EQ(view->BuilderAgents.size(), 1u);
}

TEST_F(CityAgentsTest, TheCityViewsRequestsReachTheFigures) {
    view->SpawnAgentsRequested.Invoke();
    EXPECT_EQ(agents->BuilderAgents().size(), 1u);
    EXPECT_EQ(agents->GetCommanderAgents().size(), 4u);
    neighbours.perks.insert("secondBuilder");
    view->RefitBuildersRequested.Invoke();
    EXPECT_EQ(agents->BuilderAgents().size(), 2u);
}

TEST_F(CityAgentsTest, AScaffoldingStandsWhileTheTilesConstructionRunsAndARefreshStandsItAgain) {
    auto* manager = view->Object().GetComponentInChildren<ScaffoldingManager>();
    ASSERT_NE(manager, nullptr);
    RunTimer(1, 4);
    city_display::SetScaffolding(4);
    ASSERT_EQ(manager->Scaffoldings().size(), 1u);
    EXPECT_EQ(manager->Scaffoldings()[0]->Object().Parent(), view->GetCityTileObject(4));
    Steps(30);
    EXPECT_EQ(manager->Scaffoldings().size(), 1u) << "it keeps building while the timer runs";

    Game::Instance().GameLoaded = true;
    view->SetScaffoldings();
    Steps(2);
    ASSERT_EQ(manager->Scaffoldings().size(), 1u) << "cleared and stood again";
    EXPECT_NE(manager->Scaffoldings()[0]->CurrentAnimation(), ScaffoldingAnimationType::Deploy);

    Game::Instance().m_buildingTimers.clear();
    Steps(40);
    EXPECT_TRUE(manager->Scaffoldings().empty()) << "taken down once the construction is over";
    Game::Instance().GameLoaded = false;
}

TEST_F(CityAgentsTest, TheDrawSortingFindsTheFootprintsOfTheBuiltCity) {
    Game::Instance().m_Requirements =
        testing::RequirementsOf(R"({"1": {"levels": {"8": {}}}, "2": {"levels": {"5": {}}}})");
    for (const auto& [type, tile] :
         {std::pair{BuildingsTypes::CASTLE, 0}, std::pair{BuildingsTypes::WALLS, 1}}) {
        auto building = BuildingFactory::make(type, tile);
        building->Level(type == BuildingsTypes::CASTLE ? 8 : 5);
        view->GetCityTileScript(tile)->SetBuildingTile(building, tile, true, false);
    }
    Game::Instance().GameLoaded = true;
    agents->SpawnAgents();
    Steps(2);

    const auto& footprints = AgentDrawSorting::buildings;
    ASSERT_EQ(footprints.size(), static_cast<std::size_t>(CityView::TileCount))
        << "every tile, urban then rural";
    const auto holder = [&](std::size_t i) {
        const RectTransform* rect = footprints[i].Get();
        return rect != nullptr ? rect->Object().Parent()->Name() + "/" + rect->Object().Name()
                               : std::string("none");
    };
    EXPECT_EQ(holder(0), "Tile 0 - 1/Fort Corners") << "the castle's own footprint";
    EXPECT_EQ(holder(1), "Tile 1 - 2/Wall Corners") << "the walls' own footprint";
    EXPECT_EQ(holder(2), "Tile 2/Normal Corners");
    EXPECT_EQ(holder(25), "Tile 25/Normal Corners") << "the first rural tile after the urban ones";

    // Each figure that walks is drawn among the parts of the tile whose footprint is nearest.
    std::vector<std::pair<const PathfindingAgent*, Vector3>> figures;
    for (const auto& builder : agents->BuilderAgents())
        figures.emplace_back(builder.Get(), builder->Position());
    for (const PathfindingAgentCommander* commander : agents->GetCommanderAgents())
        figures.emplace_back(commander, commander->Position());
    Steps(20);
    int walked = 0;
    for (const auto& [figure, from] : figures) {
        if (Distance(figure->Position(), from) < 0.0001f) continue;  // standing idle
        ++walked;
        const SceneObject* parent = figure->Object().Parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_TRUE(agents->IsCityTile(*parent)) << parent->Path();
    }
    EXPECT_GT(walked, 0);
    Game::Instance().GameLoaded = false;
}

// An upgrade accepted while the city animates: which builders go to the upgraded tile (tile 5) by
// the first builder's tile, and the scaffolding the tile gets either way.
struct UpgradeCase {
    const char* what;
    bool secondBuilder;
    std::int32_t slotOneTile;  // the tile of a construction running in slot 1, -1 for none
    std::vector<int> before;   // each builder's tile as the upgrade starts
    std::vector<int> after;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.what;
}

class UpgradeSendsBuildersTest : public CityAgentsTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeSendsBuildersTest, IdleBuildersGoAsTheFirstAllowsAndTheTileGetsOneScaffolding) {
    const UpgradeCase& c = GetParam();
    constexpr std::int32_t kTile = 5;
    neighbours.animations = true;
    if (c.secondBuilder) neighbours.perks.insert("secondBuilder");
    if (c.slotOneTile >= 0) RunTimer(1, c.slotOneTile);
    auto farm = BuildingFactory::make(BuildingsTypes::FARM, kTile);
    farm->Level(1);
    GameBuildings::Of().AddBuilding(farm);
    GameManager::buildingTiles[kTile] = farm;
    agents->SpawnAgents();
    ASSERT_EQ(agents->BuilderAgents().size(), c.before.size());
    std::vector<Vector3> positions;
    for (std::size_t i = 0; i < c.before.size(); ++i) {
        agents->BuilderAgents()[i]->BuildingOnTileId = c.before[i];
        positions.push_back(agents->BuilderAgents()[i]->Object().GetComponent<RectTransform>()->position());
    }

    GameManager::activeTileId = kTile;
    ConstructionOperations::CreateBuilding(BuildingsTypes::FARM);
    const std::int32_t slot = c.slotOneTile >= 0 ? 2 : 1;
    Answer(
        BuildingRequests::StartUpgradeRoute,
        R"({"code": 200, "msg": {"upgradeTimer": {"tile_id": 5, "type_id": 6, "level": 2, "time_left": 600}}})");
    ASSERT_NE(Game::Instance().m_buildingTimers[slot], nullptr) << c.what;

    EXPECT_EQ(BuilderTiles(), c.after) << c.what;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 now = agents->BuilderAgents()[i]->Object().GetComponent<RectTransform>()->position();
        EXPECT_LT(Distance(now, positions[i]), 0.02f)
            << c.what << ": builder " << i << " walks on from where it was";
    }
    auto* manager = view->Object().GetComponentInChildren<ScaffoldingManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Scaffoldings().size(), 1u) << c.what;
    EXPECT_EQ(manager->Scaffoldings()[0]->Object().Parent(), view->GetCityTileObject(kTile)) << c.what;
    GameManager::activeTileId = -1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeSendsBuildersTest,
    ::testing::Values(UpgradeCase{"one idle builder goes", false, -1, {-1}, {5}},
                      UpgradeCase{"of two idle builders the first goes alone", true, -1, {-1, -1}, {5, -1}},
                      UpgradeCase{
                          "the first busy elsewhere: the idle one after it goes", true, 4, {4, -1}, {4, 5}},
                      UpgradeCase{"the first still on this tile: none goes", true, 4, {5, -1}, {5, -1}},
                      UpgradeCase{"no builder idle: none goes", false, -1, {3}, {3}}));

}  // namespace
}  // namespace bluegray
