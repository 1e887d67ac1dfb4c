// The resource-tile table with its boosters, the wonder definitions and tiles, the wonder titles and
// the map search limits.
#include <gtest/gtest.h>

#include "map/definitions/resource_tiles_config.hpp"
#include "map/definitions/search_map_config.hpp"
#include "map/definitions/troop_counts.hpp"
#include "map/definitions/wonders.hpp"
#include "map/map_target_answers.hpp"
#include "model/state/game.hpp"
#include "model/state/sorted_pairs.hpp"

namespace bluegray {
namespace {

// Malformed text makes parse throw, which fails the test that passed it.
JsonNode TablesJson(const char* text) {
    return boost::json::parse(text);
}

TEST(ResourceTiles, LootOfResourcePointsAndBoostersOfMonuments) {
    // Types 1 and 12 are the ones that count. Types 6 and 10 lie outside the ranges read, and type
    // 4 is in range but holds a number. In type 1 the item "6" is text and must still be read as
    // 6.
    const ResourceTilesConfig tiles(TablesJson(R"({
        "1": {"1": {"items": [5, "6"], "minItems": 1, "maxItems": 3}, "2": {"minItems": 2}},
        "12": {"1": {"neededLoad": 900, "booster": {"bonusType": 9, "bonusValue": 5, "seconds": 60}},
               "2": {"neededLoad": 1200}},
        "6": {"1": {"items": [1]}},
        "10": {"1": {"items": [1]}},
        "4": 7
    })"));
    EXPECT_EQ(tiles.GetItems(1, 1), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(tiles.GetMinItems(1, 1), 1);
    EXPECT_EQ(tiles.GetMaxItems(1, 1), 3);
    EXPECT_TRUE(tiles.GetItems(1, 2).empty());  // no array: no items
    EXPECT_EQ(tiles.GetMinItems(1, 2), 2);
    EXPECT_EQ(tiles.GetMaxItems(1, 2), 0);
    const TileBonus* boosted = tiles.GetMonumentData(12, 1);
    // A missing monument is answered with a null pointer, so each pointer is asserted before its
    // members are read.
    ASSERT_NE(boosted, nullptr);
    EXPECT_EQ(boosted->NeededLoad, 900);
    EXPECT_EQ(boosted->BonusType, 9);
    EXPECT_EQ(boosted->BonusValue, 5);
    EXPECT_EQ(boosted->BonusDuration, 60);
    const TileBonus* plain = tiles.GetMonumentData(12, 2);  // no booster: zeros, the load kept
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->NeededLoad, 1200);
    EXPECT_EQ(plain->BonusType + plain->BonusValue + plain->BonusDuration, 0);
    // Keys outside 1 to 5 and 11 to 26 are not read; nor is a type whose value is not an object.
    EXPECT_EQ(tiles.TypeCount(), 2u);
    // Type 6 does have an item in the table above, so an empty answer shows that the type was left
    // out and not that its list was empty.
    EXPECT_TRUE(tiles.GetItems(6, 1).empty());
    // Level 3 is missing from a type that was read: null, not a zeroed bonus.
    EXPECT_EQ(tiles.GetMonumentData(12, 3), nullptr);
    EXPECT_EQ(tiles.GetMaxItems(3, 1), 0);
}

// Each type and level keeps its own items whatever the order of the keys; a level number given twice
// ("2" and "02") keeps its last entry, for the resource points and the monuments alike.
TEST(ResourceTiles, EachLevelKeepsItsOwnItemsAndALevelGivenTwiceItsLast) {
    // "02" and "2" are both level 2. The later entry replaces the earlier one whole: level 2 ends
    // with items {6} and a minimum of 0, not with the 1 that "2" had set.
    const ResourceTilesConfig tiles(TablesJson(R"({
        "3": {"2": {"items": [7], "minItems": 1}, "1": {"items": [8, 9], "maxItems": 5}, "02": {"items": [6]}},
        "2": {"1": {"items": [1, 2, 3]}},
        "11": {"1": {"neededLoad": 10}, "01": {"neededLoad": 20}}
    })"));
    // The last row asks for a level that type 2 lacks and gets an empty list and zeros. The row
    // for 3/1 has its maximum of 5 while 3/2 has 0, so nothing spills from one level to another.
    const struct {
        std::int32_t type;
        std::int32_t level;
        std::vector<std::int32_t> items;
        std::int32_t min;
        std::int32_t max;
    } cases[] = {
        {3, 1, {8, 9}, 0, 5},
        {3, 2, {6}, 0, 0},
        {2, 1, {1, 2, 3}, 0, 0},
        {2, 2, {}, 0, 0},
    };
    for (const auto& c : cases) {
        // Adds type and level to the message of a failing check, as the three expectations look
        // the same for every row.
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.level);
        EXPECT_EQ(tiles.GetItems(c.type, c.level), c.items);
        EXPECT_EQ(tiles.GetMinItems(c.type, c.level), c.min);
        EXPECT_EQ(tiles.GetMaxItems(c.type, c.level), c.max);
    }
    ASSERT_NE(tiles.GetMonumentData(11, 1), nullptr);
    EXPECT_EQ(tiles.GetMonumentData(11, 1)->NeededLoad, 20);
    // Types 3, 2 and 11: a repeated level adds no type.
    EXPECT_EQ(tiles.TypeCount(), 3u);
}

TEST(ResourceTiles, ABoosterOutsideTheConfiguration) {
    // The bonus is built straight from the booster object here, without the level entry around it;
    // the missing "bonusValue" becomes 0.
    const TileBonus booster(TablesJson(R"({"bonusType": 4, "seconds": 30})"));
    EXPECT_EQ(booster.BonusType, 4);
    EXPECT_EQ(booster.BonusValue, 0);
    EXPECT_EQ(booster.BonusDuration, 30);
}

TEST(Wonders, DefinitionsKeepBonusesOfAtLeastOne) {
    // A definition is an array of the type id and an object. Troops are nested by two keys before
    // the count, so {"5": {"1": 300}} becomes the entry {5, 1, 300}. Of the four bonuses, 0 and -4
    // are dropped and 1 is the smallest kept.
    const Wonder wonder(
        TablesJson(R"([10, {"troops": {"5": {"1": 300}}, "contestedPeriod": 60, "protectedPeriod": 120,
                                      "forestRadius": 30, "size": 3, "bonuses": {"1": 10, "2": 0, "3": -4, "4": 1}}])"));
    // The id comes from the array's first element.
    EXPECT_EQ(wonder.TypeId, 10);
    EXPECT_EQ(wonder.Troops(), (std::vector<TroopCount>{{5, 1, 300}}));
    EXPECT_EQ(wonder.ContestedDuration, 60);
    EXPECT_EQ(wonder.ProtectedDuration, 120);
    EXPECT_EQ(wonder.ForestRadius, 30);
    EXPECT_EQ(wonder.Size, 3);
    EXPECT_EQ(wonder.Bonuses(), (SortedPairs<std::int32_t, std::int32_t>{{1, 10}, {4, 1}}));
    EXPECT_EQ(wonder.FirstBonus(), (std::pair<std::int32_t, std::int32_t>{1, 10}));
    // The first bonus is the definition's first, not the lowest type.
    EXPECT_EQ(Wonder(TablesJson(R"([19, {"bonuses": {"7": 0, "5": 3, "2": 8}}])")).FirstBonus(),
              (std::pair<std::int32_t, std::int32_t>{5, 3}));
    // Three shapes without a body: an object instead of an array, an empty array, and an array
    // with the id alone. Each must leave empty lists and zeros rather than fail.
    for (const char* empty : {R"({"typeId": 1})", "[]", "[19]"}) {
        const Wonder definition(TablesJson(empty));
        EXPECT_EQ(definition.Size, 0) << empty;
        EXPECT_TRUE(definition.Bonuses().empty()) << empty;
        EXPECT_FALSE(definition.FirstBonus()) << empty;
        EXPECT_TRUE(definition.Troops().empty()) << empty;
    }
    EXPECT_EQ(Wonder(TablesJson("[19]")).TypeId, 19);
    // "typeId" inside an object is not read as the id, so it stays 0.
    EXPECT_EQ(Wonder(TablesJson(R"({"typeId": 1})")).TypeId, 0);
}

