// The city in the game model: builder slots with and without the second builder, the buildings by
// tile and what follows from adding and demolishing them, and the construction requirements.
#include "city/model/game_buildings.hpp"

#include <gtest/gtest.h>

#include "city/city_fakes.hpp"
#include "city/model/buildings.hpp"
#include "items/model/items_handler.hpp"
#include "support/items_catalogue.hpp"

namespace bluegray {
namespace {

// Castle levels 1 to 5 with march figures; barracks capacity 100 per level; an embassy and a
// marketplace that can be demolished; a gold mine; a storehouse needing a castle 3 and 500 stone
// and two items 77 at level 2.
const char* kBuildings = R"({
  "1": {"levels": {"1": {"marchCapacity": 100, "activeMarchesCapacity": 1}, "2": {"marchCapacity": 200,
        "activeMarchesCapacity": 2}, "3": {}, "4": {}, "5": {}}},
  "10": {"canDemolish": true, "levels": {"3": {"capacity": 300}, "4": {"capacity": 400}}},
  "16": {"canDemolish": true, "levels": {"1": {"totalReinforceCapacity": 50}}},
  "14": {"canDemolish": true, "levels": {"2": {"totalResourceHelpCapacity": 900, "totalTax": 3, "kingTax": 1.5}}},
  "15": {"levels": {"1": {}}},
  "4": {"levels": {"2": {"buildings": {"1": 3}, "resources": {"1": 500},
        "requirements": {"items": [{"id": 77, "amount": 2}]}}}}
})";

// Gives each test its own Game, filled with the requirements above, and a GameBuildings working on
// it. Tests act through the GameBuildings and then check the figures in the Game. The catalogue is
// declared first, so it exists before the game and is destroyed after it.
class GameBuildingsTest : public ::testing::Test {
  protected:
    // The code under test reads the catalogue through its port.
    testing::ItemsCatalogue itemsCatalogue;
    GameBuildingsTest() {
        game.m_Requirements = testing::RequirementsOf(kBuildings);
        game.InitUpgradeTimers();
    }
    // Both of these are global and outlive the fixture, so without the reset, items or a level
    // limit set by one test would leak into the next.
    ~GameBuildingsTest() override {
        Game::constructionMaxLevel = 0;
        ItemsHandler::Instance().playerOwnedItemsDict.Clear();
    }
    // The level is set before the building is added, because adding it derives capacities and
    // march figures from that level. The tile is passed on unchecked, which lets a test try tiles
    // outside the model.
    std::shared_ptr<Building> Put(std::int32_t type, std::int32_t tile, std::int32_t level) {
        auto building = BuildingFactory::make(type, tile);
        building->Level(level);
        buildings.AddBuilding(building);
        return building;
    }
    // Builds a timer from JSON and puts it straight into the given slot, even one the player may
    // not use. The type is fixed at 6, so two timers made here are of the same kind. The returned
    // pointer shares the timer, so a test can change its time later.
    std::shared_ptr<UpgradeBuildingTimer> Timer(std::uint8_t slot, std::int32_t tile, std::int32_t seconds) {
        auto timer = std::make_shared<UpgradeBuildingTimer>(
            boost::json::parse(R"({"tile_id":)" + std::to_string(tile) +
                               R"(,"type_id":6,"level":2,"time_left":)" + std::to_string(seconds) + "}"),
            slot);
        game.m_buildingTimers[slot] = timer;
        return timer;
    }

    testing::CityNeighbours neighbours;
    Game game;
    // Built from the game declared above, so the two must stay in this order.
    GameBuildings buildings{game};
};

