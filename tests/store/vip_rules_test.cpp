// The VIP's records and rules without a scene: the configuration's level entries, the player's
// state, the daily points, the points still missing, the benefit rows against the level below,
// and what the VIP badge counts as news.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "foundation/format/duration_format.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/texts.hpp"
#include "model/state/vip_state.hpp"
#include "platform/clock/clock.hpp"
#include "platform/store/settings.hpp"
#include "store/vip/vip_rules.hpp"

namespace bluegray {
namespace {

using std::chrono::days;
using std::chrono::hours;

// Builds a level from the JSON text of one configuration entry. The number is handed over beside
// the JSON because the entry itself does not hold it; tests that look at a single level leave it
// 0. Malformed text makes the parser throw, so a slip in a test's literal fails that test rather
// than giving an empty level.
VipLevel Level(std::string_view json, std::uint32_t number = 0) {
    return VipLevel(boost::json::parse(json), number);
}

// 2026-12-30 12:00 UTC. The calendar day's time since 1970 is taken over as it is, so the clock's
// time points count from the same epoch.
Clock::TimePoint VipNoon() {
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30}.time_since_epoch()) +
           hours(12);
}

class VipRulesTest : public ::testing::Test {
  protected:
    // The lookup echoes the key it is asked for, so the texts expected below are term keys and do
    // not depend on a language.
    VipRulesTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // The lookup is set through a free function and outlives the fixture, so it is taken out again
    // before the next test.
    ~VipRulesTest() override { texts::SetTermLookup({}); }
};

TEST_F(VipRulesTest, DailyPointsFollowTheStreakTheBonusAndTheActiveState) {
    struct Case {
        std::uint32_t days;
        bool nineDaysBonus;
        bool active;
        std::uint32_t points;
    };
    // Without an active VIP the points are 100 for today plus 100 for each day of the streak: 3
    // days give 400 and 74 give 7500. By 74 days the growth has ended, since 100 days still give
    // 7500. An active VIP adds 100 at 0 and at 4 days but 1500 at 74. At the ceiling the bonus
    // changes nothing: 74 days without it and 100 days with it both give 9000.
    for (const Case& c : std::vector<Case>{{0, false, false, 100},
                                           {0, false, true, 200},
                                           {3, false, false, 400},
                                           {4, false, false, 500},
                                           {4, false, true, 600},
                                           {20, true, true, 3400},
                                           {74, false, false, 7500},
                                           {74, false, true, 9000},
                                           {100, false, false, 7500},
                                           {100, true, true, 9000}}) {
        EXPECT_EQ(vip::VipPointsEarnedToday(c.days, c.nineDaysBonus, c.active), c.points)
            << c.days << " days, bonus " << c.nineDaysBonus << ", active " << c.active;
    }
}

