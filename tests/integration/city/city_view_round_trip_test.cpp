// One construction through the running game and the city view against the local game server:
// the fixture city on the tiles, the request body, the timer in its builder slot, the tile under
// construction, the finish push, the completion toast and the freed slot; then an instant build
// refused on an empty tile, which leaves the tile empty.
#include "city/agents/pathfinding_agent_builder.hpp"
#include "city/construction/building_requests.hpp"
#include "city/construction/construction_operations.hpp"
#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/view/city_agents.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

class CityViewRoundTripTest : public GameRootTest {
  protected:
    CityViewRoundTripTest() {
        // The city animates: its walking figures run through the whole round trip.
        Settings::Instance().SetString("cityAnimationsEnabled", "True");
        MakeRoot();
        root->Start();
    }

    UICityTileComponent* Tile(std::int32_t n) const {
        CityView* view = CityView::Current();
        return view != nullptr ? view->GetCityTileScript(n) : nullptr;
    }
    // The texts of the toasts waiting or on screen.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return texts;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_description) texts.push_back(item->_description->text);
        }
        return texts;
    }
    bool ToastSays(const std::string& text) const {
        const auto texts = Toasts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// The fixture city: castle 8 on tile 0, walls 5 on tile 1, a storehouse going to level 7 in builder
// slot 1 on tile 3, the rural tiles from 30 on empty. The server's timers finish as its clock moves.
TEST_F(CityViewRoundTripTest, AConstructionFromTheRequestToTheFinishPush) {
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded && Tile(0) != nullptr; }));
    EXPECT_EQ(Tile(0)->_buildingLevel->text, "8");
    EXPECT_EQ(Tile(1)->_buildingLevel->text, "5");
    EXPECT_FALSE(Tile(3)->TileIsEmpty) << "the storehouse under construction";
    EXPECT_TRUE(Tile(30)->TileIsEmpty);
    EXPECT_EQ(GameManager::cityTiles.size(), 53u);
    // One builder slot: its figure goes to the storehouse under construction; four commanders walk.
    CityAgents* agents = CityView::Current()->Object().GetComponent<CityAgents>();
    ASSERT_NE(agents, nullptr);
    ASSERT_TRUE(Pump([&] { return agents->BuilderAgents().size() == 1; }));
    EXPECT_EQ(agents->BuilderAgents()[0]->BuildingOnTileId, 3);
    EXPECT_EQ(agents->GetCommanderAgents().size(), 4u);

    // The storehouse's timer finishes: the slot is free again.
    dev.AdvanceClock(5400);
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_buildingTimers[1] == nullptr; }));
    EXPECT_EQ(Tile(3)->_buildingLevel->text, "7");

    // A tap on the empty tile 30 makes it the tile of the construction.
    Tile(30)->GetButton()->GetComponent<Button>()->Press();
    EXPECT_EQ(GameManager::activeTileId, 30);
    ConstructionOperations::CreateBuilding(BuildingsTypes::FARM);
    ASSERT_TRUE(Pump([&] { return dev.Requests(BuildingRequests::StartUpgradeRoute).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(BuildingRequests::StartUpgradeRoute)[0]),
              R"({"tile_id":30,"type_id":6,"slot":1})");
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_buildingTimers[1] != nullptr; }));
    EXPECT_EQ(Game::Instance().m_buildingTimers[1]->m_TileId, 30);
    EXPECT_FALSE(Tile(30)->TileIsEmpty) << "under construction";

    dev.AdvanceClock(60);
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_buildingTimers[1] == nullptr; }));
    EXPECT_EQ(Tile(30)->_buildingLevel->text, "1");
    EXPECT_EQ(GameBuildings::Of().GetFreeBuilder(), 1);
    // The building's name, the level word and the level, in the texts of the loaded language.
    const std::string completed =
        BuildingFactory::make(BuildingsTypes::FARM, 30)->Name() + " " + texts::Term("Level") + " 1";
    EXPECT_TRUE(Pump([&] { return ToastSays(completed); }))
        << completed << " is not among: " << ::testing::PrintToString(Toasts());

    // An instant build on tile 31 refused: the tile is empty again.
    dev.Reply(BuildingRequests::InstantBuildRoute, JsonObject{{"code", 500}});
    GameManager::activeTileId = 31;
    ConstructionOperations::InstantBuild(BuildingsTypes::FARM);
    ASSERT_TRUE(Pump([&] { return dev.Requests(BuildingRequests::InstantBuildRoute).size() == 1; }));
    ASSERT_TRUE(
        Pump([&] { return Tile(31)->TileIsEmpty && GameBuildings::Of().GetBuilding(31) == nullptr; }));
}

}  // namespace
}  // namespace bluegray::integration
