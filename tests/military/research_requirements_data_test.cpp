// The research level table as the configuration gives it: typed levels, absent levels, rewards and
// requirements, the bonuses line and what the player's levels unlock.
#include "military/research/research_requirements_data.hpp"
#include "military/research/research_table.hpp"

#include <gtest/gtest.h>

#include "model/state/game.hpp"

namespace bluegray::military {
namespace {

ResearchRequirementsData Table(const char* json) {
    return ResearchRequirementsData(boost::json::parse(json));
}

TEST(ResearchRequirementsDataTest, ALevelWithOnlyItsTimeHasEmptyCollectionsAndZeros) {
    const auto table = Table(R"({"1": {"1": {"timeToComplete": 60}}})");
    ASSERT_TRUE(table.HasResearchOfLevel(1, 1));
    EXPECT_EQ(table.GetTimeNeeded(1, 1), 60);
    ASSERT_NE(table.GetResourcesNeeded(1, 1), nullptr);
    EXPECT_TRUE(table.GetResourcesNeeded(1, 1)->empty());
    ASSERT_NE(table.GetBuildingsNeeded(1, 1), nullptr);
    EXPECT_TRUE(table.GetBuildingsNeeded(1, 1)->empty());
    EXPECT_TRUE(table.GetResearchesNeeded(1, 1)->empty());
    EXPECT_TRUE(table.GetRewards(1, 1)->empty());
    EXPECT_EQ(table.GetBonus(1, 1), 0);
    EXPECT_EQ(table.GetRewardPower(1, 1), 0u);
    EXPECT_EQ(table.GetBonuses(1, 1), std::nullopt);
}

TEST(ResearchRequirementsDataTest, AbsentTypesAndLevelsAnswerNothingOrZero) {
    const auto table =
        Table(R"({"0": {"1": {"timeToComplete": 5}}, "4": {"1": {"timeToComplete": 60, "bonus": 3}}})");
    EXPECT_FALSE(table.HasResearchOfType(0)) << "type 0 is never a research";
    EXPECT_TRUE(table.HasResearchOfType(4));
    EXPECT_FALSE(table.HasResearchOfType(5));
    const struct { std::int32_t type, level; } absent[] = {{4, 0}, {4, 2}, {5, 1}, {-1, 1}};
    for (const auto& c : absent) {
        EXPECT_FALSE(table.HasResearchOfLevel(c.type, c.level));
        EXPECT_EQ(table.GetResourcesNeeded(c.type, c.level), nullptr);
        EXPECT_EQ(table.GetRewardItems(c.type, c.level), nullptr);
        EXPECT_EQ(table.GetCommanders(c.type, c.level), nullptr);
        EXPECT_EQ(table.GetTimeNeeded(c.type, c.level), 0);
        EXPECT_EQ(table.GetTotalBenefits(c.type, c.level), 0);
        EXPECT_EQ(table.GetBonuses(c.type, c.level), std::nullopt);
    }
}

TEST(ResearchRequirementsDataTest, RewardsRequirementsAndBonuses) {
    const auto table = Table(R"({"12": {"2": {
        "timeToComplete": 300, "bonus": 5, "totalBonus": 8, "benefits": 1, "totalBenefits": 2, "totalPower": 40,
        "rewards": {"power": 120, "items": [{"501": 2}, {"502": 1}], "commanders": [7], "xp": 50, "bad": [1]},
        "requirements": {"buildings": {"11": 3}, "resources": {"1": 500, "4": "250"}, "researches": {"12": 1}}}}})");
    const ResearchRequirementLevel* level = table.Level(12, 2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->RewardPower, 120u);
    EXPECT_EQ(level->RewardItems, (ResearchRequirementLevel::IntMap{{501, 2}, {502, 1}}));
    EXPECT_EQ(level->Commanders, std::vector<std::uint32_t>{7});
    ASSERT_TRUE(level->Rewards.contains("xp"));
    EXPECT_FLOAT_EQ(level->Rewards.at("xp"), 50.0f);
    EXPECT_EQ(level->BuildingsRequired, (ResearchRequirementLevel::IntMap{{11, 3}}));
    EXPECT_EQ(level->ResourcesRequired, (ResearchRequirementLevel::IntMap{{1, 500}, {4, 250}}));
    EXPECT_EQ(level->ResearchesRequired, (ResearchRequirementLevel::IntMap{{12, 1}}));
    EXPECT_EQ(table.GetTotalBonus(12, 2), 8);
    EXPECT_EQ(table.GetBenefits(12, 2), 1);
    EXPECT_EQ(level->TotalPower, 40);
    const auto bonuses = table.GetBonuses(12, 2);
    ASSERT_TRUE(bonuses.has_value());
    EXPECT_EQ(*bonuses, (std::map<std::string, std::int32_t>{{"ResearchInfantryAttackDetails", 5}}));
}

TEST(ResearchRequirementsDataTest, BadShapesAreSkippedNotFatal) {
    const auto table =
        Table(R"({"1": [1, 2], "2": {"1": 5, "2": {"timeToComplete": -4, "rewards": {"items": 3}}}})");
    EXPECT_TRUE(table.HasResearchOfType(1));
    EXPECT_FALSE(table.HasResearchOfLevel(2, 1));
    ASSERT_TRUE(table.HasResearchOfLevel(2, 2));
    EXPECT_TRUE(table.GetRewardItems(2, 2)->empty());
}

TEST(ResearchTableTest, UnlocksFollowThePlayersCurrentLevel) {
    ResearchTable::Publish(std::make_shared<ResearchRequirementsData>(boost::json::parse(
        R"({"38": {"1": {"totalBenefits": 1}, "2": {"totalBenefits": 2}}, "39": {"1": {"totalBenefits": 1}},
            "41": {"1": {"totalBenefits": 3}}})")));
    Game game;
    for (auto& research : game.m_Researches) research = std::make_shared<Research>(0, 0);
    EXPECT_EQ(ResearchTable::GetExtraMarchSlot(game), 0) << "level 0 has no definition";
    EXPECT_FALSE(ResearchTable::ExtraEquipmentSlotUnlocked(game));
    game.m_Researches[38]->level = 2;
    game.m_Researches[39]->level = 1;
    game.m_Researches[41]->level = 1;
    EXPECT_EQ(ResearchTable::GetExtraMarchSlot(game), 2);
    EXPECT_TRUE(ResearchTable::ExtraEquipmentSlotUnlocked(game));
    EXPECT_EQ(ResearchTable::GetUnlockedMarchPresets(game), 3);
    EXPECT_EQ(ResearchTable::GetUnlockedHeroPresets(game), 0);
    ResearchTable::Publish(nullptr);

    const std::map<std::uint32_t, std::int32_t> vip{{2, 1}, {5, 1}, {8, 2}};
    EXPECT_EQ(ResearchTable::GetVipLevelExtraMarchSlots(1, vip), 0);
    EXPECT_EQ(ResearchTable::GetVipLevelExtraMarchSlots(5, vip), 2);
    EXPECT_EQ(ResearchTable::GetVipLevelExtraMarchSlots(10, vip), 4);
}

}  // namespace
}  // namespace bluegray::military
