/*
 * Counts the player's troops from JSON objects in the game state, keyed by tier and then by type.
 * GetTroopsFromJson does each single read, and the other methods choose which objects to read and
 * add up.
 */
#include "military/troops/troop_counts.hpp"

#include <algorithm>
#include <limits>

#include "foundation/engine/ports.hpp"
#include "military/military_json.hpp"
#include "military/ports/military_marches_port.hpp"

namespace bluegray::military {
namespace {

// Sums are made in 64 bits and limited here, so a total too large for 32 bits stops at the maximum
// instead of wrapping round.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

const JsonNode* Get(const std::shared_ptr<JsonNode>& node) {
    return node.get();
}

}  // namespace

// With {"3": {"2": 150}}, tier 3 and type 2 give 150; a type with no entry gives 0.
std::int32_t TroopCounts::GetTroopsFromJson(const JsonNode* json, std::uint32_t tier, std::uint32_t type) {
    const JsonNode* ofTier = json::Member(json, std::to_string(tier));
    const JsonNode* count = json::Member(ofTier, std::to_string(type));
    return count ? json::Int(count, "troop count") : 0;
}

std::int32_t TroopCounts::CalculateTotalTroops(std::uint32_t tier, std::uint32_t type,
                                               bool inBarracks) const {
    std::int64_t total = GetTroopsFromJson(Get(game_.UserTroopsJson), tier, type);
    // Returns before the injured and marching troops are added, so a barracks count does not use
    // the marches port.
    if (inBarracks) return Clamped(total);
    total += GetTroopsFromJson(Get(game_.m_UserInjuredTroops), tier, type);
    for (const JsonNode* troops : Ports::Get<MilitaryMarchesPort>().MarchAndGatheringTroops()) {
        total += GetTroopsFromJson(troops, tier, type);
    }
    return Clamped(total);
}

// Each tier and type is limited to 32 bits on its own, but their sum is not. With a
// MaxTroopsTierLevel of 0 the loop does not run and the total is 0.
std::int64_t TroopCounts::CalculateTotalTroops(bool inBarracks) const {
    std::int64_t total = 0;
    for (std::int32_t tier = 1; tier <= game_.MaxTroopsTierLevel; ++tier) {
        for (std::uint32_t type = 1; type <= 4; ++type) {
            total += CalculateTotalTroops(static_cast<std::uint32_t>(tier), type, inBarracks);
        }
    }
    return total;
}

std::int32_t TroopCounts::CalculateInjuredTroops(std::uint32_t tier, std::uint32_t type) const {
    return GetTroopsFromJson(Get(game_.m_UserInjuredTroops), tier, type);
}

// Reads a separate object from the ordinary injured troops, and CalculateTotalTroops does not
// include it.
std::int32_t TroopCounts::CalculateAvAInjuredTroops(std::uint32_t tier, std::uint32_t type) const {
    return GetTroopsFromJson(Get(game_.UserAvAInjuredTroops), tier, type);
}

std::int32_t TroopCounts::CalculateImprisonedTroops(std::uint32_t tier, std::uint32_t type) const {
    if (!game_.UserImprisonedTroops) return 0;
    return GetTroopsFromJson(Get(game_.UserImprisonedTroops), tier, type);
}

}  // namespace bluegray::military
