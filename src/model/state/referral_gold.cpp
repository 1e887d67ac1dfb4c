/*
 * Finds the gold of the referral reward whose level lies nearest to a castle level.
 * SetReferralRewardOrder keeps the configured order of levels for the whole program, and the
 * lookup consults it only to break ties. Until it is set, a tie goes to the lower level.
 */
#include "model/state/referral_gold.hpp"

#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>

#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

std::vector<std::uint32_t>& RewardOrder() {
    static std::vector<std::uint32_t> order;
    return order;
}

// Where a level stands in the configuration's order: its position, or after every listed level.
std::size_t RankOf(std::uint32_t level) {
    const std::vector<std::uint32_t>& order = RewardOrder();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == level) return i;
    return std::numeric_limits<std::size_t>::max();
}

}  // namespace

void SetReferralRewardOrder(std::vector<std::uint32_t> levels) {
    RewardOrder() = std::move(levels);
}

std::uint32_t GetReferalGoldForLevel(const Game& game, std::int32_t castleLevel) {
    const JsonNode* nearest = nullptr;
    std::int64_t bestDistance = 0;
    std::uint32_t bestLevel = 0;
    for (const auto& [level, reward] : game.ReferralRewards) {
        if (!reward) continue;
        // Widened first, as unsigned 32-bit arithmetic would turn 3 - 5 into 4294967294.
        const std::int64_t distance = std::abs(static_cast<std::int64_t>(level) - castleLevel);
        bool nearer = nearest == nullptr || distance < bestDistance;
        if (!nearer && distance == bestDistance) {
            const std::size_t rank = RankOf(level);
            const std::size_t held = RankOf(bestLevel);
            // For castle level 10, levels 8 and 12 are equally near: the order 12, 8 picks 12, and
            // with neither listed 8 wins.
            nearer = rank < held || (rank == held && level < bestLevel);
        }
        if (nearer) {
            nearest = reward.get();
            bestDistance = distance;
            bestLevel = level;
        }
    }
    // The choice is already final: a nearest reward without gold gives 0, not the next nearest
    // one's gold.
    if (nearest == nullptr || !nearest->is_object()) return 0;
    const auto gold = nearest->as_object().find("gold");
    if (gold == nearest->as_object().end() || gold->value().is_null()) return 0;
    try {
        return ConvertJson::ToUInt32(&gold->value());
    } catch (const std::exception& error) {
        log::Warn("referral reward of level {}: its gold does not read ({})", bestLevel, error.what());
        return 0;
    }
}

}  // namespace bluegray
