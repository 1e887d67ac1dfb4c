// The research level table as the configuration gives it: typed levels, absent levels, rewards and
// requirements, the bonuses line and what the player's levels unlock.
#include "military/research/research_requirements_data.hpp"
#include "military/research/research_table.hpp"

#include <gtest/gtest.h>

#include "model/state/game.hpp"

namespace bluegray::military {
namespace {

// Malformed JSON makes parse throw, so a typo in a test's text fails that test instead of giving
// an empty table.
ResearchRequirementsData Table(const char* json) {
    return ResearchRequirementsData(boost::json::parse(json));
}

// A level that exists answers its collections as present but empty, which keeps it apart from an
// absent level, whose optionals hold nothing. GetBonuses differs: with a bonus of 0 it is nullopt
// even though the level exists.
TEST(ResearchRequirementsDataTest, ALevelWithOnlyItsTimeHasEmptyCollectionsAndZeros) {
    const auto table = Table(R"({"1": {"1": {"timeToComplete": 60}}})");
    ASSERT_TRUE(table.HasResearchOfLevel(1, 1));
    EXPECT_EQ(table.GetTimeNeeded(1, 1), 60);
    // Asserted, not merely expected, because the next line dereferences the optional, and that is
    // undefined when it is empty.
    ASSERT_TRUE(table.GetResourcesNeeded(1, 1).has_value());
    EXPECT_TRUE(table.GetResourcesNeeded(1, 1)->empty());
    ASSERT_TRUE(table.GetBuildingsNeeded(1, 1).has_value());
    EXPECT_TRUE(table.GetBuildingsNeeded(1, 1)->empty());
    EXPECT_TRUE(table.GetResearchesNeeded(1, 1)->empty());
    EXPECT_TRUE(table.GetRewards(1, 1)->empty());
    EXPECT_TRUE(table.GetRewardItems(1, 1)->empty());
    EXPECT_TRUE(table.GetCommanders(1, 1)->empty());
    EXPECT_EQ(table.GetBonus(1, 1), 0);
    EXPECT_EQ(table.GetRewardPower(1, 1), 0u);
    EXPECT_EQ(table.GetBonuses(1, 1), std::nullopt);
}

TEST(ResearchRequirementsDataTest, AbsentTypesAndLevelsAnswerNothingOrZero) {
    const auto table =
        Table(R"({"0": {"1": {"timeToComplete": 5}}, "4": {"1": {"timeToComplete": 60, "bonus": 3}}})");
    // The document does hold an entry under "0", so this shows that the type is refused by its
    // number and not for want of data.
    EXPECT_FALSE(table.HasResearchOfType(0)) << "type 0 is never a research";
    EXPECT_TRUE(table.HasResearchOfType(4));
    EXPECT_FALSE(table.HasResearchOfType(5));
    // One below the first level, one past the last, a type the table lacks, and a negative type,
    // which must not be used as an index.
    const struct { std::int32_t type, level; } absent[] = {{4, 0}, {4, 2}, {5, 1}, {-1, 1}};
    for (const auto& c : absent) {
        EXPECT_FALSE(table.HasResearchOfLevel(c.type, c.level));
        EXPECT_FALSE(table.GetResourcesNeeded(c.type, c.level).has_value());
        EXPECT_FALSE(table.GetRewardItems(c.type, c.level).has_value());
        EXPECT_FALSE(table.GetCommanders(c.type, c.level).has_value());
        EXPECT_FALSE(table.GetRewards(c.type, c.level).has_value());
        // The numeric getters answer 0 both for an absent level and for a real zero; a caller that
        // needs the difference has to ask HasResearchOfLevel first.
        EXPECT_EQ(table.GetTimeNeeded(c.type, c.level), 0);
        EXPECT_EQ(table.GetTotalBenefits(c.type, c.level), 0);
        EXPECT_EQ(table.GetBonuses(c.type, c.level), std::nullopt);
    }
}

TEST(ResearchRequirementsDataTest, RewardsRequirementsAndBonuses) {
    // Covers the forms a value may take: a resource amount written as a string, reward items
    // spread over a list of small objects, and a reward that is not a number and must not spoil
    // its neighbours.
    const auto table = Table(R"({"12": {"2": {
        "timeToComplete": 300, "bonus": 5, "totalBonus": 8, "benefits": 1, "totalBenefits": 2, "totalPower": 40,
        "rewards": {"power": 120, "items": [{"501": 2}, {"502": 1}], "commanders": [7], "xp": 50, "bad": [1]},
        "requirements": {"buildings": {"11": 3}, "resources": {"1": 500, "4": "250"}, "researches": {"12": 1}}}}})");
    const ResearchRequirementLevel* level = table.Level(12, 2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->RewardPower, 120u);
    using IntMap = ResearchRequirementsData::IntMap;
    // Dereferences its argument unchecked, so it may only be given the answer for a level that
    // exists.
    const auto map = [](const auto& pairs) { return ResearchRequirementsData::ToMap(*pairs); };
    EXPECT_EQ(map(table.GetRewardItems(12, 2)), (IntMap{{501, 2}, {502, 1}}));
    const auto commanders = table.GetCommanders(12, 2);
    EXPECT_EQ(std::vector<std::uint32_t>(commanders->begin(), commanders->end()),
              std::vector<std::uint32_t>{7});
    const auto rewards = table.GetRewards(12, 2);
    // The && keeps contains from running on an empty optional, and the assert stops the test
    // before at would throw for a missing key.
    ASSERT_TRUE(rewards.has_value() && rewards->contains("xp"));
    EXPECT_FLOAT_EQ(rewards->at("xp"), 50.0f);
    EXPECT_EQ(map(table.GetBuildingsNeeded(12, 2)), (IntMap{{11, 3}}));
    // The "250" given as a string is read as the number 250.
    EXPECT_EQ(map(table.GetResourcesNeeded(12, 2)), (IntMap{{1, 500}, {4, 250}}));
    EXPECT_EQ(map(table.GetResearchesNeeded(12, 2)), (IntMap{{12, 1}}));
    EXPECT_EQ(table.GetTotalBonus(12, 2), 8);
    EXPECT_EQ(table.GetBenefits(12, 2), 1);
    EXPECT_EQ(level->TotalPower, 40);
    const auto bonuses = table.GetBonuses(12, 2);
    ASSERT_TRUE(bonuses.has_value());
    // One entry, keyed by the type's details term and holding the level's own bonus of 5, not the
    // totalBonus of 8.
    EXPECT_EQ(*bonuses, (std::map<std::string, std::int32_t>{{"ResearchInfantryAttackDetails", 5}}));
}

