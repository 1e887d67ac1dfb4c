// The monster sets and the fort table: both set forms, the level keys, the kind that selects a set,
// and the empty answers of levels and types that are not configured.
#include <gtest/gtest.h>

#include "foundation/engine/ports.hpp"
#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/troop_counts.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using Type = MonsterCacheResource::MonsterType;

// Malformed text makes boost::json::parse throw, so a typo in a table ends the test with an
// exception instead of passing as an empty table.
JsonNode FortsJson(const char* text) {
    return boost::json::parse(text);
}

// Levels 3 and 4 are left out on purpose of the table's gaps, and level 2 gives neither troops nor
// rewards. The text is a bare level table, so it can be handed over whole as the older form or
// wrapped as the value of "levels". The highest key, 5, is the maximum level expected from it.
constexpr const char* kLevels = R"({
    "1": {"type": 1, "troops": {"1": {"1": 200}}, "rewards": [11, 12]},
    "2": {"type": 2},
    "5": {"type": 3, "troops": {"2": {"4": 50}}, "rewards": [13]}
})";

// What decides between the forms is "staminaCost", not "levels": the last row has "levels" but no
// cost, so it reads as the older form, and its maximum is still 3. Where no cost is given the
// handler answers 2000, and where there are no levels the maximum is 0.
TEST(Monsters, BothSetFormsAndTheirStaminaCost) {
    const struct {
        std::string set;
        std::int32_t stamina;
        std::int32_t maxLevel;
    } cases[] = {
        {std::string(R"({"staminaCost": 7, "levels": )") + kLevels + "}", 7, 5},
        {kLevels, 2000, 5},                     // the older form: the level table itself
        {R"({"staminaCost": 9})", 9, 0},        // no levels
        {"{}", 2000, 0},                        // an empty older table
        {R"({"levels": {"3": {}}})", 2000, 3},  // no cost: older form, then its levels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const MonsterHandler set(FortsJson(c.set.c_str()));
        EXPECT_EQ(set.StaminaCost, c.stamina);
        EXPECT_EQ(set.MaxMonsterLevel, c.maxLevel);
    }
}

// One Monsters object holds two sets with different contents, so a lookup that ignores the kind
// shows up at once: level 1 exists just in the normal set and level 4 just in the other one.
TEST(Monsters, LevelsAndTheKindThatSelectsTheSet) {
    Monsters monsters;
    // The joined string is a temporary that lives until the end of this full statement, so the
    // pointer from c_str() is still good while the parser reads it.
    monsters.InitDefault(
        FortsJson((std::string(R"({"staminaCost": 7, "levels": )") + kLevels + "}").c_str()));
    monsters.InitSuperWonder(FortsJson(R"({"4": {"type": 3, "rewards": [99]}})"));
    const struct {
        std::int32_t level;
        std::int32_t kind;
        Type type;
        std::vector<std::int32_t> rewards;
        bool troops;
    } cases[] = {
        {1, 1, Type::Wraith, {11, 12}, true},
        {2, 1, Type::Ogre, {}, true},      // no troops given: an empty troop set
        {3, 1, Type::None, {}, false},     // not configured
        {5, 0, Type::Dragon, {13}, true},  // kind 0 reads the normal set
        {5, 7, Type::Dragon, {13}, true},  // so does any value but 2
        {4, 2, Type::Dragon, {99}, true},
        {1, 2, Type::None, {}, false},
    };
    // Type, rewards and troops come from three separate calls, and each has to select the set by
    // the same rule. A missing level answers None, an empty list and no troop set.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " kind " << c.kind);
        EXPECT_EQ(monsters.GetMonsterType(c.level, c.kind), c.type);
        EXPECT_EQ(monsters.GetRewardsForLevel(c.level, c.kind), c.rewards);
        // has_value() tells a level without troops from a missing level. Level 2 has a value that
        // is empty, level 3 has no value at all.
        EXPECT_EQ(monsters.GetMonsterTroops(c.level, c.kind).has_value(), c.troops);
    }
    const auto levelOne = monsters.GetMonsterTroops(1, 1);
    // Asserted, not merely expected, because the next check dereferences the optional.
    ASSERT_TRUE(levelOne);
    // A TroopCount lists the outer key, the inner key and the amount: "troops": {"1": {"1": 200}}
    // becomes {1, 1, 200}.
    EXPECT_EQ(std::vector<TroopCount>(levelOne->begin(), levelOne->end()),
              (std::vector<TroopCount>{{1, 1, 200}}));
    EXPECT_TRUE(monsters.GetMonsterTroops(2, 1)->empty());
    EXPECT_EQ(monsters.GetStaminaCost(1), 7);
    // The table given to InitSuperWonder has no cost, so kind 2 answers the default 2000 while the
    // normal set keeps its 7.
    EXPECT_EQ(monsters.GetStaminaCost(2), 2000);
    EXPECT_EQ(monsters.MaxMonsterLevel(2), 4);
}

