// The construction actions from the tap to the updated model: a construction through a free
// builder slot, an instant build applied before the reply and undone when it is refused, a
// demolition that only an accepted reply carries out, and the castle skin request.
#include "city/construction/construction_operations.hpp"

#include <gtest/gtest.h>

#include "city/city_fixture.hpp"
#include "city/construction/building_requests.hpp"
#include "city/model/buildings.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/instant_build_costs.hpp"
#include "items/use/item_requests.hpp"

namespace bluegray {
namespace {

// A castle of 10 levels; farms that take 200 s to level 5 and 301 s to level 6; barracks of 100
// troops a level that take 1000 s; an embassy and a watchtower that can be demolished; a level of
// the walls without a construction time.
const char* kBuildings = R"({
  "1": {"levels": {"1": {}, "2": {}, "3": {}, "4": {}, "5": {}, "6": {"time": 30}, "7": {}, "8": {}, "9": {}, "10": {}}},
  "6": {"levels": {"1": {"time": 60}, "5": {"time": 200}, "6": {"time": 301}, "7": {"time": 600}, "8": {"time": 601}}},
  "10": {"levels": {"1": {"time": 1000, "capacity": 100}, "2": {"time": 1000, "capacity": 200}}},
  "13": {"canDemolish": true, "levels": {"1": {"time": 10}}},
  "16": {"canDemolish": true, "levels": {"1": {"time": 10}}},
  "2": {"levels": {"3": {}}}
})";

// Each test starts from the building table above and a two-step price table, both written into the
// Game singleton. The operations under test take their tile from the global
// GameManager::activeTileId, so a test sets it before the call; results are then read from the
// recorded requests, the model, the toasts and the calls noted in neighbours.
class ConstructionOperationsTest : public testing::CityTest {
  protected:
    ConstructionOperationsTest() {
        Game::Instance().m_Requirements = testing::RequirementsOf(kBuildings);
        Game::Instance().m_InstantBuildCosts = std::make_shared<InstantBuildCosts>(
            boost::json::parse(R"([{"time": 300, "amount": 5}, {"time": 3600, "amount": 40}])"));
    }
    // Only the newest request on the route is looked at, so a loop that repeats an action compares
    // its latest body. With nothing sent it returns an empty node, which makes the comparison fail
    // instead of calling back() on an empty list.
    JsonNode LastBody(const std::string& route) const {
        const auto sent = Sent(route);
        return sent.empty() ? JsonNode() : sent.back().body;
    }
};

TEST_F(ConstructionOperationsTest, AConstructionNeedsAFreeBuilderSlot) {
    GameManager::activeTileId = 7;
    // Slot 1 is taken by a farm on tile 3, and slot 2 exists but holds null, which counts as free.
    // The only slot left is therefore the one that needs the perk.
    Game::Instance().m_buildingTimers[1] = std::make_shared<UpgradeBuildingTimer>(
        boost::json::parse(R"({"tile_id": 3, "type_id": 6, "level": 2, "time_left": 50})"), 1);
    Game::Instance().m_buildingTimers[2] = nullptr;
    ConstructionOperations::CreateBuilding(BuildingsTypes::FARM);
    // The steps come before the check so that a request sent a little late would still be seen.
    Steps(2);
    EXPECT_TRUE(Sent(BuildingRequests::StartUpgradeRoute).empty()) << "slot 2 without the perk";

    // The same call on the same tile now goes through. The perk is the only difference, so it
    // alone decides whether slot 2 may be used.
    neighbours.perks.insert("secondBuilder");
    ConstructionOperations::CreateBuilding(BuildingsTypes::FARM);
    EXPECT_EQ(LastBody(BuildingRequests::StartUpgradeRoute),
              boost::json::parse(R"({"tile_id": 7, "type_id": 6, "slot": 2})"));
    // The reply's timer carries no slot number. The index 2 expected below has to come from the
    // slot that was asked for.
    Answer(
        BuildingRequests::StartUpgradeRoute,
        R"({"code": 200, "msg": {"upgradeTimer": {"tile_id": 7, "type_id": 6, "level": 1, "time_left": 60}}})");
    const auto timer = Game::Instance().m_buildingTimers[2];
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->m_Index, 2);
    EXPECT_EQ(GameManager::currentlyBuildingTileId, (std::vector<std::int32_t>{7}));
    ASSERT_NE(GameManager::buildingTiles[7], nullptr);
    // The tile shows level 1 as soon as the timer starts, while the startBuild event below names
    // level 0, the level the construction started from.
    EXPECT_EQ(GameManager::buildingTiles[7]->Level(), 1);
    EXPECT_TRUE(neighbours.Has("value startUpgrade"));
    EXPECT_TRUE(neighbours.Has("startBuild farm Level 0"));
    EXPECT_TRUE(neighbours.Has("displayTimer upgrade2"));
}