TEST(ResearchRequirementsDataTest, BadShapesAreSkippedNotFatal) {
    // Each fault costs only the part it sits in. Type 1 holds a list but still counts as a type,
    // level 1 of type 2 is a bare number and is dropped, and level 2 survives with its malformed
    // items read as none.
    const auto table =
        Table(R"({"1": [1, 2], "2": {"1": 5, "2": {"timeToComplete": -4, "rewards": {"items": 3}}}})");
    EXPECT_TRUE(table.HasResearchOfType(1));
    EXPECT_FALSE(table.HasResearchOfLevel(2, 1));
    ASSERT_TRUE(table.HasResearchOfLevel(2, 2));
    EXPECT_TRUE(table.GetRewardItems(2, 2)->empty());
}

TEST(ResearchRequirementsDataTest, EachLevelKeepsItsOwnCollectionsInKeyOrderAndTheLastOfADoubledKey) {
    // Types and levels out of order, a type and a level given twice under two spellings, and
    // reward items split over two objects that share a key.
    const auto table = Table(R"({
        "9": {"2": {"timeToComplete": 20, "requirements": {"resources": {"3": 30, "1": 10}}},
              "1": {"timeToComplete": 10, "rewards": {"items": [{"7": 1}], "commanders": [4, 2]}},
              "02": {"timeToComplete": 22, "requirements": {"buildings": {"5": 2, "1": 1}}}},
        "3": {"1": {"timeToComplete": 99}},
        "03": {"1": {"timeToComplete": 3, "rewards": {"items": [{"8": 1}, {"6": 2, "8": 5}], "silver": 1.5}},
               "4": {"timeToComplete": 4, "requirements": {"researches": {"9": 1}}}}})");
    using IntMap = ResearchRequirementsData::IntMap;
    const auto map = [](const auto& pairs) { return ResearchRequirementsData::ToMap(*pairs); };
    // "3" and "03" are both the number 3, so three keys make two types.
    EXPECT_EQ(table.TypeCount(), 2u);
    EXPECT_EQ(table.GetTimeNeeded(3, 1), 3) << "the last of a doubled type, whole";
    // Type 3 has levels 1 and 4 only. A look-up by position would find level 4 as the second
    // entry; the level has to be matched by its number.
    EXPECT_FALSE(table.HasResearchOfLevel(3, 2));
    // Item 8 appears in both objects, first with 1 and then with 5, and the later count replaces
    // the earlier one rather than adding to it.
    EXPECT_EQ(map(table.GetRewardItems(3, 1)), (IntMap{{6, 2}, {8, 5}}));
    EXPECT_EQ(table.GetRewards(3, 1), (std::map<std::string, float>{{"silver", 1.5f}}));
    // The need for research 9 belongs to level 4 of the same type and must not show up at level 1.
    EXPECT_TRUE(table.GetResearchesNeeded(3, 1)->empty());
    EXPECT_EQ(map(table.GetResearchesNeeded(3, 4)), (IntMap{{9, 1}}));
    EXPECT_TRUE(table.GetRewardItems(3, 4)->empty());
    EXPECT_TRUE(table.GetRewards(3, 4)->empty());

    EXPECT_EQ(table.GetTimeNeeded(9, 2), 22) << "the last of a doubled level";
    EXPECT_EQ(map(table.GetBuildingsNeeded(9, 2)), (IntMap{{1, 1}, {5, 2}}));
    // The replaced "2" had resources and its successor "02" has none. An empty answer shows that a
    // doubled level is replaced as a whole, not merged.
    EXPECT_TRUE(table.GetResourcesNeeded(9, 2)->empty());
    EXPECT_EQ(map(table.GetRewardItems(9, 1)), (IntMap{{7, 1}}));
    const auto commanders = table.GetCommanders(9, 1);
    // The commanders are copied into a vector so that their order is compared too: 4 before 2,
    // unlike the items and requirements, which come out by key.
    EXPECT_EQ(std::vector<std::uint32_t>(commanders->begin(), commanders->end()),
              (std::vector<std::uint32_t>{4, 2}))
        << "the commanders in their order";
    EXPECT_TRUE(table.GetCommanders(9, 2)->empty());
    std::vector<std::int32_t> levels;
    for (const auto& level : table.Levels(9)) levels.push_back(level.Level);
    // The document gives 2, 1 and 02; the table lists each level once, in rising order.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{1, 2}));
    // An unknown type gives an empty range, so callers can loop over it without checking first.
    EXPECT_TRUE(table.Levels(4).empty());
}

