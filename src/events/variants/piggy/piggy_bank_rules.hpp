// The piggy-bank window's rules, without a scene: the level shown of the bank's levels, the two
// milestones of a level and the coins shown, the texts by state, the bank's art by theme and side,
// the time left until the next rewarded video, and the date line's countdowns. Stateless; main
// thread (the texts read the term table).
//
// Points of attention:
// - The first milestone is 75 % of the level computed in single precision and rounded to the
//   nearest whole number, halves to the even one (7.5 -> 8, 1.5 -> 2, 4.5 -> 4).
// - A level above the number of prizes is the bank finished early: the last level is shown. A level
//   of 0 or below (bad server data) shows the first.
// - An event whose last video stamp is the minimum date has waited the whole cool-down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/game_event.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {

enum class PlayerSide : std::int32_t;

namespace piggy_bank {

inline constexpr const char* kScreenName = "Piggybank Event Window";

struct BankLevel {
    std::int32_t level = 0;   // shown, from 1; 0 when the bank has no levels
    std::int32_t levels = 0;  // the number of milestone prizes
    bool finishedEarly = false;
};
BankLevel LevelOf(std::int32_t piggyBankLevel, std::size_t prizes);

std::int64_t FirstMilestonePoints(std::int64_t pointsNeeded);

struct Milestones {
    std::int64_t first = 0;
    std::int64_t second = 0;
    std::int64_t shownPoints = 0;  // the coins, capped at the second milestone
    bool firstReached = false;
    bool secondReached = false;
};
Milestones MilestonesOf(std::int64_t points, std::int64_t pointsNeeded);

// "PiggyBankGenericTitle" with "{STAGE}" as "level/levels".
std::string TitleText(const BankLevel& level);
// The description by state, first match: finished, finished early, full, 75 %, below 75 % (with
// the first milestone in the short thousands form).
std::string DescriptionText(bool finished, bool finishedEarly, const Milestones& milestones);

struct Art {
    bool hatShown = false;
    std::string hat, foreground, background;
};
Art ArtOf(PlayerSide side, EventTheme theme, std::string_view eventType);

// VideoAdHandler::TimeLeftToNextVideoCalc: zero when no video was watched yet or the cool-down has
// passed since the last one, else what is left of it.
Clock::Ticks TimeLeftToNextVideo(Clock::Ticks interval, Clock::TimePoint lastViewed, Clock::TimePoint now);
// The cool-down line: "PiggyBankShakeButtonCooldownTime" and the time left.
std::string CooldownText(Clock::Ticks left);

// The finished event's line until the claim-by date: "EventFinishedClaimTimer <b>left</b>"; none
// once the date is reached.
std::optional<std::string> ClaimTimerText(Clock::TimePoint claimBy, Clock::TimePoint now);

}  // namespace piggy_bank
}  // namespace bluegray
