// The skill table's 58 rows, its texts in the language of the moment, the group and bonus-type sums
// on a fixed owner, and the working fields a window fills.
#include "commanders/model/hero_skill_types.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using T = HeroSkillTypes::Type;

// An owner whose skill levels and rewards are tables.
struct FixedOwner : HeroSkillTypes::SkillOwner {
    // A skill without an entry reads as level 0, and a reward without an entry as 0, so a test
    // lists just the skills it needs.
    std::map<std::int32_t, std::int32_t> levels;
    std::map<std::pair<std::int32_t, std::int32_t>, float> rewards;  // (skill, level) -> reward
    std::int32_t GetSkillCurrentLevel(std::int32_t skill) const override {
        const auto found = levels.find(skill);
        return found == levels.end() ? 0 : found->second;
    }
    float GetSkillReward(std::int32_t skill, std::int32_t level) const override {
        const auto found = rewards.find({skill, level});
        return found == rewards.end() ? 0.0f : found->second;
    }
    // Stores the reward for this one level; the same skill asked at another level still gives 0.
    void Set(T skill, std::int32_t level, float reward) {
        levels[static_cast<std::int32_t>(skill)] = level;
        rewards[{static_cast<std::int32_t>(skill), level}] = reward;
    }
};

// The lookup puts "en:" before the key, so an expected text proves both which key a row uses and
// that it went through the lookup.
class HeroSkillTypesTest : public ::testing::Test {
  protected:
    HeroSkillTypesTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return "en:" + std::string(key); });
    }
    // The lookup is global; an empty one is set so that later tests do not get these prefixed
    // texts.
    ~HeroSkillTypesTest() override { texts::SetTermLookup({}); }
};

