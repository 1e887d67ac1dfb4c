// The city's building requests against the local game server, in the running game: the bodies the
// server receives (keys in order), and what an accepted and a refused reply leave in the model.
#include "city/construction/building_requests.hpp"
#include "city/construction/construction_operations.hpp"
#include "city/model/game_buildings.hpp"
#include "core/game/game_manager.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

class CityRequestsTest : public GameRootTest {
  protected:
    CityRequestsTest() {
        MakeRoot();
        root->Start();
    }

    bool Sent(const char* route, std::size_t count) {
        return Pump([&] { return dev.Requests(route).size() >= count; });
    }
    // Lets replies on their way arrive and be handled.
    void Settle() { PumpFor(*engine, 500ms); }
    std::shared_ptr<Building> On(std::int32_t tile) const { return GameBuildings::Of().GetBuilding(tile); }
};

// The fixture city: castle 8 on tile 0, walls 5 on tile 1, watchtower 2 on tile 7, the rural tiles
// from 30 on empty, a storehouse going to level 7 in builder slot 1.
TEST_F(CityRequestsTest, TheBuildingRequestsCarryTheirBodiesAndTheRepliesReachTheModel) {
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));

    // A farm on an empty rural tile once the builder is free: the server finishes the storehouse.
    ASSERT_NE(Game::Instance().m_buildingTimers[1], nullptr);
    dev.AdvanceClock(5400);
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_buildingTimers[1] == nullptr; }));
    GameManager::activeTileId = 30;
    ConstructionOperations::CreateBuilding(6);
    ASSERT_TRUE(Sent(BuildingRequests::StartUpgradeRoute, 1));
    EXPECT_EQ(boost::json::serialize(dev.Requests(BuildingRequests::StartUpgradeRoute)[0]),
              R"({"tile_id":30,"type_id":6,"slot":1})");
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_buildingTimers[1] != nullptr; }));
    EXPECT_EQ(Game::Instance().m_buildingTimers[1]->m_TileId, 30);
    EXPECT_EQ(GameManager::buildingTiles[30]->Type(), 6);

    // The walls from 5 to 6 at once: 360 s, so not free.
    GameManager::activeTileId = 1;
    ConstructionOperations::InstantBuild(2);
    ASSERT_TRUE(Sent(BuildingRequests::InstantBuildRoute, 1));
    EXPECT_EQ(boost::json::serialize(dev.Requests(BuildingRequests::InstantBuildRoute)[0]),
              R"({"tile_id":1,"type_id":2,"level":6,"realTime":360})");
    Settle();
    EXPECT_EQ(On(1)->Level(), 6) << "accepted: the level stays";

    // A refused instant build on an empty tile leaves it empty.
    dev.Reply(BuildingRequests::InstantBuildRoute, JsonObject{{"code", 500}});
    GameManager::activeTileId = 31;
    ConstructionOperations::InstantBuild(6);
    ASSERT_TRUE(Sent(BuildingRequests::InstantBuildRoute, 2));
    EXPECT_EQ(boost::json::serialize(dev.Requests(BuildingRequests::InstantBuildRoute)[1]),
              R"({"tile_id":31,"type_id":6,"level":1,"realTime":60,"isFree":1})");
    ASSERT_TRUE(Pump([&] { return On(31) == nullptr; }));
    EXPECT_EQ(GameManager::buildingTiles[31], nullptr);

    // The watchtower: refused once with 500, then demolished.
    dev.Reply(BuildingRequests::InstantDemolishRoute, JsonObject{{"code", 500}});
    GameManager::activeTileId = 7;
    ConstructionOperations::InstantDemolish();
    ASSERT_TRUE(Sent(BuildingRequests::InstantDemolishRoute, 1));
    EXPECT_EQ(boost::json::serialize(dev.Requests(BuildingRequests::InstantDemolishRoute)[0]),
              R"({"tileId":7})");
    Settle();
    EXPECT_NE(On(7), nullptr) << "refused: the watchtower stays";
    ConstructionOperations::InstantDemolish();
    ASSERT_TRUE(Pump([&] { return On(7) == nullptr; }));
    EXPECT_FALSE(Game::Instance().hasWatchtowerBuilding);

    // A castle skin the player owns, and the return to the default look.
    std::vector<bool> outcomes;
    ConstructionOperations::UseCastleSkin(std::string("1025"), [&](bool ok) { outcomes.push_back(ok); });
    ConstructionOperations::UseCastleSkin(std::nullopt, [&](bool ok) { outcomes.push_back(ok); });
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 2; }));
    const JsonArray skins = dev.Requests(BuildingRequests::UseSkinRoute);
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(boost::json::serialize(skins[0]), R"({"itemId":"1025"})");
    EXPECT_EQ(boost::json::serialize(skins[1]), "{}");
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace bluegray::integration
