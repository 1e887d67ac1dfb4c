// The map's share of the configuration: which key fills which table, their defaults, a second load
// of the same document, one bad key among good ones, and the shared document.
#include "map/definitions/map_config.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/resource_tiles_config.hpp"
#include "map/definitions/search_map_config.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "model/random_json.hpp"
#include "model/state/game.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

using Type = MonsterCacheResource::MonsterType;

// Each test gets its own Game, but the wonder titles, the arena radius and the crash reporter are
// process-wide. The fixture therefore puts those back by hand, or one test's load would show up in
// the next one's expectations.
class MapConfigTest : public ::testing::Test {
  protected:
    MapConfigTest() {
        // The reporter keeps what earlier tests reported, and a test below compares the exact
        // number of exceptions.
        CrashReporter::Instance().Clear();
        Game::wonderTitles.clear();
        Game::superWonderTitles.clear();
    }
    ~MapConfigTest() override {
        Game::wonderTitles.clear();
        Game::superWonderTitles.clear();
        // 40 is the radius the defaults test expects when no key sets it. EveryKeyFillsItsTable
        // leaves 55 behind, which would break that test if it ran later.
        SuperKingdomHelper::ArenaRadius = 40;
    }
    // Takes the members without the outer braces, so Load("") reads the empty object {} and two
    // literals can be joined as long as the first ends with a comma.
    void Load(const std::string& members) {
        map_config::LoadDataFromConfig(*game, boost::json::parse("{" + members + "}"));
    }
    std::unique_ptr<Game> game = std::make_unique<Game>();
};

TEST_F(MapConfigTest, WithoutTheMapsKeysTheTablesAreEmptyAndTheSearchHasItsDefaults) {
    Load("");
    ASSERT_TRUE(game->Monsters);
    EXPECT_EQ(game->Monsters->MaxMonsterLevel(1), 0);
    ASSERT_TRUE(game->Forts);
    EXPECT_TRUE(game->Forts->forts.empty());
    ASSERT_TRUE(game->SearchMapConfig);
    // 6 and 10 stand for a searchMonster key that is absent altogether. A key that is present but
    // incomplete gives other values, as EveryKeyFillsItsTable shows for the distance.
    EXPECT_EQ(game->SearchMapConfig->Level, 6);
    EXPECT_EQ(game->SearchMapConfig->Distance, 10);
    // Unlike the three tables above, this one stays null without its key, so code that uses it has
    // to check the pointer first.
    EXPECT_FALSE(game->ResourceTilesConfig);
    EXPECT_TRUE(game->Wonders.empty());
    EXPECT_EQ(SuperKingdomHelper::ArenaRadius, 40);
}

TEST_F(MapConfigTest, NewMonstersWinOverTheOlderKey) {
    // The two sets are written in different forms: "1" wraps its levels in "levels" beside a
    // stamina cost, while "2" holds them directly. GetMonsterType takes the level first and the
    // set second, so (3, 1) finds type 2, an Ogre.
    Load(R"("newMonsters": {"1": {"staminaCost": 5, "levels": {"3": {"type": 2}}}, "2": {"1": {"type": 3}}},)"
         R"("monsters": {"7": {"type": 1}})");
    EXPECT_EQ(game->Monsters->GetMonsterType(3, 1), Type::Ogre);
    // Level 7 stands in the older key alone. None shows that the older key is ignored as a whole,
    // not merged in for the levels the newer one lacks.
    EXPECT_EQ(game->Monsters->GetMonsterType(7, 1), Type::None);
    EXPECT_EQ(game->Monsters->GetMonsterType(1, 2), Type::Dragon);
    // A new Game, so that nothing from the first load can answer for the older key.
    game = std::make_unique<Game>();
    Load(R"("monsters": {"7": {"type": 1}})");
    EXPECT_EQ(game->Monsters->GetMonsterType(7, 1), Type::Wraith);
    // The older form here carries no stamina cost, so this is the fallback value.
    EXPECT_EQ(game->Monsters->GetStaminaCost(1), 2000);
}

TEST_F(MapConfigTest, EveryKeyFillsItsTable) {
    Load(
        R"("newForts": {"4": {"staminaCost": 30}}, "resourceTiles": {"2": {"1": {"minItems": 1}}},)"
        R"("wonders": [[1, {"size": 3}], {"x": 1}], "wonderTilesPerKingdomType": {"1": [[1, 2, 1]], "2": 5, "10": [[3, 4, 10]]},)"
        R"("newKingdomTitles": {"1": {"1": {"9": 5}}, "2": {"1": {}, "2": {}}}, "searchMonster": {"level": 3},)"
        R"("superKingdom": {"k": 300, "displayedId": 900, "available": {"y": 55}})");
    EXPECT_EQ(game->Forts->GetDetails(4).StaminaCost, 30);
    EXPECT_EQ(game->ResourceTilesConfig->GetMinItems(2, 1), 1);
    ASSERT_EQ(game->Wonders.size(), 2u);  // a definition that is not an array is still added, empty
    EXPECT_EQ(game->Wonders[0]->Size, 3);
    EXPECT_EQ(game->Wonders[1]->TypeId, 0);
    ASSERT_EQ(game->WonderTiles.size(), 2u);  // a kingdom type whose value is no array is skipped
    // Key "2" holds 5 and is dropped, so the entry from "10" moves up to index 1.
    EXPECT_EQ(game->WonderTiles[1]->KingdomType, KingdomType::Super);
    EXPECT_EQ(Game::GetWonderTitles(false).at(1)->BonusesList,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{9, 5}}));
    // The flag picks the set: true reads the titles under "2", which has two, and false those
    // under "1", which has one.
    EXPECT_EQ(Game::GetWonderTitles(true).size(), 2u);
    EXPECT_EQ(game->SearchMapConfig->Level, 3);
    // searchMonster is present with a level but no distance, and the missing member reads as 0
    // instead of the 10 used when the whole key is absent.
    EXPECT_EQ(game->SearchMapConfig->Distance, 0);
    EXPECT_EQ(SuperKingdomHelper::ArenaRadius, 55);
}