// Each level keeps its own troops and rewards, whatever the order of the keys; a level given twice
// (as "2" and "02") keeps its last entry.
TEST(Monsters, EachLevelKeepsItsOwnListsAndALevelGivenTwiceItsLast) {
    // Keys "2" and "02" are different to the JSON parser, so both entries reach the handler, which
    // reads each as level 2. The later one replaces the earlier whole: type 2 and rewards 2, 3
    // remain, and the troops {1, 1, 1} of the first are gone. Putting "10" first checks that lists
    // are found by level and not by their place in the text.
    const MonsterHandler set(FortsJson(R"({"staminaCost": 1, "levels": {
        "10": {"type": 3, "troops": {"2": {"1": 5, "3": 6}}, "rewards": [4, 5, 6]},
        "2": {"type": 1, "troops": {"1": {"1": 1}}, "rewards": [1]},
        "02": {"type": 2, "rewards": [2, 3]}}})"));
    const struct {
        std::int32_t level;
        Type type;
        std::vector<std::int32_t> rewards;
        std::vector<TroopCount> troops;
    } cases[] = {
        {2, Type::Ogre, {2, 3}, {}},
        {10, Type::Dragon, {4, 5, 6}, {{2, 1, 5}, {2, 3, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(set.GetMonsterType(c.level), c.type);
        EXPECT_EQ(set.GetRewardsForLevel(c.level), c.rewards);
        const auto troops = set.GetMonsterTroops(c.level);
        // A failed assertion here returns from the whole test, so the rows after it are not
        // checked.
        ASSERT_TRUE(troops);
        EXPECT_EQ(std::vector<TroopCount>(troops->begin(), troops->end()), c.troops);
    }
    // Levels compare as numbers; compared as text, "2" would rank above "10".
    EXPECT_EQ(set.MaxMonsterLevel, 10);
    EXPECT_FALSE(set.GetMonsterTroops(3));
}

// The last killed level is stored inside the set chosen by the kind. Initialising the second set
// again takes its 12 back to 0, while the 4 kept in the normal set survives.
TEST(Monsters, TheLastKilledLevelBelongsToOneSetAndARebuildForgetsIt) {
    Monsters monsters;
    monsters.SetLastKilledMonsterLevel(12, 2);  // before any configuration: kept in the empty set
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(2), 12);
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(1), 0);
    monsters.SetLastKilledMonsterLevel(4, 1);
    monsters.InitSuperWonder(FortsJson(kLevels));
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(2), 0);
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(1), 4);
}

// Writes its three arguments into the result, so one string comparison shows the base term, the
// theme and the super flag that reached the port.
class ThemedTerms final : public MapEventTermsPort {
  public:
    std::string MonsterTermTranslation(const std::string& base, std::int32_t theme,
                                       bool super) const override {
        return base + "/" + std::to_string(theme) + (super ? "/super" : "");
    }
};

TEST(Monsters, TheReportNameIsThemedAndEmptyWithoutAReport) {
    Monsters monsters;
    monsters.InitDefault(FortsJson(kLevels));
    monsters.InitSuperWonder(FortsJson(kLevels));
    ThemedTerms terms;
    // Declared after the terms it refers to, so it is destroyed before them.
    const testing::ScopedPort<MapEventTermsPort> scoped{terms};
    // The third argument is the optional theme. Theme 0 is a real theme and gives
    // "Dragon/0/super", whereas nullopt gives an empty name. An unconfigured level still goes
    // through the port, with None as its base.
    EXPECT_EQ(monsters.GetMonsterNameReport(2, 1, 3), "Ogre/3");
    EXPECT_EQ(monsters.GetMonsterNameReport(5, 2, 0), "Dragon/0/super");
    EXPECT_EQ(monsters.GetMonsterNameReport(9, 1, 1), "None/1");
    EXPECT_EQ(monsters.GetMonsterNameReport(1, 1, std::nullopt), "");
}