TEST_F(ConstructionOperationsTest, ARefusedConstructionChangesNothingButItsMetric) {
    GameManager::activeTileId = 4;
    ConstructionOperations::CreateBuilding(BuildingsTypes::STOREHOUSE);
    Answer(BuildingRequests::StartUpgradeRoute, R"({"code": 500})");
    // Neither the builder slot nor the storehouse flag may be touched before acceptance; otherwise
    // a refusal would leave a slot occupied with no construction running.
    EXPECT_EQ(Game::Instance().m_buildingTimers[1], nullptr);
    EXPECT_FALSE(Game::Instance().hasStorehouseBuilding);
    // startBuild is recorded whatever the answer, whereas the startUpgrade value is counted only
    // once the server accepts.
    EXPECT_TRUE(neighbours.Has("startBuild storehouse Level 0"));
    EXPECT_FALSE(neighbours.Has("value startUpgrade"));
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ConstructionOperationsTest, AnAcceptedConstructionWithoutATimerStillSetsTheFlag) {
    GameManager::activeTileId = 4;
    ConstructionOperations::CreateBuilding(BuildingsTypes::STOREHOUSE);
    // Code 200 with no upgradeTimer in msg is still an acceptance: the flag follows the code, and
    // a missing timer just leaves slot 1 empty.
    Answer(BuildingRequests::StartUpgradeRoute, R"({"code": 200, "msg": {}})");
    EXPECT_TRUE(Game::Instance().hasStorehouseBuilding);
    EXPECT_EQ(Game::Instance().m_buildingTimers[1], nullptr);
}

// The body carries the level being built, one above the placed one, and its time. Without VIP, 200
// s is free and 301 s is not. With 10 VIP minutes the limit is 10 * 60 = 600 s inclusive, so 600
// is free and 601 is not. A build that is not free leaves isFree out instead of sending 0.
TEST_F(ConstructionOperationsTest, InstantBuildBodiesByTheFreeLimit) {
    struct Case {
        std::int32_t level;  // of the farm on the tile
        std::optional<std::int32_t> vip;
        const char* body;
    };
    for (const Case& c :
         {Case{4, std::nullopt, R"({"tile_id": 9, "type_id": 6, "level": 5, "realTime": 200, "isFree": 1})"},
          Case{5, std::nullopt, R"({"tile_id": 9, "type_id": 6, "level": 6, "realTime": 301})"},
          Case{6, 10, R"({"tile_id": 9, "type_id": 6, "level": 7, "realTime": 600, "isFree": 1})"},
          Case{7, 10, R"({"tile_id": 9, "type_id": 6, "level": 8, "realTime": 601})"}}) {
        // Placing the farm anew gives each case its own starting level, whatever the previous
        // round left on tile 9.
        Place(BuildingsTypes::FARM, 9, c.level);
        neighbours.vipMinutes = c.vip;
        GameManager::activeTileId = 9;
        ConstructionOperations::InstantBuild(BuildingsTypes::FARM);
        EXPECT_EQ(LastBody(BuildingRequests::InstantBuildRoute), boost::json::parse(c.body)) << c.level;
        // Answering here finishes this round's request before the next case starts another on the
        // same route.
        Answer(BuildingRequests::InstantBuildRoute, R"({"code": 200, "msg": {"building": {}}})");
    }
}

TEST_F(ConstructionOperationsTest, AnAcceptedInstantBuildStaysAndIsAnnounced) {
    Place(BuildingsTypes::FARM, 9, 4);
    GameManager::activeTileId = 9;
    ConstructionOperations::InstantBuild(BuildingsTypes::FARM);
    EXPECT_EQ(GameManager::buildingTiles[9]->Level(), 5) << "applied before the reply";
    // The event is already recorded before the reply, unlike the instantBuild value and the toast
    // checked after it.
    EXPECT_TRUE(neighbours.Has("instantBuild farm Level 5 5"));
    Answer(BuildingRequests::InstantBuildRoute, R"({"code": 200, "msg": {"building": {"level": 5}}})");
    EXPECT_EQ(GameBuildings::Of().GetBuilding(9)->Level(), 5);
    EXPECT_EQ(Game::Instance().m_BuildingsMaxLevel.at(BuildingsTypes::FARM), 5);
    EXPECT_TRUE(neighbours.Has("value instantBuild"));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"BuildingCompleted | FarmBuildingName Level 5"});
}

