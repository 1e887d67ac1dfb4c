// The items' own answers to what the other domains ask of the item catalogue, the player's items,
// the black market, the small item displays and the alliance store's inventory grid, for a domain's tests
// that fill ItemsHandler themselves instead of installing the items module: while the object lives, those
// ports read ItemsHandler as the running program does. Main thread only.
#pragma once

#include "items/item_catalogue_answers.hpp"
#include "support/scoped_port.hpp"

namespace bluegray::testing {

struct ItemsCatalogue {
    ItemCatalogueAnswers catalogue;
    BlackMarketAnswers blackMarket;
    MiniItemDisplayAnswers miniItemDisplay;
    InventoryGridAnswers inventoryGrid;
    ScopedPort<ItemCataloguePort> cataloguePort{catalogue};
    ScopedPort<BlackMarketPort> blackMarketPort{blackMarket};
    ScopedPort<MiniItemDisplayPort> miniItemDisplayPort{miniItemDisplay};
    ScopedPort<InventoryGridPort> inventoryGridPort{inventoryGrid};
};

}  // namespace bluegray::testing
