// A VIP-shop offer under which an item copy is listed. An item starts with an empty one; the VIP
// shop's queries fill it. Main thread only.
#pragma once

#include <cstdint>

#include "items/market/black_market_detail.hpp"

namespace bluegray {

struct VipShopDetails {
    std::uint32_t ItemId = 0;
    std::uint32_t Limit = 0;
    BlackMarketDetail::CurrencyType Currency = BlackMarketDetail::CurrencyType::None;
    std::uint32_t Price = 0;
    std::uint32_t Discount = 0;
    std::uint32_t VipLevel = 0;
    std::uint32_t Position = 0;
    std::uint32_t OwnedAmount = 0;
};

}  // namespace bluegray
