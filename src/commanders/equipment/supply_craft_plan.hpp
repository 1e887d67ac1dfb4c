// What crafting a supply of a higher level takes: whether a level can be reached from the stacks the
// player owns of the lower levels, and the plan the upgrade modal shows and sends: the owned
// supplies used per level (from the highest level down), the supplies to make per level, what is
// missing at level 1, the silver, and the requirement lines. Pure: the owned counts come from the
// caller. Main thread only.
//
// Points of attention:
// - Level L takes GetItemsNeededForUpgrade(L) supplies of level L - 1; a level-1 supply cannot be
//   made from anything, so every level-1 supply still to make is missing, whatever the table says
//   for level 1 (a table with 0 there would otherwise plan crafts out of nothing).
// - Counts are 64-bit while they are multiplied down the levels, and saturate at the 32-bit limit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bluegray {

class SupplyItem;

namespace supply_craft_plan {

using Counts = std::vector<std::pair<std::int32_t, std::int32_t>>;  // (level, count)
// The player's count of the supply at a level; 0 without a stack.
using OwnedAtLevel = std::function<std::int32_t(std::int32_t level)>;

struct Plan {
    Counts Consumed;  // owned supplies used, highest level first
    Counts Crafts;    // supplies to make, highest level first
    Counts Missing;   // supplies short (level 1 only)
    std::int32_t SilverCost = 0;
    bool CanCraft() const { return Missing.empty(); }
};

// Whether `count` supplies of `level` can be made from what the player owns below it.
bool CanUpgradeToLevel(const SupplyItem& supply, std::int32_t level, std::int32_t count,
                       const OwnedAtLevel& owned);
// The plan for `count` supplies of `level`.
Plan GetConsumedItems(const SupplyItem& supply, std::int32_t level, std::int32_t count,
                      const OwnedAtLevel& owned);
// The requirement lines of a plan (after the silver line): each consumed level, short ones in red
// ("{Level} {L}: <color=#E5001A>{used}</color> / {used + missing}") and met ones in green
// ("{Level} {L}: <color=#378300>{owned}</color> / {used}"), then the levels only missing, in red.
// `levelText` is the text of the term "Level".
std::vector<std::string> RequirementLines(const Plan& plan, const OwnedAtLevel& owned,
                                          const std::string& levelText);

}  // namespace supply_craft_plan
}  // namespace bluegray
