/*
 * Reads one offer object of the configuration into a new record through item_json's readers. The
 * bought count isn't read here, so OwnedAmount stays 0 and AvailableAmount starts at the full
 * Limit.
 */
#include "model/items/vip_shop_details.hpp"

#include "model/items/item_json.hpp"

namespace bluegray {

VipShopDetails VipShopDetails::FromJson(const JsonNode& offer) {
    VipShopDetails details;
    details.ItemId = item_json::UInt(offer, "itemId");
    details.Limit = item_json::UInt(offer, "limit");
    details.Currency = static_cast<BlackMarketDetail::CurrencyType>(item_json::Int(offer, "currency"));
    details.Price = item_json::UInt(offer, "price");
    details.Discount = item_json::UInt(offer, "discount");
    details.VipLevel = item_json::UInt(offer, "vipLevel");
    details.Position = item_json::UInt(offer, "position");
    return details;
}

}  // namespace bluegray