// The castle reaching the black market's level asks for its offers in the background; another
// building reaching that level does not.
TEST_F(ConstructionOperationsTest, TheCastleReachingLevelSixAsksForBlackMarketOffers) {
    // The farm goes from 5 to 6, the same step the castle takes below, so only the kind of
    // building can explain the different outcome.
    Place(BuildingsTypes::FARM, 9, 5);
    GameManager::activeTileId = 9;
    ConstructionOperations::InstantBuild(BuildingsTypes::FARM);
    Answer(BuildingRequests::InstantBuildRoute, R"({"code": 200, "msg": {"building": {"level": 6}}})");
    EXPECT_TRUE(Sent(item_requests::kBlackMarketInit).empty()) << "a farm";
    // Tile 0 is a valid tile; only numbers below zero mean that none is chosen.
    Place(BuildingsTypes::CASTLE, 0, 5);
    GameManager::activeTileId = 0;
    ConstructionOperations::InstantBuild(BuildingsTypes::CASTLE);
    Answer(BuildingRequests::InstantBuildRoute, R"({"code": 200, "msg": {"building": {"level": 6}}})");
    const auto sent = Sent(item_requests::kBlackMarketInit);
    ASSERT_EQ(sent.size(), 1u);
    // The request has no parameters, and its body is an empty object, not null.
    EXPECT_EQ(sent.front().body, JsonNode(boost::json::object()));
}

// A refusal on a built tile returns the building to its level, and with it what the level gave:
// the barracks' training capacity and the highest level of its kind.
TEST_F(ConstructionOperationsTest, ARefusedInstantUpgradeReturnsToThePreviousLevel) {
    Place(BuildingsTypes::BARRACKS, 12, 1);
    ASSERT_EQ(Game::Instance().m_TrainCapacity, 100u);
    GameManager::activeTileId = 12;
    ConstructionOperations::InstantBuild(BuildingsTypes::BARRACKS);
    // The capacity of level 2 replaces that of level 1: 200, not 100 + 200 = 300. The undo
    // therefore has to restore 100 and not merely leave the sum alone.
    EXPECT_EQ(Game::Instance().m_TrainCapacity, 200u);
    // The undo must use the tile remembered at the tap. Reading activeTileId again when the reply
    // comes would put the barracks on tile 30 and leave tile 12 at level 2.
    GameManager::activeTileId = 30;  // another tile chosen while the reply is on its way
    // Code 200 alone does not accept an instant build: without a building in msg it is treated as
    // a refusal.
    Answer(BuildingRequests::InstantBuildRoute, R"({"code": 200, "msg": {}})");
    const auto back = GameBuildings::Of().GetBuilding(12);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Level(), 1);
    // The model and the tile map must hold the same object, or later changes to one would not show
    // in the other.
    EXPECT_EQ(GameManager::buildingTiles[12], back);
    EXPECT_EQ(GameManager::buildingTiles[30], nullptr);
    EXPECT_EQ(Game::Instance().m_TrainCapacity, 100u);
    EXPECT_EQ(Game::Instance().m_BuildingsMaxLevel.at(BuildingsTypes::BARRACKS), 1);
    EXPECT_EQ(neighbours.Count("value instantBuild"), 0u) << "a refused build is not counted";
    // After the undo the toast names level 1, the level returned to, not the level 2 that was
    // tried.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Error | BarracksBuildingName Level 1 ActionNotCompleted"});
}

// A refusal on an empty tile leaves the tile empty and the model without the building.
TEST_F(ConstructionOperationsTest, ARefusedInstantBuildOnAnEmptyTileLeavesItEmpty) {
    // The second reply does contain a building, yet code 500 still refuses it. Together with the
    // previous test this shows that neither the code nor the building is enough alone.
    for (const char* reply : {R"({"code": 500})", R"({"code": 500, "msg": {"building": {}}})"}) {
        GameManager::activeTileId = 20;
        ConstructionOperations::InstantBuild(BuildingsTypes::BARRACKS);
        // The barracks must be there before the reply; without this check, finding the tile empty
        // afterwards would prove nothing about the undo.
        ASSERT_NE(GameBuildings::Of().GetBuilding(20), nullptr);
        Answer(BuildingRequests::InstantBuildRoute, reply);
        EXPECT_EQ(GameBuildings::Of().GetBuilding(20), nullptr) << reply;
        EXPECT_EQ(GameManager::buildingTiles[20], nullptr);
        EXPECT_EQ(Game::Instance().m_TrainCapacity, 0u);
        // The entry for the kind is gone altogether, not left behind with level 0.
        EXPECT_FALSE(Game::Instance().m_BuildingsMaxLevel.contains(BuildingsTypes::BARRACKS));
    }
    EXPECT_EQ(Toasts().back(), "Error | BarracksBuildingName Level 1 ActionNotCompleted");
}

