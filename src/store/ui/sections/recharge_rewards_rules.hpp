// The recharge-rewards event's store section, pure: for each day of the event its row (day label,
// the current day's description, chest sprite, whether its chest opens, the note a tap on a closed
// chest shows), the section's buy and claim buttons (which day the claim button opens), and the
// section's texts by event theme and variant (gold recharged, or any pack bought). The section
// (ui_event_store_section.hpp) applies what these rules give; tests give the days directly.
// Stateless; any thread.
//
// Points of attention:
// - Days are numbered from 1; a day after the current one that arrives available shows as
//   unavailable.
// - The claim button opens the last claimable day up to and including the current day.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/state/event_theme.hpp"
#include "model/state/game_event_component.hpp"

namespace bluegray::store::recharge {

using Status = GameEventPrize::ClaimedStatus;

struct Day {
    std::int32_t prizeId = 0;
    std::int64_t pointsNeeded = 0;
    std::int32_t goldValue = 0;
    Status claimed = Status::Unavailable;
};

struct EventFacts {
    std::vector<Day> days;
    std::int32_t currentDay = 0;
    // Gold recharged on the current day.
    std::int64_t points = 0;
    bool buyPacks = false;
    EventTheme theme = EventTheme::Generic;
};

// A text: its term and the placeholders replaced in it (with formatted numbers).
struct TermText {
    std::string term;
    std::vector<std::pair<std::string, std::string>> replacements;
};

struct RowLook {
    std::int32_t day = 0;
    bool current = false;
    // The status as shown (a future day is never available).
    Status shown = Status::Unavailable;
    // The current day's description; no term for other days and a partly claimed one.
    TermText description;
    std::string chestSprite;
    bool canBeClaimed = false;
    // The note of a tap on a chest that does not open; empty for none.
    std::string noteTerm;
};

struct SectionLook {
    std::vector<RowLook> rows;
    bool buyShown = true;
    bool buyEnabled = true;
    bool claimShown = false;
    // The day the claim button opens (1-based), when it shows.
    std::int32_t claimDay = 0;
    std::int64_t goldTarget = 0;
    std::string titleTerm;
    TermText description;
    std::string buyLabelTerm;
    std::string background;
};

SectionLook LookOf(const EventFacts& facts);
std::string TitleTerm(EventTheme theme, bool buyPacks);
// "dailytask_threshold_{day * 20}", with "_open" for a claimed or partly claimed chest.
std::string ChestSprite(std::int32_t day, Status status);
// The toast title of a chest that does not open, "{DAY}" already replaced.
TermText ChestTooltipTitle(std::int32_t day, bool buyPacks);

}  // namespace bluegray::store::recharge
