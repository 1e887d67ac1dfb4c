// The piggy-bank window's rules: the level shown, the two milestones and the coins shown, the texts
// by state, the bank's art by theme and side, the rewarded video's cool-down and the claim timer.
#include "events/variants/piggy/piggy_bank_rules.hpp"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "foundation/format/duration_format.hpp"
#include "foundation/text/player_side.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

// Each tie goes to the even neighbour: 10 gives 7.5 and becomes 8, 6 gives 4.5 and becomes 4, 14
// gives 10.5 and becomes 10. Rounding halves up would give 5 and 11 for the last two, so those
// cases tell the two roundings apart. A bank that needs 1 point has its first milestone at 1, the
// same as its second.
TEST(PiggyBankRulesTest, TheFirstMilestoneIsThreeQuartersRoundedHalfToEven) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {1000, 750}, {10, 8}, {2, 2}, {6, 4}, {14, 10}, {1, 1}, {0, 0},
    };
    for (const auto& [needed, first] : cases)
        EXPECT_EQ(piggy_bank::FirstMilestonePoints(needed), first) << needed;
}

// The level is held between 1 and the number of prizes, so 0 and -1 both show 1. With no prizes
// the upper bound wins and the level is 0. finishedEarly is set just when the bank's level has
// passed the last prize, as with 4 of 3; standing on the last prize, 3 of 3, does not count, and
// neither does a bank without prizes.
TEST(PiggyBankRulesTest, TheLevelShownIsTheBanksLevelWithinItsPrizes) {
    struct Case {
        std::int32_t piggyLevel;
        std::size_t prizes;
        std::int32_t level;
        bool finishedEarly;
    };
    const Case cases[] = {
        {2, 3, 2, false}, {3, 3, 3, false},  {4, 3, 3, true},
        {0, 3, 1, false}, {-1, 3, 1, false}, {1, 0, 0, false},
    };
    for (const Case& c : cases) {
        const piggy_bank::BankLevel level = piggy_bank::LevelOf(c.piggyLevel, c.prizes);
        EXPECT_EQ(level.level, c.level) << c.piggyLevel << " of " << c.prizes;
        EXPECT_EQ(level.levels, static_cast<std::int32_t>(c.prizes));
        EXPECT_EQ(level.finishedEarly, c.finishedEarly) << c.piggyLevel << " of " << c.prizes;
    }
    // A key with no entry in TermTexts comes back as the key itself, so a text with a placeholder
    // needs an entry for the replacement to be seen. Level 4 of 3 then reads 3/3, because the
    // title uses the capped level.
    testing::TermTexts()["PiggyBankGenericTitle"] = "Bank {STAGE}";
    EXPECT_EQ(piggy_bank::TitleText(piggy_bank::LevelOf(4, 3)), "Bank 3/3");
}

// The pair 749 and 750 pins the first milestone as inclusive, since three quarters of 1000 is 750.
// Points above the need are cut for display, 1500 to 1000, while both milestones stay reached. For
// a need of 10 the first milestone is the rounded 8, so 8 points already reach it.
TEST(PiggyBankRulesTest, CoinsAreCappedAtTheLevelAndReachTheMilestones) {
    struct Case {
        std::int64_t points, needed, shown;
        bool first, second;
    };
    const Case cases[] = {
        {749, 1000, 749, false, false}, {750, 1000, 750, true, false}, {1000, 1000, 1000, true, true},
        {1500, 1000, 1000, true, true}, {8, 10, 8, true, false},
    };
    for (const Case& c : cases) {
        const piggy_bank::Milestones m = piggy_bank::MilestonesOf(c.points, c.needed);
        EXPECT_EQ(m.shownPoints, c.shown) << c.points;
        // The second milestone is the whole need, so it does not depend on the points collected.
        EXPECT_EQ(m.second, c.needed);
        EXPECT_EQ(m.firstReached, c.first) << c.points;
        EXPECT_EQ(m.secondReached, c.second) << c.points;
    }
}