TEST_F(MapConfigTest, ASecondLoadLeavesEachTableTheSameSize) {
    const std::string document =
        R"("wonders": [[1, {}], [10, {}], [19, {}]], "wonderTilesPerKingdomType": {"1": [[1, 1, 1], [2, 2, 19]]},)"
        R"("newKingdomTitles": {"1": {"1": {}}, "2": {"1": {}, "2": {}}}, "newForts": {"1": {}, "4": {}})";
    // Captures by reference and reads the tables at each call, so the same lambda measures the
    // state after either load.
    const auto sizes = [&] {
        return std::vector<std::size_t>{game->Wonders.size(), game->WonderTiles.size(),
                                        Game::wonderTitles.size(), Game::superWonderTitles.size(),
                                        game->Forts->forts.size()};
    };
    Load(document);
    const auto first = sizes();
    EXPECT_EQ(first, (std::vector<std::size_t>{3, 2, 1, 2, 2}));
    Load(document);
    // Wonders and WonderTiles are lists: a load that appended without emptying them would give 6
    // and 4 here instead of 3 and 2.
    EXPECT_EQ(sizes(), first);
}

TEST_F(MapConfigTest, OneBadKeyIsReportedAndKeepsItsTableWhileTheOthersLoad) {
    Load(R"("newForts": {"1": {"staminaCost": 5}}, "resourceTiles": {"1": {"1": {"maxItems": 4}}})");
    // Five of these six values have the wrong shape; wonderTilesPerKingdomType is the good one,
    // and it comes last to show that reading goes on past the failures.
    Load(R"("newForts": [1], "resourceTiles": 3, "wonders": {"1": 2}, "searchMonster": "far",)"
         R"("newKingdomTitles": {"1": 4}, "wonderTilesPerKingdomType": {"1": [[5, 6, 1]]})");
    EXPECT_EQ(game->Forts->GetDetails(1).StaminaCost, 5);
    EXPECT_EQ(game->ResourceTilesConfig->GetMaxItems(1, 1), 4);
    EXPECT_TRUE(game->Wonders.empty());
    EXPECT_EQ(game->SearchMapConfig->Level, 6);
    EXPECT_EQ(game->WonderTiles.size(), 1u);
    // One report per bad key. The count covers both loads, so it also shows that the first one
    // reported nothing.
    EXPECT_EQ(CrashReporter::Instance().Exceptions().size(), 5u);
}

TEST_F(MapConfigTest, TheMonsterTablesOutliveTheDocument) {
    {
        // The document lives in this inner scope and is destroyed before the checks. A table that
        // kept references into it would be reading freed memory below.
        const ConfigDocument document(boost::json::parse(
            R"({"newMonsters": {"1": {"staminaCost": 3, "levels": {"2": {"type": 1}}}, "2": {"4": {"type": 2}}}})"));
        map_config::LoadDataFromConfig(*game, document);
    }
    EXPECT_EQ(game->Monsters->GetMonsterType(4, 2), Type::Ogre);
    EXPECT_EQ(game->Monsters->GetMonsterType(2, 1), Type::Wraith);
    EXPECT_EQ(game->Monsters->GetStaminaCost(1), 3);
}

TEST_F(MapConfigTest, RandomValuesAtEveryKeyNeverCrashTheReader) {
    // Keys the loader looks for inside its tables, so that random values get past the outermost
    // level instead of being passed over as unknown members.
    static const std::vector<const char*> names = {"1",       "2",           "10",        "20",
                                                   "levels",  "staminaCost", "type",      "troops",
                                                   "rewards", "booster",     "available", "y"};
    // The fixed seed gives the same 300 documents on every run, so a failing trial can be
    // repeated.
    std::mt19937 random(63);
    for (int trial = 0; trial < 300; ++trial) {
        JsonObject document;
        for (const char* key : {"newMonsters", "monsters", "newForts", "newKingdomTitles", "resourceTiles",
                                "wonders", "wonderTilesPerKingdomType", "searchMonster", "superKingdom"}) {
            if (random() % 2 == 0) document[key] = testing::RandomJson(random, names, "x");
        }
        // The same Game takes all the trials, so each load also meets whatever the earlier ones
        // left in the tables.
        map_config::LoadDataFromConfig(*game, JsonNode(std::move(document)));
    }
    EXPECT_TRUE(game->Monsters && game->Forts && game->SearchMapConfig);
}

}  // namespace
}  // namespace bluegray
