/*
 * Turns an event's days, current day and points into the sprites, terms and button states the
 * section shows. LookOf walks the days once, has RowOf build each row and settles the buy and
 * claim buttons on the way. The section's own texts come after that walk, because the description
 * quotes the gold target found in it. No state is kept between calls: the same facts give the same
 * look.
 */
#include "store/ui/sections/recharge_rewards_rules.hpp"

#include <algorithm>

#include "foundation/format/number_format.hpp"
#include "model/state/event_themes.hpp"

namespace bluegray::store::recharge {
namespace {

const char* Variant(bool buyPacks, const char* anyPack, const char* gold) {
    return buyPacks ? anyPack : gold;
}

// The status is settled first in row.shown, and the description, sprite, note and canBeClaimed
// then all derive from that field, so a row cannot contradict itself.
RowLook RowOf(const Day& day, std::int32_t number, const EventFacts& facts) {
    RowLook row;
    row.day = number;
    row.current = number == facts.currentDay;
    row.shown = day.claimed;
    // With current day 3, a day 4 that arrives Available is shown Unavailable, which also keeps
    // canBeClaimed false and its chest closed.
    if (facts.currentDay < number && row.shown == Status::Available) row.shown = Status::Unavailable;
    if (row.current) {
        switch (row.shown) {
            case Status::Unavailable:
                if (facts.buyPacks) {
                    row.description.term = "RechargeRewardsCurrentDescriptionInProgressAnyPack";
                } else {
                    row.description.term = "RechargeRewardsCurrentChestDescriptionInProgress";
                    // Each amount is formatted before it goes in: a day needing 1000 with 300
                    // recharged gives 300 for {GOLD_RECHARGED} and 700 for {GOLD_REMAINING}.
                    row.description.replacements = {
                        {"{GOLD_RECHARGED}", Utils::FormatNumber(facts.points)},
                        {"{GOLD_REMAINING}", Utils::FormatNumber(day.pointsNeeded - facts.points)},
                        {"{CHEST_VALUE}", Utils::FormatNumber(static_cast<std::int64_t>(day.goldValue))}};
                }
                break;
            case Status::Available:
                row.description.term =
                    Variant(facts.buyPacks, "RechargeRewardsCurrentDescriptionCompletedAnyPack",
                            "RechargeRewardsCurrentChestDescriptionCompleted");
                break;
            case Status::Claimed:
                row.description.term = Variant(facts.buyPacks, "RechargeRewardsCompletedTooltipAnyPack",
                                               "RechargeRewardsCompletedChestTooltip");
                break;
            case Status::PartiallyClaimed:
                break;
        }
    }
    row.chestSprite = ChestSprite(number, row.shown);
    switch (row.shown) {
        case Status::Claimed:
            row.noteTerm = Variant(facts.buyPacks, "RechargeRewardsCompletedTooltipAnyPack",
                                   "RechargeRewardsCompletedChestTooltip");
            break;
        case Status::Available:
            // A claimable chest gets no note, since a tap on it opens it.
            row.canBeClaimed = true;
            break;
        case Status::Unavailable:
            row.noteTerm = row.current ? Variant(facts.buyPacks, "RechargeRewardsCurrentTooltipAnyPack",
                                                 "RechargeRewardsCurrentChestTooltip")
                                       : Variant(facts.buyPacks, "RechargeRewardsNextTooltipAnyPack",
                                                 "RechargeRewardsNextChestTooltip");
            break;
        case Status::PartiallyClaimed:
            break;
    }
    return row;
}

}  // namespace

std::string TitleTerm(EventTheme theme, bool buyPacks) {
    std::string term = "RechargeRewardsTitle";
    switch (theme) {
        case EventTheme::Halloween:
            term += "Halloween";
            break;
        case EventTheme::Christmas:
            term += "Winter";
            break;
        case EventTheme::stPatrick:
            term += "StPatrick";
            break;
        case EventTheme::BlackFriday:
            term += "BlackFriday";
            break;
        case EventTheme::Valentine:
            term += "Valentine";
            break;
        case EventTheme::Spring:
            term += "Spring";
            break;
        // A theme without a title of its own, Generic for one, keeps the base term.
        default:
            break;
    }
    // The variant suffix follows the theme's: Halloween with packs gives
    // "RechargeRewardsTitleHalloweenAnyPack". The text table has to hold each such combination.
    if (buyPacks) term += "AnyPack";
    return term;
}

std::string ChestSprite(std::int32_t day, Status status) {
    const bool open = status == Status::Claimed || status == Status::PartiallyClaimed;
    // Day 3 gives "dailytask_threshold_60", and "dailytask_threshold_60_open" once claimed.
    return "dailytask_threshold_" + std::to_string(day * 20) + (open ? "_open" : "");
}

TermText ChestTooltipTitle(std::int32_t day, bool buyPacks) {
    return {buyPacks ? "RechargeRewardsChestTooltipTitleAnyPack" : "RechargeRewardsChestTooltipTitle",
            {{"{DAY}", std::to_string(day)}}};
}

SectionLook LookOf(const EventFacts& facts) {
    SectionLook look;
    // Looked up ahead of the loop, because the current day's branch must know of claimable days
    // before the walk has seen them all.
    const bool anyAvailable = std::any_of(facts.days.begin(), facts.days.end(),
                                          [](const Day& day) { return day.claimed == Status::Available; });
    for (std::size_t i = 0; i < facts.days.size(); ++i) {
        const Day& day = facts.days[i];
        // Days count from 1, so index 0 is day 1.
        const auto number = static_cast<std::int32_t>(i + 1);
        if (number == facts.currentDay) {
            // The target stays 0 when currentDay matches no entry, as with an empty day list.
            look.goldTarget = day.pointsNeeded;
            if (day.claimed == Status::Available) {
                look.buyShown = false;
                look.claimShown = true;
                look.claimDay = number;
            } else if (!anyAvailable && day.claimed == Status::Claimed) {
                // The current day is claimed and no other day waits: the buy button stays in view
                // but disabled. Were an earlier day still available, the claim button set for it
                // would have to stay, hence the anyAvailable test.
                look.buyShown = true;
                look.buyEnabled = false;
                look.claimShown = false;
            }
        } else if (day.claimed == Status::Available && number < facts.currentDay) {
            // A later match overwrites an earlier one. With days 1 and 2 available and the current
            // day 3 unavailable, claimDay ends as 2; if day 3 is available too, its own branch
            // makes it 3.
            look.buyShown = false;
            look.claimShown = true;
            look.claimDay = number;
        }
        look.rows.push_back(RowOf(day, number, facts));
    }
    look.titleTerm = TitleTerm(facts.theme, facts.buyPacks);
    if (facts.buyPacks) {
        look.description.term = "RechargeRewardsDescriptionAnyPack";
    } else {
        // Has to stay below the loop, which sets goldTarget.
        look.description = {"RechargeRewardsDescription",
                            {{"{GOLD_TARGET}", Utils::FormatNumber(look.goldTarget)}}};
    }
    look.buyLabelTerm = Variant(facts.buyPacks, "RechargeRewardsButtonAnyPack", "RechargeRewardsButton");
    look.background = "gold-rush-" + std::string(EventThemeName(facts.theme));
    return look;
}

}  // namespace bluegray::store::recharge