TEST(Wonders, TilesTakeTheirKingdomType) {
    // The numbers 10 and 20 select Super and AvA. Both 5 and 0 come out as Normal, so a number
    // without a kingdom type of its own falls back to it.
    const struct {
        std::int32_t given;
        KingdomType type;
    } cases[] = {{1, KingdomType::Normal},
                 {5, KingdomType::Normal},
                 {10, KingdomType::Super},
                 {20, KingdomType::AvA},
                 {0, KingdomType::Normal}};
    for (const auto& c : cases) {
        // The tile's array holds x, y and the wonder's type id. That id is 10 in every row, so
        // IsMainWonder stays true whatever kingdom number is given.
        const WonderTile tile(c.given, TablesJson("[256, 512, 10]"));
        EXPECT_EQ(tile.KingdomType, c.type) << c.given;
        EXPECT_EQ(tile.Coordinates, (GridVector{256, 512}));
        EXPECT_TRUE(tile.IsMainWonder());
    }
    EXPECT_FALSE(WonderTile(1, TablesJson("[1, 2, 19]")).IsMainWonder());
    // An array that stops after x leaves the type id at 0.
    EXPECT_EQ(WonderTile(1, TablesJson("[1]")).TypeId, 0);
}

TEST(Wonders, TheMiniWondersAreTheTilesThatAreNoMainWonder) {
    Game& game = Game::Instance();
    // Types 1 and 10 are main wonders and 19 is not, so the second and fourth tiles remain, in
    // list order.
    for (const char* tile : {"[256, 512, 1]", "[128, 256, 19]", "[256, 512, 10]", "[384, 768, 19]"})
        game.WonderTiles.push_back(std::make_shared<WonderTile>(1, TablesJson(tile)));
    const MapTargetAnswers answers;
    EXPECT_EQ(answers.MiniWonderPositions(), (std::vector<GridVector>{{128, 256}, {384, 768}}));
    // The list belongs to the Game singleton and must not reach other tests. The same answers
    // object then reports nothing, so it reads the list at each call and keeps no copy.
    game.WonderTiles.clear();
    EXPECT_TRUE(answers.MiniWonderPositions().empty());
}

