// The recharge-rewards section's rules: which day the claim button opens, the buy button's state,
// the current day's description with its numbers, how a future day that arrives available shows,
// the chest sprites and the title terms by theme and variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/ui/sections/recharge_rewards_rules.hpp"

namespace bluegray {
namespace {

namespace rules = store::recharge;
using Status = rules::Status;

// Builds an event whose day n has id n, the amounts 1000 * n and 500 * n, and the nth status, with
// ids counted from 1 while the vector counts from 0. With day 2 current the gold target is
// therefore 2,000, which the tests below rely on.
rules::EventFacts Days(std::vector<Status> statuses, std::int32_t current, std::int64_t points = 0) {
    rules::EventFacts facts;
    facts.currentDay = current;
    facts.points = points;
    std::int32_t id = 1;
    for (const Status status : statuses) {
        facts.days.push_back({id, 1000L * id, 500 * id, status});
        ++id;
    }
    return facts;
}

// In these cases exactly one of the two buttons shows. The claim button takes the latest Available
// day that is not past the current one, and a claimDay of 0 means there is none.
TEST(RechargeRewardsRules, TheButtonsFollowTheClaimableDaysUpToTheCurrentOne) {
    struct Case {
        const char* what;
        rules::EventFacts facts;
        bool buyShown, buyEnabled, claimShown;
        std::int32_t claimDay;
    };
    // In the third case days 1 and 2 are open while day 3 is current, so the claim binds day 2. In
    // the last case day 4 is open but day 2 is current, so nothing binds and the buy button stays
    // enabled because day 2 is still Unavailable.
    const std::vector<Case> cases = {
        {"day 1 still open on day 2", Days({Status::Available, Status::Unavailable, Status::Unavailable}, 2),
         false, true, true, 1},
        {"today's chest opens", Days({Status::Claimed, Status::Available}, 2), false, true, true, 2},
        {"two open: the later one up to today",
         Days({Status::Available, Status::Available, Status::Unavailable}, 3), false, true, true, 2},
        {"today claimed, none open: buy shows disabled",
         Days({Status::Claimed, Status::Claimed, Status::Claimed}, 3), true, false, false, 0},
        {"a future day's chest never binds the claim button",
         Days({Status::Claimed, Status::Unavailable, Status::Unavailable, Status::Available}, 2), true, true,
         false, 0},
    };
    for (const Case& c : cases) {
        // Four checks share one case, so the trace puts the case's name on whichever of them
        // fails.
        SCOPED_TRACE(c.what);
        const rules::SectionLook look = rules::LookOf(c.facts);
        EXPECT_EQ(look.buyShown, c.buyShown);
        EXPECT_EQ(look.buyEnabled, c.buyEnabled);
        EXPECT_EQ(look.claimShown, c.claimShown);
        EXPECT_EQ(look.claimDay, c.claimDay);
    }
}

TEST(RechargeRewardsRules, TheCurrentDayTellsWhatIsRechargedAndWhatRemains) {
    // Day 2 is current with a target of 2,000 and 400 points already made, which leaves 1,600 to
    // recharge.
    rules::EventFacts facts = Days({Status::Available, Status::Unavailable, Status::Unavailable}, 2, 400);
    // A chest value of 1,500 differs from the target, the points and the remainder, so a mixed-up
    // number in the description would show.
    facts.days[1].goldValue = 1500;
    const rules::SectionLook look = rules::LookOf(facts);
    ASSERT_EQ(look.rows.size(), 3u);
    const rules::RowLook& today = look.rows[1];
    EXPECT_TRUE(today.current);
    EXPECT_EQ(today.description.term, "RechargeRewardsCurrentChestDescriptionInProgress");
    // The list is compared whole, so the order of the replacements counts as well as their
    // comma-grouped numbers.
    EXPECT_EQ(today.description.replacements,
              (std::vector<std::pair<std::string, std::string>>{
                  {"{GOLD_RECHARGED}", "400"}, {"{GOLD_REMAINING}", "1,600"}, {"{CHEST_VALUE}", "1,500"}}));
    EXPECT_EQ(today.noteTerm, "RechargeRewardsCurrentChestTooltip");
    EXPECT_EQ(look.goldTarget, 2000);
    // The section's own description starts with the full target of 2,000, not with the 1,600 that
    // remain as in the row's text.
    EXPECT_EQ(look.description.replacements.front().second, "2,000");
    // Only the current day has a description; day 1 opens, day 3 tells of the days ahead.
    EXPECT_TRUE(look.rows[0].description.term.empty());
    EXPECT_TRUE(look.rows[0].canBeClaimed);
    EXPECT_EQ(look.rows[2].noteTerm, "RechargeRewardsNextChestTooltip");
}

TEST(RechargeRewardsRules, AFutureDayArrivingAvailableShowsUnavailableWithTheNextDaysNote) {
    // Day 3 is current, so day 4 is a future day although its status arrives as Available. The row
    // must not copy that status, or it would offer a chest before its day.
    const rules::SectionLook look =
        rules::LookOf(Days({Status::Claimed, Status::Claimed, Status::Unavailable, Status::Available}, 3));
    const rules::RowLook& day4 = look.rows[3];
    EXPECT_EQ(day4.shown, Status::Unavailable);
    EXPECT_FALSE(day4.canBeClaimed);
    EXPECT_EQ(day4.noteTerm, "RechargeRewardsNextChestTooltip");
    // The sprite's number is 20 times the day: day 4 gives 80 and day 1 gives 20. A claimed or
    // partially claimed chest adds the "_open" ending, an unavailable one does not.
    EXPECT_EQ(day4.chestSprite, "dailytask_threshold_80");
    EXPECT_EQ(look.rows[0].chestSprite, "dailytask_threshold_20_open");
    EXPECT_EQ(look.rows[0].noteTerm, "RechargeRewardsCompletedChestTooltip");
    EXPECT_EQ(rules::ChestSprite(3, Status::Unavailable), "dailytask_threshold_60");
    EXPECT_EQ(rules::ChestSprite(2, Status::PartiallyClaimed), "dailytask_threshold_40_open");
}

// Christmas gives the "Winter" ending, while easter and Generic add no theme ending. The "AnyPack"
// ending comes after the theme's, as in "HalloweenAnyPack", and only when buyPacks is set.
TEST(RechargeRewardsRules, TitlesFollowTheThemeAndTheAnyPackVariant) {
    struct Case {
        EventTheme theme;
        bool buyPacks;
        const char* term;
    };
    const Case cases[] = {
        {EventTheme::Christmas, false, "RechargeRewardsTitleWinter"},
        {EventTheme::Halloween, true, "RechargeRewardsTitleHalloweenAnyPack"},
        {EventTheme::easter, false, "RechargeRewardsTitle"},
        {EventTheme::Generic, true, "RechargeRewardsTitleAnyPack"},
        {EventTheme::stPatrick, false, "RechargeRewardsTitleStPatrick"},
    };
    for (const Case& c : cases) EXPECT_EQ(rules::TitleTerm(c.theme, c.buyPacks), c.term);
    // The helper leaves theme and buyPacks at their defaults. Setting buyPacks alone must change
    // the button's label and the current day's description, while the background stays the Generic
    // one.
    rules::EventFacts anyPack = Days({Status::Unavailable}, 1);
    anyPack.buyPacks = true;
    const rules::SectionLook look = rules::LookOf(anyPack);
    EXPECT_EQ(look.buyLabelTerm, "RechargeRewardsButtonAnyPack");
    EXPECT_EQ(look.rows[0].description.term, "RechargeRewardsCurrentDescriptionInProgressAnyPack");
    EXPECT_EQ(rules::ChestTooltipTitle(5, false).replacements.front().second, "5");
    EXPECT_EQ(look.background, "gold-rush-Generic");
}

}  // namespace
}  // namespace bluegray
