/*
 * Works out whether a supply can be crafted from lower levels, what that uses up and costs, and
 * how to show it. Both calculations walk down from the wanted level, using owned stock first and
 * passing the shortfall on to the level below. The plan then feeds the requirement lines; stock is
 * read through a callback and nothing is changed.
 */
#include "commanders/equipment/supply_craft_plan.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "model/config/commander_item_definitions.hpp"

namespace bluegray::supply_craft_plan {
namespace {

// Negative values become 0 and large ones stop at the 32-bit maximum: 3000000000 gives 2147483647.
std::int32_t SaturatedCount(std::int64_t n) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, INT32_MAX));
}

// Supplies of level - 1 that `count` of `level` take; a level-1 supply is itself.
std::int64_t NeededBelow(const SupplyItem& supply, std::int32_t level, std::int64_t count) {
    if (level <= 1) return count;
    // Multiplied in 64 bits, since the need grows with every level down.
    return std::int64_t{supply.GetItemsNeededForUpgrade(level)} * count;
}

// The pointer leads into the list and is valid only until the list changes.
const std::int32_t* Find(const Counts& counts, std::int32_t level) {
    for (const auto& [l, n] : counts) {
        if (l == level) return &n;
    }
    return nullptr;
}

}  // namespace

// Example with 3 needed per step: one level 3 with 2 of level 2 owned leaves 1 to make, which
// takes 3 of level 1. Owning 3 gives true; owning 2 leaves 1 short and gives false.
bool CanUpgradeToLevel(const SupplyItem& supply, std::int32_t level, std::int32_t count,
                       const OwnedAtLevel& owned) {
    std::int64_t n = count;
    for (std::int32_t l = level; l >= 1; --l) {
        const std::int64_t needed = NeededBelow(supply, l, n);
        // Level 1 is made from nothing: what is still to make there is short.
        const std::int64_t have = l > 1 ? owned(l - 1) : 0;
        if (have >= needed) return true;
        n = needed - have;
    }
    return false;
}

// Same example with 2 of level 2 and 2 of level 1: Consumed is 2 of each, Missing is 1 of level 1,
// and Crafts holds 1 each of levels 3, 2 and 1.
Plan GetConsumedItems(const SupplyItem& supply, std::int32_t level, std::int32_t count,
                      const OwnedAtLevel& owned) {
    Plan plan;
    std::int64_t n = count;
    plan.Crafts.emplace_back(level, SaturatedCount(n));
    for (std::int32_t l = level; l >= 1 && n > 0; --l) {
        if (l == 1) {
            plan.Missing.emplace_back(1, SaturatedCount(n));
            break;
        }
        const std::int64_t needed = NeededBelow(supply, l, n);
        const std::int64_t used = std::min<std::int64_t>(owned(l - 1), needed);
        if (used > 0) plan.Consumed.emplace_back(l - 1, SaturatedCount(used));
        n = needed - used;
        if (n > 0) plan.Crafts.emplace_back(l - 1, SaturatedCount(n));
    }
    std::int64_t silver = 0;
    for (const auto& [l, crafts] : plan.Crafts) silver += supply.GetRequiredSilverCost(l, crafts);
    plan.SilverCost = SaturatedCount(silver);
    return plan;
}

std::vector<std::string> RequirementLines(const Plan& plan, const OwnedAtLevel& owned,
                                          const std::string& levelText) {
    std::vector<std::string> lines;
    // A copy, because levels already shown are struck off it.
    Counts missing = plan.Missing;
    for (const auto& [level, used] : plan.Consumed) {
        // In that example level 1 shows 2 / 3 in red, while level 2 shows 2 / 2 in green.
        if (const std::int32_t* shortBy = Find(missing, level)) {
            lines.push_back(fmt::format("{0} {1}: <color=#E5001A>{2}</color> / {3}", levelText, level, used,
                                        std::int64_t{used} + *shortBy));
            // Erased only after shortBy has been read, and needed so that the last loop does not
            // list the level again.
            std::erase_if(missing, [level = level](const auto& entry) { return entry.first == level; });
        } else {
            lines.push_back(fmt::format("{0} {1}: {2}{3}</color> / {4}", levelText, level, "<color=#378300>",
                                        owned(level), used));
        }
    }
    // What remains are missing levels of which the plan uses none.
    for (const auto& [level, count] : missing)
        lines.push_back(fmt::format("{0} {1}: {2}{3}</color> / {4}", levelText, level, "<color=#E5001A>",
                                    owned(level), count));
    return lines;
}

}  // namespace bluegray::supply_craft_plan