// A timer in slot 2 is stored but ignored by every query here until the player has the perk. Zero
// from GetFreeBuilder means that no builder is free.
TEST_F(GameBuildingsTest, WithoutTheSecondBuilderSlotTwoIsInvisible) {
    Timer(2, 9, 100);
    EXPECT_EQ(buildings.NrOfBuilders(), 1);
    EXPECT_EQ(buildings.GetFreeBuilder(), 1);
    EXPECT_FALSE(buildings.IsBuilding());
    EXPECT_TRUE(buildings.IsBuildingOnAnyTile().empty());
    EXPECT_EQ(buildings.IsBuildingOnTile(9), nullptr);
    Timer(1, 7, 100);
    EXPECT_EQ(buildings.GetFreeBuilder(), 0) << "slot 2 is empty of counted timers, yet not usable";
    EXPECT_EQ(buildings.IsBuildingOnAnyTile(), std::vector<std::int32_t>{7});

    // Adding the perk is enough: the timer put into slot 2 earlier starts to count at once,
    // without being added again.
    neighbours.perks.insert("secondBuilder");
    EXPECT_EQ(buildings.NrOfBuilders(), 2);
    EXPECT_EQ(buildings.IsBuildingOnAnyTile(), (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(buildings.IsBuildingOnTile(9), game.m_buildingTimers[2]);
    EXPECT_EQ(buildings.IsBuildingType(6), game.m_buildingTimers[1]) << "the lowest slot";
}

// With 500 seconds each, slot 1 wins; once the second timer drops to 100, slot 2 does.
TEST_F(GameBuildingsTest, TheFastestTimerPrefersTheLowerSlotOnEqualTime) {
    neighbours.perks.insert("secondBuilder");
    EXPECT_EQ(buildings.GetFastestBuildTimer(), nullptr);
    const auto one = Timer(1, 3, 500);
    const auto two = Timer(2, 4, 500);
    EXPECT_EQ(buildings.GetFastestBuildTimer(), one);
    two->TimeLeft(100);
    EXPECT_EQ(buildings.GetFastestBuildTimer(), two);
    buildings.FreeUpgradeTimer(2);
    EXPECT_EQ(game.m_buildingTimers[2], nullptr);
    // The test still holds the timer, so it can see that freeing the slot expires the timer itself
    // and does not merely drop the pointer.
    EXPECT_LE(two->TimeLeft(), 0) << "expired";
    buildings.FreeUpgradeTimer(7);  // no such slot: nothing
    // Looks with count, since the index operator would create the very entry this line says must
    // be absent.
    EXPECT_EQ(game.m_buildingTimers.count(7), 0u);
}

// Tile 20 holds a level 5 farm and tile 30 a level 8 one, so the level of the kind reads 5 while
// the stored maximum is 8. A kind that was not built has level 0, and a missing watchtower has
// tile -1.
TEST_F(GameBuildingsTest, TheLevelOfAKindIsTheFirstInTileOrderAndTheHighestIsKeptApart) {
    Put(BuildingsTypes::FARM, 20, 5);
    Put(BuildingsTypes::FARM, 30, 8);
    EXPECT_EQ(buildings.GetBuildingLevel(BuildingsTypes::FARM), 5);
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(BuildingsTypes::FARM), 8);
    EXPECT_EQ(buildings.GetBuildingLevel(BuildingsTypes::QUARRY), 0);
    EXPECT_TRUE(buildings.HasBuildingBuilt(BuildingsTypes::FARM));
    EXPECT_EQ(buildings.GetWatchtowerTileId(), -1);
    Put(BuildingsTypes::WATCHTOWER, 60, 1);  // beyond the 53 city tiles, still a model tile
    EXPECT_EQ(buildings.GetWatchtowerTileId(), 60);
    EXPECT_EQ(buildings.GetBuildingLevel(BuildingsTypes::WATCHTOWER), 0) << "only the city tiles";
}

// Level 3 gives 300 and level 4 gives 400. Building on 1000 makes 1300, and replacing it on the
// same tile takes the 300 off before adding the 400, which leaves 1400 and not 1700.
TEST_F(GameBuildingsTest, ReplacingABarracksChangesTheTrainingCapacityByTheDifference) {
    game.m_TrainCapacity = 1000;
    Put(BuildingsTypes::BARRACKS, 10, 3);
    EXPECT_EQ(game.m_TrainCapacity, 1300u);
    Put(BuildingsTypes::BARRACKS, 10, 4);
    EXPECT_EQ(game.m_TrainCapacity, 1400u);
    game.m_TrainCapacity = 100;  // a server value below what the barracks gave
    // Takes 400 from 100. The figure is unsigned, so the subtraction has to stop at zero or it
    // would become a huge number.
    buildings.DemolishBuilding(10);
    EXPECT_EQ(game.m_TrainCapacity, 0u) << "never wraps around";
}

TEST_F(GameBuildingsTest, TheCastleSetsTheMarchFiguresAndTheMarketplaceItsTaxes) {
    Put(BuildingsTypes::CASTLE, 0, 2);
    EXPECT_EQ(game.m_MarchSize, 200u);
    EXPECT_EQ(game.m_ActiveMarchesCapacity, 2);
    EXPECT_TRUE(neighbours.Has("updateMarchesCapacity"));
    Put(BuildingsTypes::CASTLE, 0, 3);  // a level without figures
    // Had the absent figure been read as -1, storing it as an unsigned 32-bit number would give
    // 4,294,967,295.
    EXPECT_EQ(game.m_MarchSize, 0u) << "an absent figure is no march size, not four billion";
    Put(BuildingsTypes::MARKETPLACE, 5, 2);
    EXPECT_TRUE(game.hasMarketplaceBuilding);
    EXPECT_EQ(game.m_MarketplaceCapacity, 900u);
    // The sum of the two taxes in the table for level 2, 3 and 1.5.
    EXPECT_FLOAT_EQ(game.m_MarketplaceTax, 4.5f);
}

TEST_F(GameBuildingsTest, DemolishingTheOnlyEmbassyLeavesItsHighestLevelAtZero) {
    Put(BuildingsTypes::EMBASSY, 6, 1);
    EXPECT_TRUE(game.hasEmbassyBuilding);
    ASSERT_NE(game.EmbassyDetails, nullptr);
    buildings.DemolishBuilding(6);
    EXPECT_EQ(buildings.GetBuilding(6), nullptr);
    EXPECT_FALSE(game.hasEmbassyBuilding);
    // The entry stays in the map with level 0 instead of being removed; at would throw if it were
    // gone.
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(BuildingsTypes::EMBASSY), 0);
}

