// The days of a five-day tasks event: day d starts at 00:00 UTC of the date of the event's start
// plus d - 1 days (so an event starting at 15:00 has its second day from the next midnight, not 24
// hours on), and is unlocked only once the server time is strictly later than that start. Also the
// countdown text to a day's start and the preview of a locked day (its points and its rewards summed
// per item, in the order the items first appear). Pure; main thread only (it reads the clock).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/state/game_event.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::tasks_event {

inline constexpr std::int32_t kDays = 5;

Clock::TimePoint DayStart(const GameEvent& event, std::int32_t day);
bool IsDayUnlocked(const GameEvent& event, std::int32_t day, Clock::TimePoint now);
// Day 1 for an announced event; else the latest unlocked day; 0 when none is.
std::int32_t FindLatestUnlockedDay(const GameEvent& event, Clock::TimePoint now);
// The countdown's text: the time left when more than one second is left, else empty.
std::string CountdownText(std::int64_t secondsLeft);
// The tasks of `day` ready to claim.
std::int32_t ClaimableTasks(const GameEvent& event, std::int32_t day);

// The header's sprites: the full background, the event icon and the token icon, by theme, or the
// welcome-back variant's own.
struct HeaderSprites {
    std::string fullBackground, eventIcon, tokenIcon;
};
HeaderSprites HeaderSpritesOf(const GameEvent& event);

struct DayPreview {
    std::int64_t points = 0;
    std::vector<std::pair<std::string, std::int64_t>> rewards;  // item id -> summed amount
};
DayPreview LockedPreview(const GameEvent& event, std::int32_t day);

}  // namespace bluegray::tasks_event
