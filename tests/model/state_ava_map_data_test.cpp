// The battlefield's geometry: which kingdoms are battlefields, the arena and starting-zone tile
// tests, the buildings' rules and bonuses, and the margin tiles around the buildings (each tile
// once, also where buildings overlap).
#include <gtest/gtest.h>

#include "model/state/ava_event.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

JsonNode AvAJson(std::string_view text) {
    return boost::json::parse(text);
}

// Keeps the order in which the event holds its tiles, so comparisons against this list check the
// order as well as the content.
std::vector<std::pair<int, int>> Tiles(const AvAGameEvent& event) {
    std::vector<std::pair<int, int>> tiles;
    for (const GridVector& tile : event.BuildingsMarginTiles)
        tiles.emplace_back(static_cast<int>(tile.x), static_cast<int>(tile.y));
    return tiles;
}

TEST(AvAMapDataTest, BattlefieldKingdomsAreThoseAbove511) {
    // The two tiles sit on either side of a kingdom border: y 16384 is the first row of kingdom
    // 512, and one less belongs to kingdom 480.
    EXPECT_TRUE(AvAMapHandler::IsAvAKingdom(GridVector{300, 16384}));   // kingdom 512
    EXPECT_FALSE(AvAMapHandler::IsAvAKingdom(GridVector{300, 16383}));  // kingdom 480
    EXPECT_TRUE(AvAMapHandler::IsAvAKingdom(512));
    EXPECT_FALSE(AvAMapHandler::IsAvAKingdom(511));
}

// AvAMapHandler's tile tests take only a tile and find the event through Game::Instance(). The
// fixture therefore installs one there and shares ownership of it, so a change made through event_
// is seen by the handler.
class AvAMapTilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        event_ = std::make_shared<AvAGameEvent>();
        event_->KingdomId = 512;
        event_->MapData = std::make_shared<AvAMapData>(
            AvAJson(R"({"width": 100, "height": 200, "startingLocation": {"width": 10, "height": 4,
                "top": {"x": 200, "y": 300}, "bottom": {"x": 200, "y": 700}}})"),
            512);
        Game::Instance().AvAEvent = event_;
    }
    // Takes the event out of the shared Game so that later tests do not run against this
    // battlefield.
    void TearDown() override { Game::Instance().AvAEvent = nullptr; }
    std::shared_ptr<AvAGameEvent> event_;
};

TEST_F(AvAMapTilesTest, TheArenaIsStrictAndTheZonesCoverTheServersCorners) {
    const AvAMapData& map = *event_->MapData;
    // Width and height reach out from the point (256, 512) in both directions: 256 - 100 = 156,
    // 256 + 100 = 356, 512 - 200 = 312 and 512 + 200 = 712.
    EXPECT_FLOAT_EQ(map.XMin, 156);
    EXPECT_FLOAT_EQ(map.XMax, 356);
    EXPECT_FLOAT_EQ(map.YMin, 312);
    EXPECT_FLOAT_EQ(map.YMax, 712);
    // The JSON gives no battleEndNotification, so this is the default.
    EXPECT_EQ(map.BattlefieldEndNotification, 300u);
    ASSERT_TRUE(map.TopZoneCoords.has_value());
    // The corners are world tiles, with y shifted by 16384: 300 becomes 16684. The far x is 200 +
    // 10 - 1 = 209, while the far y adds the whole height, 16684 + 4 = 16688.
    const std::vector<GridVector> top{{200, 16684}, {209, 16684}, {209, 16688}, {200, 16688}};
    EXPECT_EQ(*map.TopZoneCoords, top);

    struct Case {
        GridVector tile;  // world grid, kingdom 512 starts at (0, 16384)
        bool arena;
    };
    // A tile on a bound is outside: 156 and 356 fail, while 157 and 355 pass.
    for (const Case& c : {Case{{157, 16384 + 400}, true}, Case{{156, 16384 + 400}, false},
                          Case{{355, 16384 + 711}, true}, Case{{356, 16384 + 400}, false}})
        EXPECT_EQ(AvAMapHandler::TileInsideAvAArena(c.tile), c.arena) << c.tile.x << "," << c.tile.y;

    struct Zone {
        std::uint8_t position;
        GridVector tile;
        bool inside;
    };
    // Unlike the arena, a zone includes its edge, so (209, 16688) is inside and x 210 is not.
    // Position 1 is tested against the top zone; 2 and also 0 are tested against the bottom one,
    // where 17086 is 16384 + 702.
    const Zone zones[] = {
        {1, {209, 16688}, true}, {1, {210, 16684}, false}, {1, {205, 17086}, false},
        {2, {205, 17086}, true}, {2, {205, 16686}, false}, {0, {205, 17086}, true},
    };
    for (const Zone& z : zones) {
        event_->ZonePosition = z.position;
        EXPECT_EQ(AvAMapHandler::TileInsideStartingZone(z.tile), z.inside)
            << int(z.position) << ": " << z.tile.x << "," << z.tile.y;
    }
    // Without an event both tests must answer false and not read map data. The first tile is (200,
    // 400) within the kingdom, well inside the arena's bounds.
    Game::Instance().AvAEvent = nullptr;
    EXPECT_FALSE(AvAMapHandler::TileInsideAvAArena(GridVector{200, 16784}));
    EXPECT_FALSE(AvAMapHandler::TileInsideStartingZone(GridVector{205, 16686}));
}