TEST_F(HeroSkillTypesTest, TheTableHas58RowsAndOneRank1RowPerGroup) {
    const auto& types = HeroSkillTypes::RowTypes();
    ASSERT_EQ(types.size(), 58u);
    for (std::int32_t value = 0; value <= 57; ++value) {
        // A row's position equals its enum value, so the list can be indexed by the type.
        EXPECT_EQ(static_cast<std::int32_t>(types[static_cast<std::size_t>(value)]), value);
        EXPECT_TRUE(HeroSkillTypes::HeroSkillDetails(value)) << value;
    }
    // Values just past the last row and below the first give an empty result, not a neighbouring
    // row.
    for (const std::int32_t missing : {58, 59, 60, 61, -1}) {
        EXPECT_FALSE(HeroSkillTypes::HeroSkillDetails(missing)) << missing;
    }
    // Rows are counted by group. None sits in group 0 with rank 0, so it adds nothing to the rank
    // 1 counts.
    std::map<std::uint8_t, int> rank1, rows;
    for (const T type : types) {
        const auto row = HeroSkillTypes::HeroSkillDetails(type);
        ++rows[row->Group];
        if (row->Rank == 1) ++rank1[row->Group];
        EXPECT_EQ(row->BonusEquivalent.has_value(), type != T::None);
    }
    for (std::uint8_t group = 1; group <= 34; ++group) EXPECT_EQ(rank1[group], 1) << int(group);
    // Three ranks for each resource production, two for the groups the table lists, one else.
    for (const std::uint8_t group : {1, 6, 7, 8, 9}) EXPECT_EQ(rows[group], 3) << int(group);
    for (const std::uint8_t group : {2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        EXPECT_EQ(rows[group], 2) << int(group);
    // The sizes add up to the whole table: 5 groups of 3, 13 of 2 and 16 of 1 make 57 rows, and
    // None is the 58th.
    for (std::uint8_t group = 19; group <= 34; ++group) EXPECT_EQ(rows[group], 1) << int(group);
}

// The name and details are the texts after the lookup, not the bare keys; bonus is empty for None
// alone.
struct RowCase {
    T type;
    std::uint8_t rank, group, kind;
    std::optional<std::int32_t> bonus;
    const char* name;
    const char* details;
    const char* icon;
};

TEST_F(HeroSkillTypesTest, RowsCarryTheirPlaceKindBonusTextsAndIcon) {
    // Several of these rows cannot be derived from the type's name: Troop_Load takes its name from
    // a Research key, stone shows the cotton icon, trap building has no icon, and the rally
    // debuff's key ends in "Tooltip" where the others have "ToolTip". Tidying the table to one
    // pattern would break them.
    const RowCase cases[] = {
        {T::None, 0, 0, 99, std::nullopt, "", "", ""},
        {T::Food_Production_1, 1, 1, 0, 4, "en:HeroSkillFoodProduction", "en:HeroSkillFoodProductionToolTip",
         "research_food_production"},
        {T::Trap_Building_1, 1, 15, 99, 20, "en:HeroSkillTrapBuilding", "en:HeroSkillTrapBuildingToolTip",
         ""},
        {T::Stone_Production_2, 2, 7, 0, 5, "en:HeroSkillStoneProduction2",
         "en:HeroSkillStoneProduction2ToolTip", "research_cotton_production"},
        {T::Iron_Production_3, 3, 8, 0, 6, "en:HeroSkillIronProduction3",
         "en:HeroSkillIronProduction3ToolTip", "research_iron_production"},
        {T::Resource_Production, 1, 22, 0, 35, "en:HeroSkillAllResources", "en:HeroSkillAllResourcesToolTip",
         "research_resource_production"},
        {T::Troop_Load, 1, 23, 1, 8, "en:ResearchTroopLoad", "en:HeroSkillTroopLoadToolTip",
         "research_troop_load"},
        {T::Troop_Attack_2, 2, 2, 1, 13, "en:HeroSkillTroopAttack2", "en:HeroSkillTroopAttack2ToolTip",
         "research_troop_attack"},
        {T::Rally_March_Speed_Debuff, 1, 34, 1, 41, "en:HeroSkillRallyMarchSpeedDebuff",
         "en:HeroSkillRallyMarchSpeedDebuffTooltip", "research_rally_march_speed_debuff"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = HeroSkillTypes::HeroSkillDetails(c.type);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Rank, c.rank);
        EXPECT_EQ(row->Group, c.group);
        EXPECT_EQ(row->Kind, c.kind);
        EXPECT_EQ(row->BonusEquivalent, c.bonus);
        EXPECT_EQ(row->Name, c.name);
        EXPECT_EQ(row->Details, c.details);
        EXPECT_EQ(row->SpriteName, c.icon);
        // The level and the maxed flag belong to the window; a row fresh from the table has them
        // at their defaults until UpdateDetail runs.
        EXPECT_EQ(row->CurrentLevel, 0);
        EXPECT_FALSE(row->IsMaxedOut);
    }
}

// The same row is asked for before and after the lookup changes, so texts stored at the first
// request would fail here.
TEST_F(HeroSkillTypesTest, TextsFollowALanguageChange) {
    EXPECT_EQ(HeroSkillTypes::HeroSkillDetails(T::March_Speed)->Name, "en:HeroSkillMarchSpeed");
    texts::SetTermLookup([](std::string_view key, bool) { return "de:" + std::string(key); });
    EXPECT_EQ(HeroSkillTypes::HeroSkillDetails(T::March_Speed)->Name, "de:HeroSkillMarchSpeed");
    EXPECT_EQ(HeroSkillTypes::HeroSkillDetails(T::March_Speed)->Details, "de:HeroSkillMarchSpeedToolTip");
}

TEST_F(HeroSkillTypesTest, GroupAndBonusTypeSumsOnAFixedOwner) {
    FixedOwner owner;
    // The rewards have fractions on purpose, so that the place where a sum is cut to a whole
    // number shows in the result.
    owner.Set(T::Food_Production_1, 3, 2.5f);
    owner.Set(T::Food_Production_2, 1, 3.0f);
    owner.Set(T::Food_Production_3, 2, 4.0f);
    owner.Set(T::Resource_Production, 4, 1.8f);
    owner.Set(T::Troop_Attack_1, 1, 2.0f);
    owner.Set(T::Troop_Attack_2, 2, 0.75f);
    owner.Set(T::March_Speed, 1, 0.0f);
    // The rewards are added first and the total is cut once. Cutting each reward on its own would
    // give 2 + 3 + 4 + 1 = 10 for group 1 instead of 11.
    const std::pair<std::uint8_t, std::int32_t> groups[] = {
        {1, 11},  // 2.5 + 3 + 4 and all resources' 1.8: 11.3 with the fraction dropped
        {6, 1},   // wood: all resources' 1.8 only
        {2, 2},   // troop attack 2 + 0.75
        {22, 1},  // all resources' own group
        {24, 0},  // march speed at a level that gives 0
        {35, 0},  // no row carries it
        {0, 0},
    };
    for (const auto& [group, sum] : groups)
        EXPECT_EQ(HeroSkillTypes::GetBonusValue(owner, group), sum) << int(group);
    // These keys are bonus types, not groups: food production is group 1 but bonus type 4, and all
    // resources is group 22 but type 35. The sums keep their fraction here.
    const std::pair<std::uint8_t, float> bonusTypes[] = {
        {4, 11.3f},   // food production
        {7, 1.8f},    // wood production: all resources' only
        {13, 2.75f},  // troop attack
        {35, 1.8f},   // all resources itself, counted once
        {1, 0},       // training: no level
        {99, 0},
    };
    for (const auto& [type, sum] : bonusTypes)
        EXPECT_FLOAT_EQ(HeroSkillTypes::GetBonusEquivalentValue(owner, type), sum) << int(type);
    // Everything at level 0 gives 0 from every sum.
    const FixedOwner idle;
    // The range runs past the last group and the listed bonus types, so numbers that no row
    // carries are covered as well.
    for (std::uint8_t n = 0; n < 100; ++n) {
        EXPECT_EQ(HeroSkillTypes::GetBonusValue(idle, n), 0);
        EXPECT_EQ(HeroSkillTypes::GetBonusEquivalentValue(idle, n), 0);
    }
}

TEST_F(HeroSkillTypesTest, TheDetailOfAShownSkill) {
    // The owner has rewards for skill 47, March_Speed, but no levels: UpdateDetail takes the
    // current level from its argument and asks the owner for rewards only.
    FixedOwner owner;
    owner.rewards[{47, 2}] = 4;
    owner.rewards[{47, 3}] = 6;
    struct Case {
        std::int32_t current, max;
        bool maxed;
        float now, next;
    };
    // At 2 of 5 the rewards are those of levels 2 and 3. At 3 of 3 the row is maxed and has no
    // next reward. At 4 of 3, above the maximum, it does not count as maxed, and the owner has no
    // reward for level 4 or 5.
    const Case cases[] = {{2, 5, false, 4, 6}, {3, 3, true, 6, 0}, {4, 3, false, 0, 0}};
    for (const Case& c : cases) {
        // Dereferencing into auto makes a copy, so UpdateDetail changes this row and leaves the
        // table's alone.
        auto row = *HeroSkillTypes::HeroSkillDetails(T::March_Speed);
        row.UpdateDetail(T::March_Speed, c.current, c.max, true, 2, &owner);
        EXPECT_EQ(row.CurrentLevel, c.current);
        EXPECT_EQ(row.MaxLevel, c.max);
        EXPECT_TRUE(row.IsPreset);
        EXPECT_EQ(row.PresetSlot, 2);
        EXPECT_EQ(row.IsMaxedOut, c.maxed);
        EXPECT_FLOAT_EQ(row.CurrentSkillReward, c.now);
        EXPECT_FLOAT_EQ(row.NextSkillReward, c.next);
        // The table's row is untouched.
        EXPECT_EQ(HeroSkillTypes::HeroSkillDetails(T::March_Speed)->CurrentLevel, 0);
    }
    // Without a selected commander the rewards are 0.
    auto row = *HeroSkillTypes::HeroSkillDetails(T::March_Speed);
    // The owner argument is left out here; the level is still taken over even though no reward can
    // be read.
    row.UpdateDetail(T::March_Speed, 2, 5, false, 0);
    EXPECT_EQ(row.CurrentSkillReward, 0);
    EXPECT_EQ(row.CurrentLevel, 2);
}

}  // namespace
}  // namespace bluegray
