// The items domain's module: reads the items' share of the configuration into the catalogue (on
// the controller's configuration event, after the shared tables), the player's owned items and
// VIP-shop purchases from the login data, handles the item push, empties the player's tables
// before each login, asks for the temporary items when the store asks (ItemCataloguePort), answers
// the player data loader's booster question and the interface's catalogue questions, and takes the server's
// bonus object ("onRefreshBonuses") and the pushes that change the running boosts
// ("onPeaceShieldExpired", "onRefreshCastleState"), and builds the inventory window, the specific
// inventory, the speed-up window and the item popups ("Window - Inventory", "Specific Inventory",
// "SpeedUps", "Modal - Get Use Item Needed", "Modal - Item Received"), through
// which the gold store is opened for the other windows. Installed once by the composition root; main
// thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "items/item_catalogue_answers.hpp"
#include "items/items_answers.hpp"
#include "items/march_items_answers.hpp"
#include "items/ui/item_use_list_answers.hpp"

namespace bluegray {

class ItemsModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "items"; }
    void Install(DomainContext& context) override;

  private:
    ItemsAnswers answers_;
    MarchItemsAnswers marchItems_;
    ItemUseListAnswers useList_;
    ItemCatalogueAnswers catalogue_;
    BlackMarketAnswers blackMarket_;
    MiniItemDisplayAnswers miniItemDisplay_;
    InventoryGridAnswers inventoryGrid_;
};

}  // namespace bluegray