TEST_F(VipRulesTest, ALevelEntryReadsItsChestsPrivilegesAndBonuses) {
    // Ids and bonus values are written both as strings and as numbers, and two privileges hold
    // something other than true, so one entry covers the forms the reader has to accept.
    const VipLevel level = Level(R"({
        "pointsNeeded": 4000, "storePackId": 40,
        "freeChest": [{"id": "1001", "amount": 2}, {"id": 1018, "amount": 1}],
        "storePackContent": {"gold": 500, "items": [{"id": "1019", "amount": 2}, {"id": "1020", "amount": 1}]},
        "benefits": {"freeSpeedUp": 15, "marchSlot": 1, "autoCompleteDailyQuests": true,
                     "collectAll": false, "collectAllAllianceGifts": "bad",
                     "bonuses": {"4": "10", "9": 5}}})");
    EXPECT_EQ(level.PointsNedeed, 4000u);
    const VipLevelDetails& details = level.Details();
    EXPECT_EQ(details.StorePackId, 40u);
    ASSERT_EQ(details.DailyChestItems.size(), 2u);
    // This id was the number 1018 in the JSON; ids come out as text whichever way they were
    // written.
    EXPECT_EQ(details.DailyChestItems[1].Id, "1018");
    EXPECT_EQ(details.DailyChestItems[0].Amount, 2u);
    // The chest's gold comes first, as the gold item once with the gold as its quantity.
    ASSERT_EQ(details.VipChestItems.size(), 3u);
    EXPECT_EQ(details.VipChestItems[0].Id, "61");
    EXPECT_EQ(details.VipChestItems[0].Amount, 1u);
    EXPECT_EQ(details.VipChestItems[0].Quantity, 500u);
    // The gold item put in front moves the pack's own two items to places 1 and 2.
    EXPECT_EQ(details.VipChestItems[2].Id, "1020");
    EXPECT_EQ(details.FreeSpeedUp, 15u);
    EXPECT_EQ(details.MarchSlot, 1u);
    EXPECT_TRUE(details.AutoCompleteDailyQuests);
    // A privilege key that holds false (or no truth value) grants nothing.
    EXPECT_FALSE(details.CompleteAllQuests);
    EXPECT_FALSE(details.CollectAllGifts);
    // Whether a benefit is there is its key's presence, whatever it holds.
    EXPECT_TRUE(details.HasBenefit("collectAll"));
    EXPECT_FALSE(details.HasBenefit("completeAllQuests"));
    // Bonuses are found by the number in their key and keep their value as text, so the JSON
    // number 5 under "9" reads as "5".
    EXPECT_EQ(details.Bonuses.at(4), "10");
    EXPECT_EQ(details.Bonuses.at(9), "5");

    // Members of the wrong JSON type count as absent: the lists stay empty and the numbers 0, and
    // nothing is thrown.
    const VipLevel empty = Level(R"({"benefits": 3, "freeChest": "none"})");
    EXPECT_EQ(empty.PointsNedeed, 0u);
    EXPECT_TRUE(empty.Details().DailyChestItems.empty());
    EXPECT_TRUE(empty.Details().VipChestItems.empty());
    EXPECT_EQ(empty.Details().FreeSpeedUp, 0u);
}

TEST_F(VipRulesTest, TheStateIsActiveOnlyUntilItsExpiryOnTheServerClock) {
    // The clock is held at noon before a state is built, since the expected results below are
    // relative to that moment.
    ScopedTestClock clock{VipNoon()};
    struct Case {
        const char* json;
        bool active;
    };
    // Against noon, 13:00 lies an hour ahead and 11:59:59 a second behind. An expiry that is no
    // date, is not text or is missing leaves the VIP inactive, whatever its level.
    for (const Case& c : std::vector<Case>{
             {R"({"level": 3, "expireAt": "2026-12-30 13:00:00"})", true},
             {R"({"level": 3, "expireAt": "2026-12-30T11:59:59.000Z"})", false},
             {R"({"level": 3, "expireAt": "soon"})", false},
             {R"({"level": 3, "expireAt": false})", false},
             {R"({"level": 3})", false},
         }) {
        EXPECT_EQ(VIPState(boost::json::parse(c.json)).IsActive, c.active) << c.json;
    }
    const VIPState state(boost::json::parse(
        R"({"level": 4, "points": 1500, "daysInARow": 7, "nineDaysBonus": true,
            "lastCollectDay": "2026-12-29 23:59:59", "lastChestCollectDay": "never"})"));
    EXPECT_EQ(state.Level, 4);
    EXPECT_EQ(state.Points, 1500u);
    EXPECT_EQ(state.DaysInARow, 7u);
    EXPECT_TRUE(state.NineDaysBonus);
    // Only the day is kept: 2026-12-29 23:59:59 becomes midnight of the 29th, one day before the
    // date of the test's noon. That lets the badge compare whole days.
    EXPECT_EQ(state.LastCollectDay, DatePart(VipNoon()) - days(1));
    // An unreadable day falls back to the earliest date, so the chest counts as not collected
    // today.
    EXPECT_EQ(state.LastChestCollectDay, kMinDateTime);
}

