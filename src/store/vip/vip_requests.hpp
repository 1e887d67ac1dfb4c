// The VIP's server requests: collecting today's VIP points and the daily VIP chest, and buying a
// VIP-shop offer. Each answers
// once on the main thread with the reply (code 0 when the connection ended first); only 200 is
// success. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include <string>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"

namespace bluegray::vip {

// "city.cityHandler.collectVipPoints" {"todaysPoints", "daysInARow"}.
void CollectVipPoints(std::uint32_t todaysPoints, std::uint32_t daysInARow,
                      std::function<void(Response)> done);
// "city.cityHandler.collectVipChest" {}.
void CollectVipChest(std::function<void(Response)> done);
// "city.vipShopHandler.buy" {"position", "itemId"}, "amount" when above 0, "list" when the offer
// list is not "default"; the body carries no price.
JsonObject PurchaseVipShopItemBody(std::uint32_t position, std::uint32_t itemId, std::int32_t amount,
                                   const std::string& listKey);
void PurchaseVipShopItem(std::uint32_t position, std::uint32_t itemId, std::int32_t amount,
                         const std::string& listKey, std::function<void(Response)> done);
// The toast of a refused request: the server's "errorMessage" under the term "Error", nothing
// when the reply has none.
void ShowRefusal(const Response& response);

}  // namespace bluegray::vip
