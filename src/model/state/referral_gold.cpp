#include "model/state/referral_gold.hpp"

#include <cstdlib>
#include <exception>

#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

std::uint32_t GetReferalGoldForLevel(const Game& game, std::int32_t castleLevel) {
    const JsonNode* nearest = nullptr;
    std::int64_t bestDistance = 0;
    std::uint32_t bestLevel = 0;
    for (const auto& [level, reward] : game.ReferralRewards) {
        if (!reward) continue;
        const std::int64_t distance = std::abs(static_cast<std::int64_t>(level) - castleLevel);
        if (nearest == nullptr || distance < bestDistance ||
            (distance == bestDistance && level < bestLevel)) {
            nearest = reward.get();
            bestDistance = distance;
            bestLevel = level;
        }
    }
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