TEST(AvAMapDataTest, WithoutABattlefieldKingdomThereAreNoZones) {
    // The top location is present, but kingdom 0 is no battlefield, so no corners are made from
    // it. The notification time does not depend on the kingdom and is still read.
    const AvAMapData map(
        AvAJson(R"({"startingLocation": {"top": {"x": 1, "y": 1}}, "battleEndNotification": 60})"), 0);
    EXPECT_FALSE(map.TopZoneCoords.has_value());
    EXPECT_FALSE(map.BottomZoneCoords.has_value());
    EXPECT_EQ(map.BattlefieldEndNotification, 60u);
}

TEST(AvAMapDataTest, TheBuildingsRulesBonusesAndTeleports) {
    const AvABuildingRequirement rule(
        AvABuildingType::Bank, AvAJson(R"({"occupationPointsPerMinute": 12, "firstOccupationBonus": true})"));
    // The JSON only says true; the expected amount is ten times the 12 points per minute.
    EXPECT_EQ(rule.FirstOccupationBonus, 120u);
    const AvABuilding building(AvABuildingType::Saloon, AvAJson(R"({"size": 2,
        "coordinates": [{"x": 4, "y": 6}], "buildingBonuses": {"perMinute": {"food": 5}, "occupation": {"attack": 3}},
        "extraTeleports": {"firstOccupation": 2}})"));
    ASSERT_TRUE(building.Bonuses.has_value());
    // Each key joins the group's name and the capitalised bonus name, so food under perMinute
    // becomes perMinuteFood. The perMinute group is the one stored as SuccessiveOccupation.
    EXPECT_EQ(building.Bonuses->SuccessiveOccupation,
              (std::map<std::string, std::int32_t>{{"perMinuteFood", 5}}));
    EXPECT_EQ(building.Bonuses->Occupation, (std::map<std::string, std::int32_t>{{"occupationAttack", 3}}));
    ASSERT_TRUE(building.Teleports.has_value());
    EXPECT_EQ(building.Teleports->FirstOccupation, 2u);
    EXPECT_EQ(building.Coordinates.size(), 1u);
    // A missing buildingBonuses object leaves the optional empty, which is not the same as bonuses
    // with empty maps.
    EXPECT_FALSE(AvABuilding(AvABuildingType::Bank, AvAJson("{}")).Bonuses.has_value());
}

