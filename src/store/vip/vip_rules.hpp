// The VIP rules the VIP window, its chests and the header's badge share, pure and without a scene:
// the daily VIP points, the points still missing for a level, the benefit rows of a level against
// the one below, and whether today's points, the daily chest or an unseen VIP chest pack wait for
// the player. "Today" is the date of the server-corrected clock. Main thread only (the seen marks
// live in the local settings).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/config/config_tables.hpp"
#include "model/state/compact_pairs.hpp"
#include "model/state/vip_state.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {

// One row of a level's benefits list.
struct VipLevelBenefit {
    VipLevelBenefit() = default;
    VipLevelBenefit(std::string desc, bool isNew, std::string val)
        : BenefitDescription(std::move(desc)), BenefitValue(std::move(val)), IsNew(isNew) {}
    std::string BenefitDescription;
    std::string BenefitValue;
    bool IsNew = false;
    bool operator==(const VipLevelBenefit&) const = default;
};

namespace vip {

using LevelTable = SortedRecords<VipLevel, &VipLevel::Level>;

// The local setting of the levels whose VIP chest pack the player has seen.
inline constexpr const char* kSeenPacksKey = "VIPLEVEL_IAP_SEEN_ARRAY";
// The gold item, the first line of a VIP chest.
inline constexpr const char* kGoldItemId = "61";

// The points collected on a day for `daysInARow` days: min(7500, d x 100 + 900) with the nine-day
// bonus, else min(7500, d x 100 + 100); an active VIP adds floor(base / 1000) x 200 + 100.
std::uint32_t VipPointsEarnedToday(std::uint32_t daysInARow, bool nineDaysBonus, bool active);
std::uint32_t VipPointsEarnedToday(const VIPState& state, std::uint32_t daysInARow);

// The level of the table, or none.
const VipLevel* FindLevel(const LevelTable& table, std::uint32_t level);
// The points the player still needs for `level` (above the player's): the sum of PointsNedeed of
// the levels above the player's up to it, minus the player's points; 0 when it is reached.
std::int64_t PointsStillNeeded(const LevelTable& table, const VIPState& state, std::uint32_t level);

// The rows of `cur` compared with `prev` (itself at the lowest level), the new ones first; with
// `missingPoints` above 0 a first row of the points still missing. `vipQuestsExist`: the VIP
// missions list is there, so the VIP missions' bonus is listed.
std::vector<VipLevelBenefit> LevelBenefits(const VipLevel& cur, const VipLevel& prev,
                                           std::int64_t missingPoints, bool vipQuestsExist);

// Today on the server-corrected clock, at midnight UTC.
Clock::TimePoint Today();
// Today's points or the daily chest can be collected: `day` differs from the last collection's.
bool CanCollect(Clock::TimePoint day, Clock::TimePoint lastCollected);
// The VIP window has something for the player at the player's own level: today's points, the
// daily chest, or the player level's VIP chest pack not yet seen.
bool HasNotification(const VIPState& state, Clock::TimePoint today);
bool LevelPackSeen(std::int32_t level);
void MarkLevelPackSeen(std::int32_t level);

}  // namespace vip
}  // namespace bluegray
