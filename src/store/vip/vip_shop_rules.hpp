// The VIP shop's rules, pure and without a scene: the discount tag of an offer, the currency's
// sprite, what a row says of an offer at the player's VIP level, and the moment of the weekly
// refresh (next Monday, midnight UTC, on the server-corrected clock). Main thread only (the texts
// are the game's terms).
#pragma once

#include <cstdint>
#include <string>

#include "model/items/black_market_detail.hpp"
#include "model/items/vip_shop_details.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::vip {

// VipShopInventoryTag::SetTag: the purple tag below 60 %, the orange one from 60 %.
struct VipShopTagChoice {
    bool orange = false;
    std::string text;
    bool operator==(const VipShopTagChoice&) const = default;
};
VipShopTagChoice TagFor(std::uint32_t discount);

// The resource word of the currency followed by "_l" ("gold_l"); empty for no currency.
std::string CurrencySprite(BlackMarketDetail::CurrencyType currency);

// What a row shows of its offer.
struct VipShopRowFacts {
    bool unlocked = false;
    // The row takes a purchase: unlocked and something left.
    bool available = false;
    // The count is red: nothing is left.
    bool countRed = false;
    std::string countText;
};
VipShopRowFacts RowFacts(const VipShopDetails& offer, std::int64_t playerVipLevel);

// The player holds enough of the offer's currency for one.
bool HasEnoughFor(const VipShopDetails& offer, std::int64_t held);

// The weekly refresh after `now`: the coming Monday at midnight UTC, seven days on for a Monday.
Clock::TimePoint NextVipShopRefresh(Clock::TimePoint now);

}  // namespace bluegray::vip
