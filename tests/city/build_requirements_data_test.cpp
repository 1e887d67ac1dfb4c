// The building level table of the configuration: what a level reads into, what an absent level
// answers, the castle's levels as the cap of every kind, and the single-kind queries.
#include "city/model/build_requirements_data.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "model/items/bonuses.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

// Parses small JSON level tables and checks what each query answers by building type and level.
// Load also copies the castle's highest level into the shared Game::constructionMaxLevel, which
// the table consults on queries: a level above it counts as absent even if the JSON has it. A
// table used without that step would answer as if it were empty, and the destructor sets the cap
// back to 0 so that it does not reach the next test. Present and absent differ in the answers: a
// present level without a key can give -1, an absent level 0 or no value.
class BuildRequirementsDataTest : public ::testing::Test {
  protected:
    ~BuildRequirementsDataTest() override { Game::constructionMaxLevel = 0; }
    BuildRequirementsData Load(const std::string& text) {
        BuildRequirementsData table(boost::json::parse(text));
        // GetMaxLevel counts the levels in the table without applying the cap, so it can be used
        // here to set the cap, whatever value was left in it before.
        Game::constructionMaxLevel = table.GetMaxLevel(1);
        return table;
    }
    // A castle of `castleLevels` levels (so the cap is that) plus the given kinds.
    static std::string WithCastle(int castleLevels, const std::string& others) {
        // The castle's levels are empty objects, as their number is what counts: two levels and no
        // other kinds give {"1": {"levels": {"1": {},"2": {}}}}.
        std::string levels;
        for (int l = 1; l <= castleLevels; ++l)
            levels += (l > 1 ? "," : "") + ("\"" + std::to_string(l) + "\": {}");
        // The other kinds come as bare "key": value pairs without outer braces. The comma is added
        // only when there are some, since a trailing comma is not valid JSON. A second "1" among
        // them would replace the castle and with it the cap.
        return R"({"1": {"levels": {)" + levels + "}}" + (others.empty() ? "" : "," + others) + "}";
    }
};

TEST_F(BuildRequirementsDataTest, ALevelReadsEveryKeyAndKeepsStartValuesForAbsentOnes) {
    const auto table = Load(WithCastle(3, R"("3": {"canDemolish": true, "levels": {"2": {
        "capacity": 1000, "resurrectCapacity": 40, "reviveTime": 600, "imprisonedKilledPercentage": 7,
        "buildings": {"1": 2}, "resources": {"4": 800}, "bonuses": {"troopAttack": 0, "troopDefense": 3},
        "totalBonuses": {"troopDefense": 5, "troopHealth": -2},
        "rewards": {"power": 120, "resources": {"1": 500}, "items": [{"77": 2}, {"78": 1}], "allRallyCapacity": 5000},
        "requirements": {"items": [{"id": 9, "amount": 3}]}}}})"));
    const std::optional<BuildRequirementLevel> level = table.Level(3, 2);
    ASSERT_TRUE(level.has_value());
    // The JSON has no "time", so the start value -1 remains; a time of 0 can thus be told from one
    // that was not given.
    EXPECT_EQ(level->Time, -1);
    EXPECT_EQ(table.GetTimeNeeded(3, 2), -1) << "a present level without \"time\"";
    // Level 3 is within the castle's cap of 3, but this kind has no such level.
    EXPECT_EQ(table.GetTimeNeeded(3, 3), 0) << "an absent level";
    EXPECT_EQ(level->MarchCapacity, -1);
    EXPECT_FLOAT_EQ(level->KingTax, -1.0f);
    EXPECT_EQ(level->Capacity, 1000);
    EXPECT_TRUE(table.CanDemolish(3));
    // The castle has an entry without the flag, and type 12 below has no entry at all; both answer
    // false.
    EXPECT_FALSE(table.CanDemolish(1));
    EXPECT_FALSE(table.CanDemolish(12));
    // The query and the JSON use different words: this one reads "resurrectCapacity", and the time
    // below reads "reviveTime".
    EXPECT_EQ(table.GetLiberateCapacity(3, 2), 40u);
    EXPECT_EQ(table.GetLiberateTime(3, 2), 600u);
    EXPECT_EQ(table.GetImprisonedKilledPercentage(3, 2), 7u);
    EXPECT_EQ(table.GetBuildingsNeeded(3, 2)->ToMap(), (std::map<std::int32_t, std::int32_t>{{1, 2}}));
    EXPECT_EQ(table.GetResourcesNeeded(3, 2)->ToMap(), (std::map<std::int32_t, std::int32_t>{{4, 800}}));
    // The troopAttack of 0 is dropped on reading, so a caller sees just the bonuses that have an
    // effect.
    EXPECT_EQ(*table.GetBonuses(3, 2), (std::map<std::string, std::int32_t>{{"troopDefense", 3}}));
    EXPECT_TRUE(table.DisplayDetailsAsBonus(3, 2));
    EXPECT_EQ(table.GetTotalBonusesValue(3, 2, "troopDefense"), 5);
    EXPECT_EQ(table.GetTotalBonusesValue(3, 2, "troopHealth"), 0) << "values below 1 are left out";
    EXPECT_EQ(table.GetRewardPower(3, 2), 120u);
    EXPECT_EQ(table.GetResourcesRewards(3, 2)->ToMap(), (std::map<std::int32_t, std::int32_t>{{1, 500}}));
    // Reward items are a list of one-pair objects, id to amount, joined here into one map. The
    // required items further down use another shape, with "id" and "amount" as separate keys.
    EXPECT_EQ(table.GetRewardItems(3, 2)->ToMap(), (std::map<std::int32_t, std::int32_t>{{77, 2}, {78, 1}}));
    // Power, resources and items have queries of their own and are kept out of this map; what
    // remains of the rewards is read as a number under its name.
    EXPECT_EQ(*table.GetRewards(3, 2), (std::map<std::string, float>{{"allRallyCapacity", 5000}}));
    EXPECT_FLOAT_EQ(table.GetReward(3, 2, "allRallyCapacity"), 5000);
    EXPECT_FLOAT_EQ(table.GetReward(3, 2, "other"), 0);
    EXPECT_EQ(table.GetItems(3, 2)->ToMap(), (std::map<std::int32_t, std::int32_t>{{9, 3}}));
    // An absent level gives no map at all, whereas a present level that lists nothing gives an
    // empty one.
    EXPECT_FALSE(table.GetItems(3, 1).has_value());
}