// Costs exist on two floors: type 1 costs 20 and its level 1 costs 25, and neither overwrites the
// other. Fields left out read as 0, as the amount of level 2 does, and a type without "levels" has
// an empty Details.
TEST(Forts, TypesAndLevelsWithTheirDetails) {
    FortsHandler forts(FortsJson(R"({
        "1": {"staminaCost": 20, "levels": {
            "1": {"recommendedTroops": {"tier": 2, "amount": 500}, "allianceGift": 3, "staminaCost": 25,
                  "rewards": [7, 8], "monument": {"type": 12}},
            "2": {"recommendedTroops": {"tier": 3}, "monument": 5}}},
        "4": {"levels": {"1": {}}},
        "20": {"staminaCost": 40}
    })"));
    const FortLevelDetails& first = forts.GetFortLevelDetails(1, 1);
    EXPECT_EQ(first.RecommendedTroops.Tier, 2);
    EXPECT_EQ(first.RecommendedTroops.Amount, 500);
    EXPECT_EQ(first.AllianceGiftLevel, 3);
    EXPECT_EQ(first.StaminaCost, 25);
    EXPECT_EQ(first.MonumentId, 12);
    EXPECT_EQ(first.Rewards, (std::vector<std::int32_t>{7, 8}));
    const FortLevelDetails& second = forts.GetFortLevelDetails(1, 2);
    EXPECT_EQ(second.RecommendedTroops.Tier, 3);
    EXPECT_EQ(second.RecommendedTroops.Amount, 0);
    EXPECT_EQ(second.MonumentId, 0);  // a monument that is not an object
    EXPECT_EQ(forts.GetDetails(1).StaminaCost, 20);
    EXPECT_EQ(forts.GetDetails(4).StaminaCost, 0);
    EXPECT_EQ(forts.GetDetails(20).StaminaCost, 40);
    EXPECT_TRUE(forts.GetDetails(20).Details.empty());
}

// Looking up a level inserts it when it is absent. Asking for level 30 of type 4 takes Details
// from one entry to two, so a lookup changes the size that later code sees.
TEST(Forts, AnUnconfiguredLevelIsANewEmptyEntryThatIsKept) {
    FortsHandler forts(FortsJson(R"({"4": {"staminaCost": 30, "levels": {"1": {"staminaCost": 5}}}})"));
    FortLevelDetails& missing = forts.GetFortLevelDetails(4, 30);
    EXPECT_EQ(missing.RecommendedTroops.Tier, 0);
    EXPECT_EQ(missing.RecommendedTroops.Amount, 0);
    EXPECT_EQ(missing.StaminaCost, 0);
    EXPECT_EQ(missing.MonumentId, 0);
    EXPECT_TRUE(missing.Rewards.empty());
    EXPECT_EQ(forts.GetDetails(4).Details.size(), 2u);
    // The second lookup must return the same entry, so a change made through the first reference
    // is not lost.
    EXPECT_EQ(&forts.GetFortLevelDetails(4, 30), &missing);
    EXPECT_EQ(forts.GetDetails(9).StaminaCost, 0);  // a type that is not configured
    // Types 4 and 9: the lookup of type 9 just above has added an entry too.
    EXPECT_EQ(forts.forts.size(), 2u);
}

// A level number given twice ("1" and "01") is read over the one before, as one entry; a list of more
// rewards than are held in place keeps them all, also in a copy.
TEST(Forts, ALevelGivenTwiceIsReadOverAndLongRewardListsAreKept) {
    // Unlike the monster sets, a repeated level here is merged field by field. Cost 5 and monument
    // 12 stay from "1", the gift 4 comes from "01", and the rewards are replaced rather than
    // appended, giving 3, 4, 5, 6 and not six numbers.
    FortsHandler forts(FortsJson(R"({"1": {"levels": {
        "1": {"staminaCost": 5, "monument": {"type": 12}, "rewards": [1, 2]},
        "01": {"allianceGift": 4, "rewards": [3, 4, 5, 6]}}}})"));
    ASSERT_EQ(forts.GetDetails(1).Details.size(), 1u);
    const FortLevelDetails& level = forts.GetFortLevelDetails(1, 1);
    EXPECT_EQ(level.StaminaCost, 5);
    EXPECT_EQ(level.MonumentId, 12);
    EXPECT_EQ(level.AllianceGiftLevel, 4);
    EXPECT_EQ(level.Rewards, (std::vector<std::int32_t>{3, 4, 5, 6}));
    FortRewards copy = level.Rewards;
    EXPECT_EQ(copy, (std::vector<std::int32_t>{3, 4, 5, 6}));
    // Emptying the copy must leave the level's own list intact, which the last check confirms: the
    // two do not share storage.
    copy = FortRewards();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(static_cast<std::vector<std::int32_t>>(level.Rewards), (std::vector<std::int32_t>{3, 4, 5, 6}));
}

// Merging happens within one update, not between two. The second call starts from nothing, so the
// cost 9 falls back to 0 and level 1 disappears because the new text does not name it.
TEST(Forts, AnUpdateClearsTheLevelsAndTheCost) {
    FortDetails details;
    details.UpdateDetails(FortsJson(R"({"staminaCost": 9, "levels": {"1": {"allianceGift": 2}, "2": {}}})"));
    details.UpdateDetails(FortsJson(R"({"levels": {"2": {"rewards": [4]}}})"));
    EXPECT_EQ(details.StaminaCost, 0);
    ASSERT_EQ(details.Details.size(), 1u);
    EXPECT_EQ(details.Details.at(2).Rewards, (std::vector<std::int32_t>{4}));
}

}  // namespace
}  // namespace bluegray