TEST_F(VipRulesTest, PointsStillNeededAddTheLevelsAboveThePlayersLessItsPoints) {
    // The table is filled without a separate key, so each level has to carry its own number; with
    // the default 0 the three entries could not be told apart.
    vip::LevelTable table;
    for (const auto& [number, needed] :
         std::vector<std::pair<std::uint32_t, int>>{{3, 3000}, {4, 4000}, {5, 5000}})
        table.insert_or_assign(Level(R"({"pointsNeeded": )" + std::to_string(needed) + "}", number));
    VIPState state;
    state.Level = 3;
    state.Points = 1500;
    // Level 4 needs 4000 points and the player holds 1500, which leaves 2500. The 3000 of the
    // player's own level do not enter the sum.
    EXPECT_EQ(vip::PointsStillNeeded(table, state, 4), 2500);
    // The levels in between add up: 4000 + 5000 - 1500 = 7500.
    EXPECT_EQ(vip::PointsStillNeeded(table, state, 5), 7500);
    // With no level above the player's to add, the answer is 0 and not -1500.
    EXPECT_EQ(vip::PointsStillNeeded(table, state, 3), 0);
    // A level missing from the table adds nothing.
    EXPECT_EQ(vip::PointsStillNeeded(table, state, 6), 7500);
}

TEST_F(VipRulesTest, BenefitRowsPutWhatTheLevelBelowLacksFirst) {
    // Shares the free speed-up, the quest bonus and bonus 4 with the level above, but lacks its
    // march slot and its bonuses 10 and 36.
    const VipLevel below =
        Level(R"({"benefits": {"freeSpeedUp": 10, "dailyQuestsBonus": 1, "bonuses": {"4": "5"}}})");
    const VipLevel level = Level(
        R"({"benefits": {"freeSpeedUp": 15, "dailyQuestsBonus": 1, "marchSlot": 1,
                         "bonuses": {"4": "10", "10": "3", "36": "2"}}})");
    using B = VipLevelBenefit;
    // Comparing the whole list fixes the order as well as the contents. A row is new only when the
    // level below lacks the benefit: the speed-up rises from 10 to 15 and bonus 4 from 5 to 10,
    // yet both stay among the old ones. The 15 minutes are shown as a duration of 900 seconds. A
    // new bonus is written "+ 2%", one the level below has too just "10%", and bonus 10 gets no
    // row.
    EXPECT_EQ(
        vip::LevelBenefits(level, below, 0, false),
        (std::vector<B>{B("ExtraMarchCapacity", true, "+ 1"), B("HeroSkillResourceCapacity", true, "+ 2%"),
                        B("FreeSpeedUp", false, Utils::FormatTimeFriendly(900.0f)),
                        B("BuffDailyQuestsBonus", false, "+ 1"), B("FoodProduction", false, "10%")}));
    // The lowest level is compared with itself: nothing is new. Missing points come first.
    const auto rows = vip::LevelBenefits(below, below, 2500, false);
    // One row for the missing points, then the level's three benefits: speed-up, quest bonus and
    // bonus 4.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0],
              B("<color=#FF8800>VipBenefitsNotEnoughPoints</color>", false, "<color=#FF8800>2,500</color>"));
    for (const B& row : rows) EXPECT_FALSE(row.IsNew) << row.BenefitDescription;
}

TEST_F(VipRulesTest, TheBadgeCountsTodaysPointsTheDailyChestAndAnUnseenPack) {
    // The folder has a fixed name, so it is emptied first; a mark left by an earlier run that
    // broke off would make the pack count as seen.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bluegray-vip-rules-badge";
    std::filesystem::remove_all(folder);
    SetDataFolder(folder);
    // Dropped after the folder is set, so that the settings are opened anew there and not used
    // from memory.
    Settings::ResetInstance();
    const Clock::TimePoint today = DatePart(VipNoon());
    VIPState state;
    state.Level = 3;
    // Points and chest both count as collected today, which leaves the unseen pack as the only
    // possible news.
    state.LastCollectDay = today;
    state.LastChestCollectDay = today;
    EXPECT_TRUE(vip::HasNotification(state, today)) << "level 3's pack not seen yet";
    vip::MarkLevelPackSeen(3);
    EXPECT_TRUE(vip::LevelPackSeen(3));
    EXPECT_FALSE(vip::HasNotification(state, today));
    EXPECT_TRUE(vip::HasNotification(state, today + days(1))) << "a new day's points and chest";
    // The chest's day is still today, so the uncollected points alone bring the badge back.
    state.LastCollectDay = today - days(1);
    EXPECT_TRUE(vip::HasNotification(state, today));
    // The settings are let go before their folder is deleted, and the data folder goes back to
    // unset for the tests that follow.
    Settings::ResetInstance();
    SetDataFolder({});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bluegray
