// The select-troops window's arithmetic: the difficulty thresholds, the gathering bonus of each
// resource, the first rally time after both preparation bonuses, and the commander choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marches/ui/select_troops_rules.hpp"

namespace bluegray {
namespace {

namespace st = select_troops;

TEST(SelectTroopsRules, MonsterFightDifficultyThresholds) {
    struct Case {
        float player;
        const char* difficulty;
    } cases[] = {
        {0, "MonsterFightDificultyImpossible"}, {25, "MonsterFightDificultyImpossible"},
        {25.5f, "MonsterFightDificultyHard"},   {75, "MonsterFightDificultyHard"},
        {76, "MonsterFightDificultyMedium"},    {150, "MonsterFightDificultyMedium"},
        {150.5f, "MonsterFightDificultyEasy"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(st::MonsterFightDifficulty(c.player, 100), c.difficulty) << c.player;
}

// Each group is worked out by itself and the results are added: 15 x 24 = 360 for the first and 2
// x 5 = 10 for the second. Without groups the sum is 0.
TEST(SelectTroopsRules, GroupStrength) {
    // (10 + 5) x 2 x 2 x 3 x 4 x 0.5 + (1 + 1) x 1 x 1 x 10 x 1 x 0.5
    EXPECT_FLOAT_EQ(st::GroupStrength({{10, 5, 4, 2, 3}, {1, 1, 1, 1, 10}}), 360.0f + 10.0f);
    EXPECT_FLOAT_EQ(st::GroupStrength({}), 0.0f);
}

TEST(SelectTroopsRules, ResourceToGatheringBonus) {
    // The pairs follow no sequence, so they have to be listed one by one. 0 and 9 lie outside the
    // known resources 1 to 6 and get 50, the same as resource 4.
    const std::pair<int, int> table[] = {{1, 52}, {2, 51}, {3, 53}, {4, 50},
                                         {5, 54}, {6, 11}, {0, 50}, {9, 50}};
    for (const auto& [resource, bonus] : table) {
        EXPECT_EQ(st::GetBonusTypeBasedOnResourceSelected(resource), bonus) << resource;
    }
}

// The bonuses are added and taken from 5 minutes as seconds: 300 - (30 + 15) = 255, which is 4
// minutes 15. With no seconds left over that part is dropped, but the blank after "Minutes" stays.
TEST(SelectTroopsRules, FirstRallyTimeLabelAfterBothBonuses) {
    const auto term = [](const char* key) { return std::string(key); };
    struct Case {
        float alliance, commander;
        const char* label;
    } cases[] = {
        {0, 0, "5 Minutes "},
        {30, 15, "4 Minutes 15 Seconds"},
        {30.5f, 0, "4 Minutes 30 Seconds"},  // 269.5 rounds to the even 270
        {31.5f, 0, "4 Minutes 28 Seconds"},  // 268.5 rounds to the even 268
        {200, 200, "0 Minutes "},            // never below 0
    };
    for (const auto& c : cases) EXPECT_EQ(st::FirstRallyTimeLabel(c.alliance, c.commander, term), c.label);
}

TEST(SelectTroopsRules, CommanderChoices) {
    // Number 12 has the highest rarity, yet it is not the free commander chosen: level is compared
    // first, and its 3 loses to 5.
    std::vector<st::CommanderChoice> resting = {
        {.id = 7, .level = 5, .rarity = 2, .gathering = 10.4f, .marchSpeed = 3, .load = 1},
        {.id = 8, .level = 5, .rarity = 3, .gathering = 9.6f, .marchSpeed = 4, .load = 0},
        {.id = 12, .level = 3, .rarity = 4, .gathering = 10.0f, .marchSpeed = 4, .load = 2},
    };
    EXPECT_EQ(st::FindFreeCommander(resting), 8u);  // level 5, then the higher rarity
    // All three gather 10 once rounded: the march speed decides (8 and 12 at 4), then the load.
    EXPECT_EQ(st::FindCommanderByGatheringBonuses(resting), 12u);
    // With 12 out of the tie, 7 (10.4) and 8 (9.6) still share a rounded 10, and 8 wins by march
    // speed, 4 against 3.
    resting[2].gathering = 9.4f;  // 9 now
    EXPECT_EQ(st::FindCommanderByGatheringBonuses(resting), 8u);
    // 0 stands for no commander when the list is empty.
    EXPECT_EQ(st::FindFreeCommander({}), 0u);
    EXPECT_EQ(st::FindCommanderByGatheringBonuses({}), 0u);
}

// The order of the rules counts: editing a preset gives None even over a type already set, then a
// set type is kept, and only then does the target decide. The player's alliance is 77, so a castle
// of 77 is reinforced, while 0 and 5 are attacked.
TEST(SelectTroopsRules, SettlingTheMarchType) {
    using K = st::TargetKind::Kind;
    using T = March::Type;
    struct Case {
        const char* what;
        T current;
        bool editPreset;
        st::TargetKind target;
        T settled;
    } cases[] = {
        {"a preset under edit", T::Attack, true, {K::Monster}, T::None},
        {"an opener's type stays", T::Reinforce, false, {K::Monster}, T::Reinforce},
        {"a monster", T::None, false, {K::Monster}, T::AttackMonster},
        {"an ally's castle", T::None, false, {K::Building, 77}, T::Reinforce},
        {"a castle of no alliance", T::None, false, {K::Building, 0}, T::Attack},
        {"another alliance's castle", T::None, false, {K::Building, 5}, T::Attack},
        {"a free gather point", T::None, false, {K::GatherPoint}, T::Gather},
        {"a gather point with an owner", T::None, false, {K::GatherPoint, 0, true}, T::Attack},
        {"a gathering", T::None, false, {K::Gathering}, T::Attack},
        {"a tile without a known object", T::None, false, {K::None}, T::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(st::SettleMarchType(c.current, c.editPreset, c.target, 77), c.settled) << c.what;
}

TEST(SelectTroopsRules, RallyTimesWithinAFortsLife) {
    EXPECT_TRUE(st::RallyTimeAllowed(-1, 480));  // no constraint
    // The life is in seconds and the rally time in minutes: 15 x 60 = 900 just fits, and 899 is
    // one second short.
    EXPECT_TRUE(st::RallyTimeAllowed(900, 15));  // exactly its life
    EXPECT_FALSE(st::RallyTimeAllowed(899, 15));
    // A life of 0 does not restrict the choice either, although 60 minutes would be 3600 seconds.
    EXPECT_TRUE(st::RallyTimeAllowed(0, 60));
}

}  // namespace
}  // namespace bluegray