// The castle's entry in the table has no canDemolish, so it stays. Tile 12 is empty, and -1 and
// 256 lie just outside the valid range of 0 to 255.
TEST_F(GameBuildingsTest, DemolishingNothingOrAKindThatCannotGoChangesNothing) {
    Put(BuildingsTypes::CASTLE, 0, 2);
    buildings.DemolishBuilding(0);
    EXPECT_NE(buildings.GetBuilding(0), nullptr);
    buildings.DemolishBuilding(12);
    buildings.DemolishBuilding(-1);
    buildings.DemolishBuilding(256);
    // The castle's entry is still the only one, so the refused calls left no empty entries behind.
    EXPECT_EQ(game.m_BuildingsMaxLevel.size(), 1u);
}

// If the tile were cut to eight bits instead of refused, 300 would land on tile 44 and -4 on 252,
// and a farm would appear in the highest levels.
TEST_F(GameBuildingsTest, TilesOutsideTheModelAreRefused) {
    EXPECT_EQ(buildings.GetBuilding(-1), nullptr);
    EXPECT_EQ(buildings.GetBuilding(256), nullptr);
    Put(BuildingsTypes::FARM, -4, 3);
    Put(BuildingsTypes::FARM, 300, 3);
    EXPECT_FALSE(game.m_BuildingsMaxLevel.contains(BuildingsTypes::FARM));
}

// Meets one need at a time, and the answer stays false until the last one. Castle level 3, 500
// stone and two items are each met exactly, so an equal amount is enough.
TEST_F(GameBuildingsTest, RequirementsAreBuildingsThenResourcesThenItems) {
    EXPECT_FALSE(buildings.areConstructionRequirementsMet(BuildingsTypes::STOREHOUSE, 2))
        << "no castle built";
    Put(BuildingsTypes::CASTLE, 0, 3);
    EXPECT_FALSE(buildings.areConstructionRequirementsMet(BuildingsTypes::STOREHOUSE, 2)) << "no stone";
    // Production is zero, so the amount does not grow with time and stays at 500.
    game.setResource(std::make_shared<Resource>(boost::json::parse(
        R"({"type": 1, "amount": 500, "updated_at": 0, "production": 0, "productionBonus": 0, "capacityBonus": 0,
            "capacity": 1000})")));
    EXPECT_FALSE(buildings.areConstructionRequirementsMet(BuildingsTypes::STOREHOUSE, 2)) << "one item short";
    ItemsHandler::Instance().playerOwnedItemsDict.Set(77, 2);
    EXPECT_TRUE(buildings.areConstructionRequirementsMet(BuildingsTypes::STOREHOUSE, 2));
    EXPECT_TRUE(buildings.areConstructionRequirementsMet(BuildingsTypes::STOREHOUSE, 1))
        << "a level without needs";
}

// The table lists no needs for this building at level 1, so the sign-in alone decides the answer.
TEST_F(GameBuildingsTest, TheGoldMineNeedsTheFacebookSignIn) {
    EXPECT_FALSE(buildings.areConstructionRequirementsMet(BuildingsTypes::GOLD_MINE, 1));
    neighbours.facebook = true;
    EXPECT_TRUE(buildings.areConstructionRequirementsMet(BuildingsTypes::GOLD_MINE, 1));
}

}  // namespace
}  // namespace bluegray
