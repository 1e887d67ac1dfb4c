// What the commander upgrade window and the promotion result work out: the use-several count of
// each mode, the progress towards the next level or rank, the talent slot a promotion unlocked and
// the level-cap row of the result.
#include <gtest/gtest.h>

#include <string>

#include "commanders/commanders_fakes.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_upgrade_rules.hpp"

namespace bluegray {
namespace {

namespace up = commander_upgrade;
using up::PopupType;

// Ten levels of 100 to 1,000 experience; rank 1 ends at level 4, rank 2 at level 10 (the last).
constexpr const char* kUpgradeCommander = R"({
    "maxLevel": 10,
    "levels": {"1": {"requiredXp": 100}, "2": {"requiredXp": 200}, "3": {"requiredXp": 300},
               "4": {"requiredXp": 400}, "5": {"requiredXp": 500}, "6": {"requiredXp": 600},
               "7": {"requiredXp": 700}, "8": {"requiredXp": 1000}, "9": {"requiredXp": 900},
               "10": {"requiredXp": 1000}},
    "maxRank": 2,
    "ranks": {"1": {"level": 0, "pointsRequired": 10}, "2": {"level": 4, "pointsRequired": 7}}
})";

TEST(CommanderUpgradeCountTest, TheLevelModeRoundsUpThePromotionModeDownBothCappedAtTheOwnedAmount) {
    struct Case {
        PopupType type;
        std::uint64_t remaining;
        std::uint32_t quantity;
        std::int32_t owned;
        std::int32_t count;
    };
    const Case cases[] = {
        {PopupType::IncreaseLevel, 700, 200, 10, 4},  // 3 and a remainder of 100
        {PopupType::IncreaseLevel, 600, 200, 10, 3},  // no remainder
        {PopupType::IncreaseRank, 7, 2, 10, 3},       // 3, the remainder left
        {PopupType::IncreaseLevel, 700, 200, 2, 2},   // no more than owned
        {PopupType::IncreaseRank, 1, 2, 10, 0},       // one item would pass the need
        {PopupType::IncreaseLevel, 0, 200, 10, 0},    // nothing missing
        {PopupType::IncreaseLevel, 700, 0, 10, 0},    // an item worth nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(up::UseSeveralCount(c.type, c.remaining, c.quantity, c.owned), c.count)
            << static_cast<int>(c.type) << " " << c.remaining << " " << c.quantity << " " << c.owned;
    }
}

TEST(CommanderUpgradeSlotTest, TheFirstSlotUnlockedNowThatWasLockedAtOpening) {
    EXPECT_EQ(up::UnlockedTalentSlot({true, false, false, false}, {true, false, true, false}), 2);
    EXPECT_EQ(up::UnlockedTalentSlot({true, false}, {true, false}), -1);
    EXPECT_EQ(up::UnlockedTalentSlot({}, {false, true}), 1);
    EXPECT_EQ(up::SourceOrigins(PopupType::IncreaseLevel), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(up::SourceOrigins(PopupType::IncreaseRank), (std::vector<std::int32_t>{1, 2, 3, 6}));
}

class CommanderUpgradeRulesTest : public ::testing::Test {
  protected:
    CommanderUpgradeRulesTest() {
        CommandersHandler::Instance().LoadCommanders(
            JsonRef(boost::json::parse(std::string(R"({"7": )") + kUpgradeCommander + "}")));
    }
    ~CommanderUpgradeRulesTest() override { CommandersHandler::Instance().ClearCommanders(); }
    static Commander& Get() { return *CommandersHandler::Instance().GetCommander(7); }
    static void State(const char* json) { Get().SetCommanderPlayerData(boost::json::parse(json)); }

    testing::FakeNeighbours neighbours;
    testing::ScopedSettings settings;
};

TEST_F(CommanderUpgradeRulesTest, TheProgressOfEachModeAndTheResultsLevelCapRow) {
    // Rank 1 at level 3 with 150 experience and 4 of 7 rank points.
    State(R"({"level": 3, "rank": 1, "xp": 150, "rankPoints": 4})");
    const up::Progress level = up::ProgressFor(Get(), PopupType::IncreaseLevel);
    EXPECT_EQ(level.current, 150u);
    EXPECT_EQ(level.need, 400u);
    EXPECT_EQ(level.remaining, 250u);
    EXPECT_EQ(level.nextLevel, 4);
    const up::Progress rank = up::ProgressFor(Get(), PopupType::IncreaseRank);
    EXPECT_EQ(rank.need, 7u);
    EXPECT_EQ(rank.remaining, 3u);
    EXPECT_EQ(rank.levelsAdded, 6u);  // from level 4 to 10

    // At the rank's cap nothing remains and both levels read the same.
    State(R"({"level": 4, "xp": 0})");
    const up::Progress capped = up::ProgressFor(Get(), PopupType::IncreaseLevel);
    EXPECT_EQ(capped.remaining, 0u);
    EXPECT_EQ(capped.current, capped.need);
    EXPECT_EQ(capped.nextLevel, 4);

    // Promoted into the last rank at level 4: the cap row shows 10, 6 more; at the final level none.
    State(R"({"rank": 2})");
    const up::LevelCapRow row = up::LevelCapRowFor(Get());
    EXPECT_TRUE(row.shown);
    EXPECT_EQ(row.cap, 10u);
    EXPECT_EQ(row.added, 6u);
    State(R"({"level": 10})");
    EXPECT_FALSE(up::LevelCapRowFor(Get()).shown);
}

}  // namespace
}  // namespace bluegray
