// The wonder footprints and forest rings, the war zone's forest question and the super kingdom's
// arena.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "map/definitions/wonder_footprint.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "model/map/war_zone.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

JsonNode WonderJson(const char* text) {
    return boost::json::parse(text);
}

// Orders by x and then y, so two lists compare equal whatever order the tiles were added in. The
// argument is taken by value, which leaves the caller's list as it was.
std::vector<GridVector> Sorted(std::vector<GridVector> positions) {
    std::sort(positions.begin(), positions.end(),
              [](GridVector a, GridVector b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return positions;
}

class WonderFootprintTest : public ::testing::Test {
  protected:
    // Appends to the game's lists and then calculates, so both lists must be filled before the
    // last line. A second call on the same game adds to what the first one left; a test that wants
    // a fresh start has to clear the lists itself.
    void Define(const char* wonders, const char* tiles) {
        // Held in a named variable because the loop walks a reference into it; as_array() on a
        // temporary in the loop header could leave that reference dangling.
        const JsonNode definitions = WonderJson(wonders);
        for (const auto& element : definitions.as_array())
            game.Wonders.push_back(std::make_shared<Wonder>(element));
        const JsonNode positions = WonderJson(tiles);
        // Each key is the tile's type written as text, and std::stoi throws if it is not a number.
        for (const auto& [type, list] : positions.as_object()) {
            for (const auto& element : list.as_array())
                game.WonderTiles.push_back(
                    std::make_shared<WonderTile>(std::stoi(std::string(type)), element));
        }
        wonder_footprint::Calculate(game);
    }
    // A game of the fixture's own, built anew for each test, apart from Game::Instance() that the
    // war zone tests change.
    Game game;
};

TEST_F(WonderFootprintTest, AKnownWondersFootprintAndForest) {
    Define(R"([[1, {"size": 3, "forestRadius": 3}]])", R"({"1": [[256, 512, 1]]})");
    EXPECT_EQ(Sorted(game.KingdomWonderMarginTiles.Positions()), Sorted({{256, 512},
                                                                         {254, 512},
                                                                         {258, 512},
                                                                         {256, 510},
                                                                         {256, 514},
                                                                         {255, 511},
                                                                         {255, 513},
                                                                         {257, 511},
                                                                         {257, 513}}));
    EXPECT_EQ(Sorted(game.KingdomForestTiles.Positions()),
              Sorted({{254, 510}, {254, 514}, {258, 510}, {258, 514}}));
    EXPECT_TRUE(game.SuperKingdomForestTiles.empty());
    EXPECT_TRUE(game.KingdomForestTiles.Contains({254, 510}));
    EXPECT_FALSE(game.KingdomForestTiles.Contains({256, 512}));
    EXPECT_FALSE(game.KingdomForestTiles.Contains({255, 510}));  // odd parity
}

// The radius limits the footprint as well: size 3 covers nine tiles with radius 3, but with radius
// 0 just the centre is left. A tile taken by the footprint is not forest, which is why size 0 is
// the one row whose centre is.
TEST_F(WonderFootprintTest, SizeAndRadiusEdgeCases) {
    const struct {
        const char* wonder;
        std::size_t margin;
        std::size_t forest;
        bool centreInForest;
    } cases[] = {
        {R"([[1, {"size": 2, "forestRadius": 1}]])", 1, 0, false},  // the centre alone (neighbours are odd)
        {R"([[1, {"size": 0, "forestRadius": 1}]])", 0, 1, true},   // size 0: the centre is forest
        {R"([[1, {"size": 3, "forestRadius": 0}]])", 1, 0, false},
        {R"([[1, {"size": 3, "forestRadius": -2}]])", 1, 0, false},    // a negative number reads as 0
        {R"([[1, {"size": 3, "forestRadius": 5000}]])", 0, 0, false},  // bad data: skipped
        {R"([[7, {"size": 3, "forestRadius": 3}]])", 0, 0, false},     // no definition for type 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wonder);
        // The rows share one fixture and Define appends, so without these four clears the counts
        // of earlier rows would add up.
        game.Wonders.clear();
        game.WonderTiles.clear();
        game.KingdomForestTiles.clear();
        game.KingdomWonderMarginTiles.clear();
        Define(c.wonder, R"({"1": [[10, 20, 1]]})");
        EXPECT_EQ(game.KingdomWonderMarginTiles.size(), c.margin);
        EXPECT_EQ(game.KingdomForestTiles.size(), c.forest);
        EXPECT_EQ(game.KingdomForestTiles.Contains({10, 20}), c.centreInForest);
    }
}

// The tile type picks the pair of sets: 1 fills the kingdom's, 10 the super kingdom's, and 20
// neither. The ring around (100, 100) with radius 2 just reaches (102, 100), where the second
// wonder stands. The footprint of one wonder does not remove forest that another one laid there.
TEST_F(WonderFootprintTest, KingdomTypesFillTheirOwnSetsAndOverlapsLandInBoth) {
    Define(
        R"([[1, {"size": 1, "forestRadius": 2}], [10, {"size": 3, "forestRadius": 3}], [19, {"size": 1, "forestRadius": 1}]])",
        R"({"1": [[100, 100, 1], [102, 100, 1]], "10": [[256, 512, 10]], "20": [[50, 50, 19]]})");
    // (102, 100) is in the ring of the first and the footprint of the second.
    EXPECT_TRUE(game.KingdomForestTiles.Contains({102, 100}));
    EXPECT_TRUE(game.KingdomWonderMarginTiles.Contains({102, 100}));
    EXPECT_TRUE(game.SuperKingdomForestTiles.Contains({254, 510}));
    EXPECT_FALSE(game.KingdomForestTiles.Contains({254, 510}));
    // Battlefield wonders are not computed.
    EXPECT_FALSE(game.KingdomWonderMarginTiles.Contains({50, 50}));
    EXPECT_FALSE(game.SuperKingdomWonderMarginTiles.Contains({50, 50}));
}

// Tiles with negative coordinates are not clipped, so Contains must get their parity right too. In
// C++ -1 % 2 is -1, not 1, and (-1, 0) still has to count as odd and stay out.
TEST_F(WonderFootprintTest, ARingPastTheKingdomsEdgeIsKeptAsTheListHoldsIt) {
    Define(R"([[1, {"size": 1, "forestRadius": 2}]])", R"({"1": [[0, 0, 1]]})");
    EXPECT_TRUE(game.KingdomForestTiles.Contains({-2, 0}));
    EXPECT_TRUE(game.KingdomForestTiles.Contains({1, -1}));
    EXPECT_FALSE(game.KingdomForestTiles.Contains({-1, 0}));
    // The list and the membership test must agree: whatever Positions() returns, Contains() has to
    // find.
    for (const GridVector p : game.KingdomForestTiles.Positions())
        EXPECT_TRUE(game.KingdomForestTiles.Contains(p));
    // Cutting 2.5 down to 2 would wrongly match the forest tile (2, 0), so a fraction must not be
    // dropped.
    EXPECT_FALSE(game.KingdomForestTiles.Contains({2.5f, 0}));
}

class WarZoneTest : public ::testing::Test {
  protected:
    // Works on the shared game instance, since the code under test reads it from there. The two
    // forest tiles are put in by hand, each in one set, so an answer shows which set was asked.
    // The arena centre is reset because a value kept by an earlier test would otherwise be used.
    WarZoneTest() {
        Game& game = Game::Instance();
        game.SuperKingdom = std::make_shared<KingdomData>(300, 900, "Crown");
        game.m_Kingdoms = std::make_shared<KingdomsHandler>(WonderJson(R"({"12": {"displayedId": 47}})"));
        game.KingdomForestTiles.push_back({254, 510});
        game.SuperKingdomForestTiles.push_back({258, 514});
        SuperKingdomHelper::ResetArenaCenter();
    }
    // The game, the radius and the centre outlive the fixture, so they are put back here;
    // otherwise later tests in the same process would see this test's kingdom and buildings.
    ~WarZoneTest() override {
        Game& game = Game::Instance();
        game.KingdomForestTiles.clear();
        game.SuperKingdomForestTiles.clear();
        game.SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
        game.m_Kingdoms = std::make_shared<KingdomsHandler>();
        game.m_Kingdoms = nullptr;
        game.m_Buildings[0] = nullptr;
        SuperKingdomHelper::ArenaRadius = 40;
        SuperKingdomHelper::ResetArenaCenter();
    }
};

// Kingdoms 12 and 0 read the normal forest, 300 (the super kingdom set up above) and 600 the other
// one. Each position is first moved to the world grid, so the forest question has to recover both
// the kingdom and the tile inside it.
TEST_F(WarZoneTest, TheForestOfEachKingdomType) {
    const struct {
        std::int32_t kingdom;
        GridVector inside;
        bool forest;
    } cases[] = {
        {12, {254, 510}, true},  {0, {254, 510}, true},    {12, {258, 514}, false},
        {300, {258, 514}, true}, {300, {254, 510}, false}, {600, {258, 514}, true},  // battlefields: super's
    };
    for (const auto& c : cases) {
        const GridVector grid =
            KingdomsHandler::GetGridPositionFromRealKingdom(c.inside.x, c.inside.y, c.kingdom);
        EXPECT_EQ(WarZone::IsTileInForest(grid), c.forest) << c.kingdom << " " << c.inside.x;
    }
    // The centre inside a kingdom is (256, 512). Kingdom 33 lies one kingdom further on both axes,
    // 512 and 1024 grid steps, which gives (768, 1536).
    EXPECT_EQ(WarZone::GetCenterGridCoordinates(33), (GridVector{768, 1536}));
    EXPECT_EQ(WarZone::GetCenterDisplayCoordinates(), (GridVector{256, 512}));
}

// The arena is a circle with its edge included. With radius 25, offset (15, 20) is exactly 25 away
// and inside, while (18, 18) is about 25.46 away and outside although neither of its parts exceeds
// 25.
TEST_F(WarZoneTest, TheArenaAroundTheSuperKingdomsCentre) {
    SuperKingdomHelper::ReadArenaRadius(WonderJson(R"({"k": 300, "available": {"y": 25}})"));
    EXPECT_EQ(SuperKingdomHelper::ArenaRadius, 25);
    SuperKingdomHelper::ReadArenaRadius(WonderJson(R"({"k": 300})"));  // without "available": unchanged
    EXPECT_EQ(SuperKingdomHelper::ArenaRadius, 25);
    const GridVector centre = KingdomsHandler::GetGridPositionFromRealKingdom(256, 512, 300);
    EXPECT_EQ(SuperKingdomHelper::ArenaCenter(), centre);
    const struct {
        GridVector offset;
        bool inside;
    } cases[] = {{{0, 0}, true},   {{25, 0}, true},   {{15, 20}, true},
                 {{0, -25}, true}, {{18, 18}, false}, {{26, 0}, false}};
    for (const auto& c : cases) {
        const GridVector tile{centre.x + c.offset.x, centre.y + c.offset.y};
        EXPECT_EQ(SuperKingdomHelper::TileInsideArena(tile), c.inside) << c.offset.x << "," << c.offset.y;
        // The distance is the signed offset on each axis, not a length: (0, -25) comes back with
        // its minus.
        EXPECT_EQ(SuperKingdomHelper::GetDistanceFromArenaCenter(tile), c.offset);
    }
    // The centre is kept when a later configuration moves the super kingdom.
    Game::Instance().SuperKingdom = std::make_shared<KingdomData>(301, 901, "Moved");
    EXPECT_EQ(SuperKingdomHelper::ArenaCenter(), centre);
}

// Without a super kingdom (id -1) the answer is (0, 0), and it must not be stored. If it were, the
// arena would stay at the origin after the real kingdom arrived, because a stored centre is not
// computed again.
TEST_F(WarZoneTest, ACentreAskedForBeforeAnySuperKingdomIsNotKept) {
    Game::Instance().SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
    EXPECT_EQ(SuperKingdomHelper::ArenaCenter(), (GridVector{0, 0}));
    Game::Instance().SuperKingdom = std::make_shared<KingdomData>(300, 900, "Crown");
    EXPECT_EQ(SuperKingdomHelper::ArenaCenter(),
              KingdomsHandler::GetGridPositionFromRealKingdom(256, 512, 300));
}

class Castle final : public Building {
  public:
    explicit Castle(std::int32_t level) { Level(level); }
};

// The castle is read from building slot 0. An empty slot refuses the player like a low level does,
// and 14 and 15 mark the two sides of the limit.
TEST_F(WarZoneTest, ThePlayerNeedsACastleOfLevelFifteen) {
    EXPECT_FALSE(SuperKingdomHelper::IsUserAllowed());
    for (const auto& [level, allowed] : {std::pair{14, false}, std::pair{15, true}, std::pair{20, true}}) {
        Game::Instance().m_Buildings[0] = std::make_shared<Castle>(level);
        EXPECT_EQ(SuperKingdomHelper::IsUserAllowed(), allowed) << level;
    }
}

}  // namespace
}  // namespace bluegray