TEST(Wonders, TitlesReadEachValueAsTextAndHoldAPlayer) {
    WonderTitle title(TablesJson(R"({"1": 10, "9": "5", "4": "x"})"));
    // The pairs keep the order of the JSON, 1, 9, 4, unsorted. The number 10 and the text "5" are
    // both read, and the unreadable "x" gives 0 without dropping its pair.
    EXPECT_EQ(title.BonusesList,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 10}, {9, 5}, {4, 0}}));
    EXPECT_FALSE(title.AssignedPlayer);
    title.AssignPlayer(
        TablesJson(R"({"userId": 1001, "kingdomId": 12, "userName": "Ana", "allianceAcronym": "ABC"})"));
    ASSERT_TRUE(title.AssignedPlayer);
    EXPECT_EQ(title.AssignedPlayer->UserId, 1001u);
    EXPECT_EQ(title.AssignedPlayer->KingdomId, 12);
    EXPECT_EQ(title.AssignedPlayer->UserName, "Ana");
    EXPECT_EQ(title.AssignedPlayer->AllianceAcronym, "ABC");
    title.Reset();
    EXPECT_FALSE(title.AssignedPlayer);
    title.AddBonus(3, 7);
    // An added bonus goes to the end, behind the ones read from the JSON.
    EXPECT_EQ(title.BonusesList.back(), (std::pair<std::int32_t, std::int32_t>{3, 7}));
}

TEST(SearchMap, DefaultsWithoutTheKeyAndZerosForMissingMembers) {
    const SearchMapConfig defaults;
    EXPECT_EQ(defaults.Level, 6);
    EXPECT_EQ(defaults.Distance, 10);
    // Once an object is given, the defaults no longer apply: the missing distance is 0 and not 10.
    const SearchMapConfig levelOnly(TablesJson(R"({"level": 3})"));
    EXPECT_EQ(levelOnly.Level, 3);
    EXPECT_EQ(levelOnly.Distance, 0);
}

}  // namespace
}  // namespace bluegray
