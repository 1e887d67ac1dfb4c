// A commander's talents at level 0, 1 and the top, each level's bonuses and benefits, its ranks, and the
// three kinds of unlock source with their pictures, texts and counters.
#include "commanders/model/commander_talent.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "commanders/commanders_fakes.hpp"
#include "commanders/model/commander_source.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

// Five levels; key 6 lies beyond the maximum. Level 2 gives bonus 3 = 5 and 7 = 10.
constexpr const char* kTalent = R"({"item": 2071, "maxLevel": 5, "levels": {
    "1": {"requirements": 10, "bonuses": {"3": 1}},
    "2": {"requirements": 50, "bonuses": {"3": 5, "7": 10}, "benefits": {"researchSpeed": 4, "x": 1}},
    "3": {"requirements": 60}, "4": {"requirements": 70}, "5": {"requirements": 80},
    "6": {"requirements": 999}}})";

class CommanderTalentTest : public ::testing::Test {
  protected:
    testing::FakeNeighbours neighbours;
    CommanderTalent talent{boost::json::parse(kTalent)};
};

TEST_F(CommanderTalentTest, TheConfiguredMaximumMakesTheLevels) {
    EXPECT_EQ(talent.TalentPartGameItemID, 2071u);
    ASSERT_EQ(talent.Levels.size(), 5u);
    EXPECT_EQ(talent.Levels[4].PartsRequired, 80);
    EXPECT_EQ(talent.GetLevelData(6), nullptr);
    EXPECT_EQ(talent.GetLevelData(0), nullptr);
    EXPECT_EQ(talent.Benefits(talent.Levels[1]).ToMap(),
              (std::map<std::string, std::int32_t>{{"researchSpeed", 4}, {"x", 1}}));
    EXPECT_EQ(talent.CurrentLevel, 0);
    // Without levels nothing is there to read, and nothing breaks.
    const CommanderTalent empty(boost::json::parse(R"({"item": 5})"));
    EXPECT_EQ(empty.CurrentLevelData(), nullptr);
    EXPECT_EQ(empty.NextLevelData(), nullptr);
    EXPECT_FALSE(empty.CanUpgrade());
}

struct LevelCase {
    std::int32_t current;
    std::int32_t owned;
    std::int32_t previous, now, next;  // PartsRequired of each; -1 for none
    bool unlocked, canUpgrade;
    float bonus3, bonus7;
};

TEST_F(CommanderTalentTest, LevelsAndUpgradesAtLevelZeroOneAndTheTop) {
    neighbours.AddPart(2071, 0, 12);
    const LevelCase cases[] = {
        // Locked: the first level everywhere, no bonus, no upgrade even with parts enough.
        {0, 999, 10, 10, 10, false, false, 0, 0},
        {1, 40, 10, 10, 50, true, false, 1, 0},  // 40 parts of the 50 the next level needs
        {1, 50, 10, 10, 50, true, true, 1, 0},
        {2, 60, 10, 50, 60, true, true, 5, 10},
        {3, 0, 50, 60, 70, true, false, 0, 0},
        {5, 999, 70, 80, -1, true, false, 0, 0},  // the top
    };
    const auto parts = [](const CommanderTalent::Level* level) { return level ? level->PartsRequired : -1; };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.current) + ", " + std::to_string(c.owned) + " parts");
        talent.CurrentLevel = c.current;
        neighbours.items[2071].Owned = c.owned;
        EXPECT_EQ(parts(talent.PreviousLevelData()), c.previous);
        EXPECT_EQ(parts(talent.CurrentLevelData()), c.now);
        EXPECT_EQ(parts(talent.NextLevelData()), c.next);
        EXPECT_EQ(talent.IsUnlocked(), c.unlocked);
        EXPECT_EQ(talent.CanUpgrade(), c.canUpgrade);
        EXPECT_FLOAT_EQ(talent.GetBonusValue(3), c.bonus3);
        EXPECT_FLOAT_EQ(talent.GetBonusValue(7), c.bonus7);
        EXPECT_FLOAT_EQ(talent.GetBonusValue(4), 0);
    }
}

TEST_F(CommanderTalentTest, TheNameAndDescriptionComeFromTheTalentPart) {
    EXPECT_EQ(talent.PartItem(), std::nullopt);  // not in the catalogue
    EXPECT_EQ(talent.Name(), "");
    EXPECT_EQ(talent.Description(), "");
    neighbours.items[2071] = ItemsPort::CatalogueEntry{"Speed-up", "speedup", 3, std::nullopt};
    EXPECT_EQ(talent.PartItem(), std::nullopt);  // an item that is no talent part
    neighbours.AddPart(2071, 3, 12);
    ASSERT_TRUE(talent.PartItem());
    EXPECT_EQ(talent.Name(), "Part 2071");
    EXPECT_EQ(talent.Description(), "CommanderTalent12_Description");
}

// Each level's bonuses and benefits share the talent's one array: every level reads back its own,
// whatever the order of the levels in the document, the widest values and long names included.
struct LevelEntriesCase {
    std::int32_t level;
    std::map<std::int32_t, std::int32_t> bonuses;
    std::map<std::string, std::int32_t> benefits;
};

