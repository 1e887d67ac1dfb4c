// The request bodies of using and buying items, of the two speed-up requests and of the black
// market, built apart from their sending so that each body can be checked on its own. Members are
// written in the order the server reads them. Stateless; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

class Item;
class QueueTimer;

namespace item_requests {

inline constexpr const char* kUseItem = "city.cityHandler.useItem";
inline constexpr const char* kUseItems = "city.cityHandler.useItems";
inline constexpr const char* kPurchaseItem = "city.storeItemsHandler.purchaseItem";
inline constexpr const char* kUseFreeSpeedUp = "city.cityHandler.useFreeSpeedUp";
inline constexpr const char* kInstantSpeedup = "city.cityHandler.instantSpeedup";
inline constexpr const char* kBlackMarketInit = "city.blackMarketHandler.init";
inline constexpr const char* kBlackMarketRefresh = "city.blackMarketHandler.refresh";
inline constexpr const char* kBlackMarketPurchase = "city.blackMarketHandler.purchaseItem";

using ItemAmounts = std::vector<std::pair<std::int32_t, std::uint32_t>>;

// "id", "amount", then "speedUpType" (a speed-up: the timer's type text; a march speed-up on a
// march timer: "marchSpeedUp"; only when not empty), "marchId" (that march speed-up, when not 0),
// "name" (a name change: the info's text), "spendGold" (buying and using) and the extra
// parameters in their order.
JsonObject UseItem(const Item& item, std::uint32_t amount, const QueueTimer* timer, bool getAndUse,
                   const JsonNode* info, const JsonObject* extraParams);
JsonObject PurchaseItem(const std::string& id, std::uint32_t amount);
// "items" and "buyItems" of {"id", "amount"}, each only when it has an entry.
JsonObject PurchaseUseResourceItems(const ItemAmounts& useItems, const ItemAmounts& buyItems);
// {"slot": the builder slot} for a building upgrade timer; {} for any other timer or none.
JsonObject UseFreeSpeedUp(const QueueTimer* timer);
JsonObject UseInstantSpeedup(const std::string& timerType, std::uint32_t goldCost);
JsonObject RefreshBlackMarketItem(std::uint32_t count);
JsonObject PurchaseBlackMarketItem(std::int32_t id, std::int32_t price, const std::string& position,
                                   std::int32_t currency);

}  // namespace item_requests
}  // namespace bluegray
