// The alliance store's purchase: an item of the alliance store bought with alliance points. The
// client deducts nothing: the balance and the inventory change with the server's pushes.
//
// Points of attention:
// - Only code 200 is a purchase; any other code, 0 (a replaced connection) included, is the error
//   toast.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {
class Item;
}

namespace bluegray::alliance_store {

inline constexpr const char* PurchaseRoute = "city.storeItemsHandler.purchaseItem";

// {"id": the item id as text, "amount", "store": "alliance"}
JsonObject PurchaseAllianceStoreItemBody(const std::string& id, std::uint32_t amount);

// Sends the purchase and tells its outcome by a toast; does not wait.
void UseItemAllianceStore(std::shared_ptr<Item> item, std::uint32_t amount);

}  // namespace bluegray::alliance_store
