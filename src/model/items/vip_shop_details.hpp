// A VIP-shop offer under which an item copy is listed. An item starts with an empty one; the VIP
// shop's queries fill it. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/items/black_market_detail.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct VipShopDetails {
    std::uint32_t ItemId = 0;
    std::uint32_t Limit = 0;
    BlackMarketDetail::CurrencyType Currency = BlackMarketDetail::CurrencyType::None;
    std::uint32_t Price = 0;
    std::uint32_t Discount = 0;
    std::uint32_t VipLevel = 0;
    std::uint32_t Position = 0;
    // Bought so far; never above Limit.
    std::uint32_t OwnedAmount = 0;

    // An offer object of the configuration ("itemId", "limit", "currency", "price", "discount",
    // "vipLevel", "position"; absent ones stay 0). Throws the conversion's error for a value out
    // of range.
    static VipShopDetails FromJson(const JsonNode& offer);

    // Purchases left (0 once the limit is reached).
    std::uint32_t AvailableAmount() const { return Limit - OwnedAmount; }
    void SetOwnedAmount(std::uint32_t amount) { OwnedAmount = std::min(amount, Limit); }
    // The offer with nothing bought yet.
    VipShopDetails CopyOffer() const {
        VipShopDetails copy = *this;
        copy.OwnedAmount = 0;
        return copy;
    }
};

}  // namespace bluegray
