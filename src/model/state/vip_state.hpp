// The player's VIP state as the server sends it (the player data's "vip" and the push
// "onRefreshVip"): the level and points, the login streak, the nine-day bonus, the active period
// and the days the daily points and the daily chest were last collected. Several domains read it
// live through Game::VipState; it is replaced whole on each push. Main thread only.
//
// Points of attention:
// - VIP is active while "expireAt" parses and lies after the server-corrected now at the time of
//   the read; a past or unreadable expiry is not active (the server then sends a state without it).
// - A date that does not parse leaves its field at the zero date.
#pragma once

#include <cstdint>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct VIPState {
    VIPState() = default;
    explicit VIPState(const JsonNode& json);

    std::int32_t Level = 0;
    std::uint32_t Points = 0;
    std::uint32_t DaysInARow = 0;
    bool NineDaysBonus = false;
    bool IsActive = false;
    Clock::TimePoint ExpireDate = kMinDateTime;
    // Dates at midnight UTC.
    Clock::TimePoint LastCollectDay = kMinDateTime;
    Clock::TimePoint LastChestCollectDay = kMinDateTime;
};

// The date part (midnight UTC) of a moment.
Clock::TimePoint DatePart(Clock::TimePoint moment);

}  // namespace bluegray
