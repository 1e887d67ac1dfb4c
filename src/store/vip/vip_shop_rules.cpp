/*
 * Turns a VIP-shop offer and the player's figures into what the shop shows and allows. The
 * functions keep no state and do not call one another. Each works from its arguments, with the
 * row's texts looked up by term, so a caller asks again when the stock, the level or the time
 * changes.
 */
#include "store/vip/vip_shop_rules.hpp"

#include <chrono>

#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"

namespace bluegray::vip {

VipShopTagChoice TagFor(std::uint32_t discount) {
    return {discount >= 60, Utils::FormatNumber(static_cast<std::uint64_t>(discount)) + "%"};
}

std::string CurrencySprite(BlackMarketDetail::CurrencyType currency) {
    using Currency = BlackMarketDetail::CurrencyType;
    switch (currency) {
        case Currency::Stone:
            return "stone_l";
        case Currency::Wood:
            return "wood_l";
        case Currency::Iron:
            return "iron_l";
        case Currency::Food:
            return "food_l";
        case Currency::Silver:
            return "silver_l";
        case Currency::Gold:
            return "gold_l";
        case Currency::None:
            break;
    }
    return {};
}

VipShopRowFacts RowFacts(const VipShopDetails& offer, std::int64_t playerVipLevel) {
    VipShopRowFacts facts;
    const std::uint32_t left = offer.AvailableAmount();
    facts.unlocked = playerVipLevel >= static_cast<std::int64_t>(offer.VipLevel);
    facts.available = facts.unlocked && left > 0;
    // Set by the stock alone, so a locked offer that is sold out shows its VIP level requirement
    // in red.
    facts.countRed = left == 0;
    facts.countText =
        facts.unlocked ? Utils::ReplaceAll(texts::Term("PromoPacksLeft"), "{LIMIT}",
                                           Utils::FormatNumber(static_cast<std::uint64_t>(left)))
                       : Utils::ReplaceAll(texts::Term("VipXOnly"), "{VIP_LEVEL}",
                                           Utils::FormatNumber(static_cast<std::uint64_t>(offer.VipLevel)));
    return facts;
}

bool HasEnoughFor(const VipShopDetails& offer, std::int64_t held) {
    return held >= static_cast<std::int64_t>(offer.Price);
}

Clock::TimePoint NextVipShopRefresh(Clock::TimePoint now) {
    const auto midnight = std::chrono::floor<std::chrono::days>(now);
    const unsigned weekday = std::chrono::weekday(midnight).c_encoding();  // Sunday 0
    // Wednesday (3) gives (8 - 3) % 7 = 5 days and Sunday (0) gives 1. Monday would give 0, a
    // midnight already reached, so it takes 7 and the result is later than now on every weekday.
    const unsigned days = weekday == 1 ? 7 : (8 - weekday) % 7;
    return Clock::TimePoint(midnight + std::chrono::days(days));
}

}  // namespace bluegray::vip