TEST(CommanderTalentEntriesTest, EachLevelReadsBackItsOwnBonusesAndBenefits) {
    const CommanderTalent talent(boost::json::parse(R"({"item": 1, "maxLevel": 5, "levels": {
        "3": {"requirements": 2147483647, "bonuses": {"2147483647": 0, "-5": 2147483647},
              "benefits": {"aBenefitNameLongerThanAnyShortString": 2147483647, "marchSize": 0}},
        "1": {"requirements": 5, "bonuses": {"13": 4, "2": 7, "7": 1}, "benefits": {"marchSize": 100}},
        "2": {"requirements": 6},
        "5": {"requirements": 9, "bonuses": {"13": 9}, "benefits": {"troopLoad": 3, "marchSize": 300}}}})"));
    const LevelEntriesCase cases[] = {
        {1, {{2, 7}, {7, 1}, {13, 4}}, {{"marchSize", 100}}},
        {2, {}, {}},
        {3,
         {{-5, 2147483647}, {2147483647, 0}},
         {{"aBenefitNameLongerThanAnyShortString", 2147483647}, {"marchSize", 0}}},
        {4, {}, {}},  // not in the document
        {5, {{13, 9}}, {{"marchSize", 300}, {"troopLoad", 3}}},
    };
    for (const LevelEntriesCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const CommanderTalent::Level* level = talent.GetLevelData(c.level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(talent.Bonuses(*level).ToMap(), c.bonuses);
        EXPECT_EQ(talent.Benefits(*level).ToMap(), c.benefits);
        for (const auto& [type, value] : c.bonuses) {
            ASSERT_NE(talent.Bonuses(*level).Find(type), nullptr);
            EXPECT_EQ(*talent.Bonuses(*level).Find(type), value);
        }
        for (const auto& [name, value] : c.benefits) {
            ASSERT_NE(talent.Benefits(*level).Find(name), nullptr);
            EXPECT_EQ(*talent.Benefits(*level).Find(name), value);
        }
        EXPECT_EQ(talent.Benefits(*level).Find("absent"), nullptr);
    }
    EXPECT_EQ(talent.GetLevelData(3)->PartsRequired, 2147483647);
    // Levels added one by one read the same; a key given twice in one level keeps its last value.
    CommanderTalent added;
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    added.AddLevel(1, {{4, 1}, {kLowest, 5}, {4, 2}}, {{"b", 1}, {"a", kLowest}, {"b", 3}});
    added.AddLevel(2, {{4, 8}}, {{"a", 9}});
    EXPECT_EQ(added.Bonuses(added.Levels[0]).ToMap(),
              (std::map<std::int32_t, std::int32_t>{{kLowest, 5}, {4, 2}}));
    EXPECT_EQ(added.Benefits(added.Levels[0]).ToMap(),
              (std::map<std::string, std::int32_t>{{"a", kLowest}, {"b", 3}}));
    EXPECT_EQ(added.Bonuses(added.Levels[1]).ToMap(), (std::map<std::int32_t, std::int32_t>{{4, 8}}));
    EXPECT_EQ(added.Benefits(added.Levels[1]).ToMap(), (std::map<std::string, std::int32_t>{{"a", 9}}));
    // A level that is not this talent's reads as empty instead of past its entries.
    EXPECT_TRUE(added.Bonuses(*talent.GetLevelData(5)).empty());
    EXPECT_TRUE(added.Benefits(*talent.GetLevelData(5)).empty());
}

TEST(CommanderRankTest, ReadsTheLevelAndThePoints) {
    const CommanderRank rank(boost::json::parse(R"({"level": 20, "pointsRequired": 15})"));
    EXPECT_EQ(rank.LevelRequired, 20u);
    EXPECT_EQ(rank.PointItemsRequiredForUpgrade, 15u);
    const CommanderRank empty(boost::json::parse("{}"));
    EXPECT_EQ(empty.LevelRequired, 0u);
}

struct SourceCase {
    const char* what;
    std::shared_ptr<CommanderSource> source;
    const char* image;
    const char* text;
    const char* count;
};

TEST(CommanderSourceTest, PicturesTextsAndCountersOfTheThreeKinds) {
    testing::FakeNeighbours neighbours;
    neighbours.AddPart(2071, 40, 12);
    neighbours.researches[12] = {"Cavalry tactics", "research_cavalry_attack"};
    neighbours.researchLevels[12] = 2;
    Game& game = Game::Instance();
    game.m_BuildingsMaxLevel = {{1, 8}, {11, 3}};
    neighbours.buildingNames[16] = "";
    const SourceCase cases[] = {
        {"item", std::make_shared<CommanderSourceItem>(2071, 50), "commanderTalent12",
         "Collect 50 of Part 2071", "40/50"},
        {"unknown item", std::make_shared<CommanderSourceItem>(9999, 50), "", "Collect 50 of ", ""},
        {"castle", std::make_shared<CommanderSourceBuilding>(1, 5), "fort_small_5", "Raise Fort to level 5",
         "8/5"},
        {"university", std::make_shared<CommanderSourceBuilding>(11, 10), "university_10",
         "Raise University to level 10", "3/10"},
        {"no such building", std::make_shared<CommanderSourceBuilding>(99, 2), "", "", "0/2"},
        // A building type whose name has no text in the current language is still a building.
        {"unnamed building", std::make_shared<CommanderSourceBuilding>(16, 2), "university_2",
         "Raise  to level 2", "0/2"},
        {"research", std::make_shared<CommanderSourceResearch>(12, 3), "research_cavalry_attack",
         "Finish Cavalry tactics", "2/3"},
        {"base", std::make_shared<CommanderSource>(), "", "", ""},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.source->GetSourceImageName(), c.image);
        EXPECT_EQ(c.source->GetSourceText(), c.text);
        EXPECT_EQ(c.source->GetSourceCountText(), c.count);
    }
    // The counters follow the player's progress.
    neighbours.items[2071].Owned = 55;
    game.m_BuildingsMaxLevel[1] = 9;
    EXPECT_EQ(cases[0].source->GetSourceCountText(), "55/50");
    EXPECT_EQ(cases[2].source->GetSourceCountText(), "9/5");
    game.m_BuildingsMaxLevel = {};
}

}  // namespace
}  // namespace bluegray