TEST_F(ConstructionOperationsTest, ALostConnectionUndoesTheInstantBuild) {
    Place(BuildingsTypes::FARM, 9, 4);
    GameManager::activeTileId = 9;
    ConstructionOperations::InstantBuild(BuildingsTypes::FARM);
    // Disposing of the client ends the pending request without a reply, and the steps let the
    // waiting operation notice it and return the farm from 5 to 4.
    client->Dispose();
    Steps(2);
    EXPECT_EQ(GameBuildings::Of().GetBuilding(9)->Level(), 4);
    EXPECT_EQ(neighbours.Count("value instantBuild"), 0u) << "a lost build is not counted";
}

// activeTileId is -1 until the player chooses a tile: no action may send a request for it, nor
// change the model or show anything.
TEST_F(ConstructionOperationsTest, AnActionOnATileBelowZeroSendsNothing) {
    Place(BuildingsTypes::FARM, 5, 3);
    // Placing the farm may itself record calls, so the list is compared with this copy and not
    // with an empty one.
    const auto callsBefore = neighbours.calls;
    // -7 shows that the whole range below zero is turned away, not just the initial -1.
    for (const std::int32_t tile : {-1, -7}) {
        GameManager::activeTileId = tile;
        ConstructionOperations::CreateBuilding(BuildingsTypes::FARM);
        ConstructionOperations::InstantBuild(BuildingsTypes::FARM);
        ConstructionOperations::InstantDemolish();
        Steps(2);
    }
    for (const char* route : {BuildingRequests::StartUpgradeRoute, BuildingRequests::InstantBuildRoute,
                              BuildingRequests::InstantDemolishRoute}) {
        EXPECT_TRUE(Sent(route).empty()) << route;
    }
    EXPECT_EQ(GameBuildings::Of().GetBuilding(5)->Level(), 3);
    EXPECT_EQ(Game::Instance().m_buildingTimers[1], nullptr);
    EXPECT_EQ(neighbours.calls, callsBefore) << "no metric, no event";
    EXPECT_TRUE(Toasts().empty());
}

// The requests themselves refuse such a tile for any other caller: nothing is sent and the
// response keeps code 0, a refusal.
TEST_F(ConstructionOperationsTest, ARequestForATileBelowZeroIsNotSent) {
    // The request routines are run directly here, past ConstructionOperations, so the check on the
    // tile has to sit in the requests as well.
    Response create, instant, demolish;
    controller.host->StartRoutine(BuildingRequests::CreateBuilding(create, -1, BuildingsTypes::FARM, 1));
    controller.host->StartRoutine(
        BuildingRequests::InstantBuild(instant, -1, BuildingsTypes::FARM, 2, 60, true));
    controller.host->StartRoutine(BuildingRequests::InstantDemolish(-1, demolish));
    Steps(2);
    EXPECT_TRUE(testing::FakeServer::Requests(server.Last()).empty());
    for (const Response* response : {&create, &instant, &demolish}) EXPECT_EQ(response->Code(), 0);
}