// The states overlap, so their order decides the text. The first case is finished, early and full
// at once and still gets the finished text; the second is early with a bank far from full and gets
// the collect text. The fill level is looked at only when neither flag is set.
TEST(PiggyBankRulesTest, TheDescriptionFollowsTheFirstMatchingState) {
    testing::TermTexts()["PiggyBankGenericDescriptionLessThan75"] = "Collect {TRESHOLD_75} coins";
    // Three quarters of 20000 is 15000, which the text shortens to 15k. So 100 lies below the
    // first milestone, 16000 between the two, and 20000 on the second.
    const piggy_bank::Milestones filling = piggy_bank::MilestonesOf(100, 20000);
    const piggy_bank::Milestones openable = piggy_bank::MilestonesOf(16000, 20000);
    const piggy_bank::Milestones full = piggy_bank::MilestonesOf(20000, 20000);
    struct Case {
        bool finished, early;
        piggy_bank::Milestones milestones;
        const char* text;
    };
    const Case cases[] = {
        {true, true, full, "PiggyBankGenericDescriptionFinishedState"},
        {false, true, filling, "PiggyBankGenericDescriptionCollectState"},
        {false, false, full, "PiggyBankGenericDescriptionFull"},
        {false, false, openable, "PiggyBankGenericDescription75to99"},
        {false, false, filling, "Collect 15k coins"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(piggy_bank::DescriptionText(c.finished, c.early, c.milestones), c.text) << c.text;
}

// The hat needs the southern side and a fitting theme: Generic, easter and Christmas show it for
// South, while Halloween and fourthofjuly do not, and Generic hides it for North. The hat's sprite
// name is filled in even when the hat is hidden. Christmas has its own foreground and hat but
// shares the plain piggybank_bkg background with Generic.
TEST(PiggyBankRulesTest, TheBanksArtFollowsTheThemeAndTheSouthernHat) {
    struct Case {
        PlayerSide side;
        EventTheme theme;
        bool hat;
        const char* hatSprite;
        const char* foreground;
        const char* background;
    };
    const Case cases[] = {
        {PlayerSide::South, EventTheme::Halloween, false, "piggybank_grey_hat-halloween",
         "piggybank-foreground-halloween", "piggybank-halloween_bkg"},
        {PlayerSide::South, EventTheme::Generic, true, "piggybank_grey_hat-generic",
         "piggybank-foreground-generic", "piggybank_bkg"},
        {PlayerSide::North, EventTheme::Generic, false, "piggybank_grey_hat-generic",
         "piggybank-foreground-generic", "piggybank_bkg"},
        {PlayerSide::South, EventTheme::easter, true, "piggybank_grey_hat-easter",
         "piggybank-foreground-easter", "piggybank-easter_bkg"},
        {PlayerSide::South, EventTheme::fourthofjuly, false, "piggybank_grey_hat-fourthofjuly",
         "piggybank-foreground-fourthofjuly", "piggybank-fourthofjuly_bkg"},
        {PlayerSide::South, EventTheme::Christmas, true, "piggybank_grey_hat-christmas",
         "piggybank-foreground-christmas", "piggybank_bkg"},
    };
    for (const Case& c : cases) {
        // The name goes in with a capital B, while the expected sprites are in lower case and are
        // compared exactly.
        const piggy_bank::Art art = piggy_bank::ArtOf(c.side, c.theme, "piggyBank");
        EXPECT_EQ(art.hatShown, c.hat) << c.foreground;
        EXPECT_EQ(art.hat, c.hatSprite);
        EXPECT_EQ(art.foreground, c.foreground);
        EXPECT_EQ(art.background, c.background);
    }
}

// The time left is the cool-down less the time since the last video, never below zero. With an
// hour's cool-down, a video 600 seconds ago leaves 3600 - 600 = 3000 seconds, and one exactly an
// hour ago leaves nothing. A last view at kMinDateTime also means no wait.
TEST(PiggyBankRulesTest, TheVideoCoolDownCountsFromTheLastVideoOnTheServersClock) {
    const Clock::TimePoint now = Clock::TimePoint{} + Seconds(2'000'000'000);
    const Clock::Ticks hour = Seconds(3600);
    struct Case {
        Clock::TimePoint lastViewed;
        Clock::Ticks left;
    };
    const Case cases[] = {
        {kMinDateTime, Clock::Ticks::zero()},
        {now - Seconds(600), Seconds(3000)},
        {now - hour, Clock::Ticks::zero()},
        {now - Seconds(7200), Clock::Ticks::zero()},
        {now, hour},
    };
    for (const Case& c : cases)
        EXPECT_EQ(piggy_bank::TimeLeftToNextVideo(hour, c.lastViewed, now), c.left)
            << std::chrono::duration_cast<std::chrono::seconds>(now - c.lastViewed).count();
    // The expected text is built with the same FormatTime, so this checks how the key and the time
    // are joined and not how a duration is written.
    EXPECT_EQ(piggy_bank::CooldownText(Seconds(3000)),
              fmt::format("PiggyBankShakeButtonCooldownTime {}", Utils::FormatTime(3000.0)));
}

TEST(PiggyBankRulesTest, TheClaimTimerRunsUntilTheClaimByDate) {
    const Clock::TimePoint claimBy = Clock::TimePoint{} + Seconds(2'000'000'000);
    EXPECT_EQ(piggy_bank::ClaimTimerText(claimBy, claimBy - Seconds(90)),
              fmt::format("EventFinishedClaimTimer <b>{}</b>", Utils::FormatTime(90.0)));
    // The end is exclusive: at the claim-by moment itself there is no text at all, rather than a
    // timer showing zero.
    EXPECT_EQ(piggy_bank::ClaimTimerText(claimBy, claimBy), std::nullopt);
    EXPECT_EQ(piggy_bank::ClaimTimerText(claimBy, claimBy + Seconds(1)), std::nullopt);
}

}  // namespace
}  // namespace bluegray