TEST_F(BuildRequirementsDataTest, TheCastleCapsEveryKind) {
    // Each barracks level has its own number as capacity, so an answer shows which level was read.
    // The 35 levels go past the castle's 30.
    std::string barracks = R"("10": {"levels": {)";
    for (int l = 1; l <= 35; ++l)
        barracks +=
            (l > 1 ? "," : "") + ("\"" + std::to_string(l) + R"(": {"capacity": )" + std::to_string(l) + "}");
    barracks += "}}";
    const auto table = Load(WithCastle(30, barracks));
    EXPECT_EQ(Game::constructionMaxLevel, 30);
    EXPECT_EQ(table.GetMaxLevel(10), 35);
    EXPECT_TRUE(table.HasBuildingOfLevel(10, 30));
    // Level 31 is in the table but above the cap, so it answers like a missing level, and its
    // capacity below is 0 and not 31.
    EXPECT_FALSE(table.HasBuildingOfLevel(10, 31));
    EXPECT_EQ(table.GetCapacity(10, 31), 0u);
    EXPECT_EQ(table.GetCapacity(10, 30), 30u);

    Game::constructionMaxLevel = 0;  // before any configuration nothing is present
    // The table itself is unchanged; the cap is looked up at the time of the query and not fixed
    // when the table is read.
    EXPECT_FALSE(table.HasBuildingOfLevel(10, 1));
}

TEST_F(BuildRequirementsDataTest, AStorehouseCapacityObjectIsPerResource) {
    const auto table = Load(WithCastle(2, R"("4": {"levels": {"2": {"capacity": {"1": 1000, "2": 1000}}}})"));
    // The first argument is a resource type, not a building type; the building is the storehouse,
    // type 4.
    EXPECT_EQ(table.GetVaultCapacity(1, 2), 1000u);
    EXPECT_EQ(table.GetVaultCapacity(5, 2), 0u);
    // A capacity given as an object leaves the plain capacity at 0, so the two queries do not mix.
    EXPECT_EQ(table.GetCapacity(4, 2), 0u);
}

TEST_F(BuildRequirementsDataTest, CapacitiesTakeTheirKindsBonus) {
    const auto table = Load(WithCastle(2, R"("4": {"levels": {"2": {"capacity": {"1": 1000}}}},
                                              "3": {"levels": {"2": {"capacity": 1000}}},
                                              "12": {"levels": {"2": {"capacity": 1000}}},
                                              "10": {"levels": {"2": {"capacity": 1000}}})"));
    // Vault 10 %, prison 20 %, hospital 30 %; the barracks has no capacity bonus.
    Bonuses::Publish(std::make_shared<Bonuses>(boost::json::parse(R"({"67": 10, "68": 20, "62": 30})")));
    // The table was loaded before the bonuses were published, so the bonus is applied when the
    // query is made: 1000 plus 10 % is 1100.
    EXPECT_EQ(table.GetVaultCapacity(1, 2), 1100u);
    EXPECT_EQ(table.GetCapacity(3, 2), 1200u);
    EXPECT_EQ(table.GetCapacity(12, 2), 1300u);
    EXPECT_EQ(table.GetCapacity(10, 2), 1000u);
    // Withdraws the bonuses, which are shared by the whole process; queries then answer with the
    // table's plain value, as the next check shows.
    Bonuses::Publish(nullptr);
    EXPECT_EQ(table.GetVaultCapacity(1, 2), 1000u);
}

TEST_F(BuildRequirementsDataTest, SingleKindQueriesAnswerOnlyForTheirKind) {
    const auto table =
        Load(R"({"1": {"levels": {"1": {"marchCapacity": 10, "maxAllianceHelp": 4, "activeMarchesCapacity": 2,
        "totalScout": 99, "totalCollectionLimit": 99, "totalRallyCapacity": 99}}},
        "13": {"levels": {"1": {"totalScout": 5}}}, "15": {"levels": {"1": {"totalCollectionLimit": 7}}},
        "17": {"levels": {"1": {"totalRallyCapacity": 3000}}}, "16": {"levels": {"1": {}}},
        "14": {"levels": {"1": {"totalTax": 2, "kingTax": 0.5, "totalResourceHelpCapacity": 100}}}})");
    // The 99s under the castle are decoys: a query that read the castle instead of its own kind
    // would return 99 where 5, 7 or 3000 is expected below.
    EXPECT_EQ(table.GetMarchSize(1), 10u);
    EXPECT_EQ(table.GetMaxAllianceHelp(1), 4);
    EXPECT_EQ(table.GetActiveMarchesCapacity(1), 2);
    EXPECT_EQ(table.GetScoutCost(1), 5);
    EXPECT_EQ(table.GetTotalCollectionLimit(1), 7);
    EXPECT_EQ(table.GetHallOfWarRallyCapacity(1), 3000);
    EXPECT_EQ(table.GetEmbassyReinforceCapacity(1), -1) << "the level is there, the key is not";
    // The castle has one level here, so level 2 is absent and answers 0, unlike the -1 of a
    // present level without the key.
    EXPECT_EQ(table.GetEmbassyReinforceCapacity(2), 0);
    EXPECT_EQ(table.GetTradeTax(1), 2);
    EXPECT_FLOAT_EQ(table.GetKingTax(1), 0.5f);
    EXPECT_EQ(table.GetResourceHelpCapacity(1), 100);
}