TEST_F(ConstructionOperationsTest, ALevelWithoutAConstructionTimeCannotBeBuilt) {
    // Walls at level 2 would go to 3, whose entry in the table has no time. The build is turned
    // down before it is applied or sent, and the toast names the level asked for, 3.
    Place(BuildingsTypes::WALLS, 2, 2);
    GameManager::activeTileId = 2;
    ConstructionOperations::InstantBuild(BuildingsTypes::WALLS);
    Steps(1);
    EXPECT_TRUE(Sent(BuildingRequests::InstantBuildRoute).empty());
    EXPECT_EQ(GameBuildings::Of().GetBuilding(2)->Level(), 2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Error | WallsBuildingName Level 3 ActionNotCompleted"});
}

// The castle and a house may not be demolished: the server would refuse it, so nothing is asked.
TEST_F(ConstructionOperationsTest, AKindThatMayNotBeDemolishedIsNotAskedFor) {
    // The castle is in the table without canDemolish, and the house has no entry there at all;
    // both count as not allowed.
    Place(BuildingsTypes::CASTLE, 0, 8);
    Place(BuildingsTypes::HOUSE, 11, 4);
    for (const std::int32_t tile : {0, 11}) {
        GameManager::activeTileId = tile;
        ConstructionOperations::InstantDemolish();
        Steps(2);
        EXPECT_NE(GameBuildings::Of().GetBuilding(tile), nullptr) << tile;
    }
    EXPECT_TRUE(Sent(BuildingRequests::InstantDemolishRoute).empty());
}

TEST_F(ConstructionOperationsTest, OnlyAnAcceptedDemolitionRemovesTheBuilding) {
    Place(BuildingsTypes::WATCHTOWER, 8, 1);
    GameManager::activeTileId = 8;
    // The building survives each refusal, so the same demolition can be asked for again in the
    // next round and after the loop.
    for (const char* refusal : {R"({"code": 500})", R"({"code": 404})"}) {
        ConstructionOperations::InstantDemolish();
        EXPECT_EQ(LastBody(BuildingRequests::InstantDemolishRoute), boost::json::parse(R"({"tileId": 8})"));
        Answer(BuildingRequests::InstantDemolishRoute, refusal);
        EXPECT_NE(GameBuildings::Of().GetBuilding(8), nullptr) << refusal;
    }
    ConstructionOperations::InstantDemolish();
    client->Dispose();  // code 0: the connection ended before the reply
    Steps(2);
    EXPECT_NE(GameBuildings::Of().GetBuilding(8), nullptr);
    EXPECT_FALSE(neighbours.Has("hideIncomingMarches"));

    // The disposed client cannot carry the last request: a new one has to be connected and its
    // handshake answered before the demolition is asked for again.
    client = server.Factory()("server", 1, [](bool) {});
    client->Connect([](const JsonNode&) {});
    server.Handshake(server.Last());
    ConstructionOperations::InstantDemolish();
    Answer(BuildingRequests::InstantDemolishRoute, R"({"code": 200})");
    EXPECT_EQ(GameBuildings::Of().GetBuilding(8), nullptr);
    EXPECT_EQ(GameManager::buildingTiles[8], nullptr);
    EXPECT_FALSE(Game::Instance().hasWatchtowerBuilding);
    // The marches are hidden only now; the check after the lost connection shows that the failed
    // attempts did not do it.
    EXPECT_TRUE(neighbours.Has("hideIncomingMarches"));
}

TEST_F(ConstructionOperationsTest, DemolishingAnEmbassySendsItsReinforcementsHomeFirst) {
    Place(BuildingsTypes::EMBASSY, 6, 1);
    GameManager::activeTileId = 6;
    ConstructionOperations::InstantDemolish();
    Steps(2);
    // Checked before the demolition is answered, which is what proves the order: the
    // reinforcements leave while the embassy still stands.
    EXPECT_TRUE(neighbours.Has("sendReinforcementsHome"));
    Answer(BuildingRequests::InstantDemolishRoute, R"({"code": 200})");
    EXPECT_FALSE(Game::Instance().hasEmbassyBuilding);
}

TEST_F(ConstructionOperationsTest, TheCastleSkinRequestCallsBackWithItsOutcome) {
    // The callbacks hold a reference to this list, so both requests are answered before the test
    // ends.
    std::vector<bool> outcomes;
    ConstructionOperations::UseCastleSkin(std::string("501"), [&](bool ok) { outcomes.push_back(ok); });
    EXPECT_EQ(LastBody(BuildingRequests::UseSkinRoute), boost::json::parse(R"({"itemId": "501"})"));
    // The interface stays blocked from the request until its reply, so the block has to be lifted
    // by the time the callback's outcome is known.
    EXPECT_TRUE(InterfaceBlocking::Instance().BlockUIActive);
    Answer(BuildingRequests::UseSkinRoute, R"({"code": 200})");
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
    // No skin is a valid choice: the itemId key is then left out, giving an empty object instead
    // of a null value.
    ConstructionOperations::UseCastleSkin(std::nullopt, [&](bool ok) { outcomes.push_back(ok); });
    EXPECT_EQ(LastBody(BuildingRequests::UseSkinRoute), JsonNode(JsonObject()));
    Answer(BuildingRequests::UseSkinRoute, R"({"code": 500})");
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    // Only the accepted request shows a toast; the refused one is reported through the callback's
    // false alone.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Success | ChangeSkinConfirmationDescription"});
}

}  // namespace
}  // namespace bluegray
