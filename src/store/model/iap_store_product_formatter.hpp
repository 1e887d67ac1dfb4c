// The store's reader of a pack's content lines: the "items", "bonuses" and "perks" of a pack object
// (a configuration entry, a server's offered pack or a subscription record) as the lines the item
// tiles, tooltips and subscription lists show. Stateless: each operation builds new lists and hands
// them to its completion before it returns. Main thread only.
//
// Points of attention:
// - An item entry without "id" or "amount" takes the value of the entry before it (the first one
//   starts from an empty id and 0); an id the catalogue lacks, or one that is no number, adds no
//   line.
// - A boost item of a temporary boost is recorded in the item catalogue's maps of the boosts in
//   the packs on offer (BoosterCatalogue) when boosts are to be activated.
// - A perk name that names no perk still gives a (plain) perk line with its own text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/items/store_product_display.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

class IAPStoreProductFormatter {
  public:
    using Lines = std::vector<StoreProductDisplay>;

    // `days` multiplies a subscription's amounts; `packProductId` is recorded for the boosts.
    static void ParseItems(const JsonNode& items, std::int32_t days, bool activateBoosts,
                           const std::string& packProductId, bool isSubscription,
                           const std::function<void(Lines)>& completion);
    // Every bonus line, and those that grow monthly (an increase above 0).
    static void ParseBonuses(const JsonNode& bonuses, const std::function<void(Lines, Lines)>& completion);
    static void ParsePerks(const JsonNode& perks, const std::function<void(Lines)>& completion);
};

}  // namespace bluegray::store