TEST(ResearchTableTest, TheConfigurationsResearchesReplaceTheTableAndAnotherShapeEmptiesIt) {
    // The current table is shared by the whole process and stays until the next load or Publish,
    // so each step below starts from what the one before it left.
    ResearchTable::LoadDataFromConfig(boost::json::parse(
        R"({"researches": {"2": {"1": {"timeToComplete": 5}}, "1": {"1": {"bonus": 2}}}})"));
    EXPECT_EQ(ResearchTable::Current().TypeCount(), 2u);
    EXPECT_EQ(ResearchTable::Current().GetTimeNeeded(2, 1), 5);
    EXPECT_EQ(ResearchTable::Current().GetBonus(1, 1), 2);
    ResearchTable::LoadDataFromConfig(boost::json::parse(R"({"troops": []})"));
    EXPECT_EQ(ResearchTable::Current().TypeCount(), 2u) << "a document without researches keeps the table";
    ResearchTable::LoadDataFromConfig(boost::json::parse(R"({"researches": null})"));
    EXPECT_EQ(ResearchTable::Current().TypeCount(), 2u) << "null counts as absent";
    ResearchTable::LoadDataFromConfig(boost::json::parse(R"({"researches": [1, 2]})"));
    EXPECT_EQ(ResearchTable::Current().TypeCount(), 0u) << "researches of another shape: an empty table";
    // Takes the test's table away again, so that tests running later do not see it.
    ResearchTable::Publish(nullptr);
}

TEST(ResearchTableTest, UnlocksFollowThePlayersCurrentLevel) {
    ResearchTable::Publish(std::make_shared<ResearchRequirementsData>(boost::json::parse(
        R"({"38": {"1": {"totalBenefits": 1}, "2": {"totalBenefits": 2}}, "39": {"1": {"totalBenefits": 1}},
            "41": {"1": {"totalBenefits": 3}}})")));
    Game game;
    // Every slot needs an object before the lines below set levels through the pointers; level 0
    // stands for not researched.
    for (auto& research : game.m_Researches) research = std::make_shared<Research>(0, 0);
    EXPECT_EQ(ResearchTable::GetExtraMarchSlot(game), 0) << "level 0 has no definition";
    EXPECT_FALSE(ResearchTable::ExtraEquipmentSlotUnlocked(game));
    game.m_Researches[38]->level = 2;
    game.m_Researches[39]->level = 1;
    game.m_Researches[41]->level = 1;
    // The value is the totalBenefits of the player's current level, not a sum over levels:
    // research 38 at level 2 gives 2, not 1 + 2.
    EXPECT_EQ(ResearchTable::GetExtraMarchSlot(game), 2);
    EXPECT_TRUE(ResearchTable::ExtraEquipmentSlotUnlocked(game));
    EXPECT_EQ(ResearchTable::GetUnlockedMarchPresets(game), 3);
    // Stays 0 although three researches now have a level: benefits are not pooled between unlocks.
    EXPECT_EQ(ResearchTable::GetUnlockedHeroPresets(game), 0);
    ResearchTable::Publish(nullptr);

    const std::map<std::uint32_t, std::int32_t> vip{{2, 1}, {5, 1}, {8, 2}};
    // Adds up the entries whose key is at most the level. Level 1 reaches none, level 5 takes 1 +
    // 1 = 2 with its own entry included, and level 10 takes 1 + 1 + 2 = 4. No table is published
    // at this point, and none is needed.
    EXPECT_EQ(ResearchTable::GetVipLevelExtraMarchSlots(1, vip), 0);
    EXPECT_EQ(ResearchTable::GetVipLevelExtraMarchSlots(5, vip), 2);
    EXPECT_EQ(ResearchTable::GetVipLevelExtraMarchSlots(10, vip), 4);
}

}  // namespace
}  // namespace bluegray::military