// A key given twice keeps its later value: a type ("3" and "03"), a level ("1" and "01") or an entry
// of a list ("4" and "04"); a name that several levels list reads for each.
TEST_F(BuildRequirementsDataTest, AKeyGivenTwiceKeepsItsLaterValue) {
    const auto table = Load(R"({"1": {"levels": {"1": {}, "2": {}}},
        "3": {"canDemolish": true, "levels": {"1": {"time": 5}}},
        "03": {"levels": {
            "1": {"time": 7, "bonuses": {"troopAttack": 9}},
            "2": {"time": 8, "bonuses": {"troopAttack": 4}, "rewards": {"items": [{"5": 1}, {"5": 2}]}},
            "01": {"time": 9, "resources": {"4": 1, "2": 9, "04": 3}, "bonuses": {"troopAttack": 2}}}}})");
    // "3" and "03" are the same number, so together with the castle there are two types and not
    // three.
    EXPECT_EQ(table.BuildingTypeCount(), 2u);
    EXPECT_FALSE(table.CanDemolish(3)) << "the later entry of the type has no canDemolish";
    EXPECT_EQ(table.GetMaxLevel(3), 2);
    // Level 1 is given as 5 in the replaced entry, then as 7 and as 9 within the later one; the
    // last value counts.
    EXPECT_EQ(table.GetTimeNeeded(3, 1), 9);
    EXPECT_EQ(table.GetTimeNeeded(3, 2), 8);
    EXPECT_EQ(table.GetResourcesNeeded(3, 1)->ToMap(),
              (std::map<std::int32_t, std::int32_t>{{2, 9}, {4, 3}}));
    // Key 4 first has 1 and then 3 through "04"; key 2 between them keeps its 9, and a lookup by
    // key must find the later value too.
    EXPECT_EQ(table.GetResourcesNeeded(3, 1)->at(4), 3);
    EXPECT_TRUE(table.GetResourcesNeeded(3, 2)->empty());
    EXPECT_EQ(*table.GetBonuses(3, 1), (std::map<std::string, std::int32_t>{{"troopAttack", 2}}));
    EXPECT_EQ(*table.GetBonuses(3, 2), (std::map<std::string, std::int32_t>{{"troopAttack", 4}}));
    // The two amounts for item 5 are not added up: the result is 2, not 3.
    EXPECT_EQ(table.GetRewardItems(3, 2)->ToMap(), (std::map<std::int32_t, std::int32_t>{{5, 2}}));
    EXPECT_TRUE(table.GetRewards(3, 2)->empty());
}

TEST_F(BuildRequirementsDataTest, BadValuesReadAsZeroAndAnotherShapeGivesAnEmptyTable) {
    const auto table =
        Load(R"({"1": {"levels": {"1": {"time": "soon", "capacity": [1]}, "x": {"time": 5}}}})");
    // A value of the wrong kind reads as 0, not as the -1 of a key that is not there.
    EXPECT_EQ(table.GetTimeNeeded(1, 1), 0);
    EXPECT_EQ(table.Level(1, 1)->Capacity, 0);
    EXPECT_EQ(table.GetTimeNeeded(1, 0), 5) << "a level name that is no number reads as level 0";
    // Valid JSON whose top is a list has no types to read; the table comes out empty and nothing
    // is thrown.
    EXPECT_EQ(BuildRequirementsData(boost::json::parse("[1, 2]")).BuildingTypeCount(), 0u);
    EXPECT_EQ(BuildRequirementsData().BuildingTypeCount(), 0u);
}

}  // namespace
}  // namespace bluegray