TEST(AvAMapDataTest, MarginTilesByTheBuildingsSizeAndParity) {
    using Tileset = std::vector<std::pair<int, int>>;
    struct Case {
        const char* building;
        Tileset tiles;
    };
    // Sizes 0, 1 and 2 give only the building's own tile. Size 3 gives the tiles up to two steps
    // away whose x + y is even, ordered by rising x and falling y. At (100, 201) the sum is odd
    // and nothing is kept. In the overlapping case 4 of the 9 + 9 tiles coincide, which leaves 14,
    // with the second building's new tiles appended.
    const Case cases[] = {
        {R"({"size": 1, "coordinates": [{"x": 100, "y": 200}]})", {{100, 200}}},
        {R"({"size": 2, "coordinates": [{"x": 100, "y": 200}]})", {{100, 200}}},
        {R"({"size": 0, "coordinates": [{"x": 100, "y": 200}]})", {{100, 200}}},
        {R"({"size": 1, "coordinates": [{"x": 100, "y": 201}]})", {}},
        {R"({"size": 3, "coordinates": [{"x": 100, "y": 200}]})",
         {{98, 200},
          {99, 201},
          {99, 199},
          {100, 202},
          {100, 200},
          {100, 198},
          {101, 201},
          {101, 199},
          {102, 200}}},
        // Two overlapping buildings: the shared tiles are kept once.
        {R"({"size": 3, "coordinates": [{"x": 100, "y": 200}, {"x": 102, "y": 200}]})",
         {{98, 200},
          {99, 201},
          {99, 199},
          {100, 202},
          {100, 200},
          {100, 198},
          {101, 201},
          {101, 199},
          {102, 200},
          {102, 202},
          {102, 198},
          {103, 201},
          {103, 199},
          {104, 200}}},
        {R"({"size": 3})", {}},
    };
    for (const Case& c : cases) {
        // Tiles add up over successive calls on one event, so each case needs its own.
        AvAGameEvent event;
        event.CalculateBuildingMarginTiles(AvABuilding(AvABuildingType::TownHall, AvAJson(c.building)));
        EXPECT_EQ(Tiles(event), c.tiles) << c.building;
        for (const auto& [x, y] : c.tiles) EXPECT_TRUE(event.IsBuildingMarginTile(x, y)) << c.building;
        // Its x + y is odd, so it is no margin tile even though the size 3 building surrounds it.
        EXPECT_FALSE(event.IsBuildingMarginTile(101, 200)) << c.building;
    }
}

TEST(AvAMapDataTest, TheEntrysBuildingsAndMapDataFollowTheBattlefieldKingdom) {
    AvAGameEvent event;
    event.ReadAvAState(AvAJson(R"({"buildings": {"townHall": {"size": 1, "coordinates": [{"x": 10, "y": 10}]},
        "castle": {"size": 1}, "bank": {"size": 1, "coordinates": [{"x": 20, "y": 20}]}},
        "mapData": {"width": 50, "startingLocation": {"width": 2, "height": 2, "top": {"x": 0, "y": 0}}}})"));
    ASSERT_EQ(event.Buildings.size(), 2u) << "the key that is no building kind is skipped";
    EXPECT_EQ(Tiles(event), (std::vector<std::pair<int, int>>{{10, 10}, {20, 20}})) << "in the entry's order";
    ASSERT_NE(event.MapData, nullptr);
    EXPECT_FALSE(event.MapData->TopZoneCoords.has_value()) << "no battlefield kingdom yet";
    // The zones are made for map data that was read earlier, with no second read. Kingdom 513
    // begins 512 columns to the right of kingdom 512, so the local corner (0, 0) becomes (512,
    // 16384).
    event.UpdateAvAKingdom(513);
    ASSERT_TRUE(event.MapData->TopZoneCoords.has_value());
    EXPECT_EQ(event.MapData->TopZoneCoords->front(), (GridVector{512, 16384}));
}

}  // namespace
}  // namespace bluegray
