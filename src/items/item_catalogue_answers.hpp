// The items' answers to what the other domains ask of the catalogue and the player's items
// (ItemCataloguePort), read from ItemsHandler, to the city's request for black-market offers
// (BlackMarketPort), to the events' small item displays (MiniItemDisplayPort) and to the alliance
// store's inventory grid and bottom menu (InventoryGridPort). Provided by the items module; main
// thread only.
#pragma once

#include "items/ports/black_market_port.hpp"
#include "items/ports/inventory_grid_port.hpp"
#include "items/ports/mini_item_display_port.hpp"
#include "model/ports/item_catalogue_port.hpp"

namespace bluegray {

// Has no fields of its own: what it returns or changes lives in ItemsHandler, so the handler's
// state, not this object, decides what a call finds.
class ItemCatalogueAnswers final : public ItemCataloguePort {
  public:
    std::shared_ptr<Item> GetItem(std::int32_t id) const override;
    std::shared_ptr<Item> GetItem(std::string_view id) const override;
    std::shared_ptr<Item> GetItemConfig(std::int32_t id) const override;
    std::shared_ptr<Item> GetPlayerItem(std::string_view id) const override;
    std::int32_t GetItemsNoOwned(std::int32_t id) const override;
    std::int32_t GetItemCost(std::int32_t id) const override;
    // The reference points into the handler's catalogue; treat it as a view, not as a snapshot to
    // keep.
    const ItemCatalogue& AllItemsDict() const override;
    const OrderedTable<std::int32_t, std::int32_t>& PlayerOwnedItems() const override;
    void EraseOwnedItem(std::int32_t id) override;
    ItemList GetMyItems(std::string_view serverCategory, bool includeEmpties) const override;
    ItemList GetAllianceStoreItems() const override;
    ItemList GetCastleSkinItems() const override;
    // Not const, like GetTokenDefinition and GetPlayerToken, so a caller holding a const port
    // cannot use these three.
    ItemList GetVipShopItems() override;
    std::string VipShopListKey() const override;
    void UpdatePlayerVipShopItemsDict(std::uint32_t position, std::uint32_t count) override;
    void UpdateVipShopEventItemList() override;
    void UpdateTemporaryItems() override;
    std::shared_ptr<Item> GetItemLiberationPass() const override;
    std::shared_ptr<Item> GetItemInstantLiberationPass() const override;
    std::shared_ptr<Item> GetStoreItemsInstantLiberationPassPack() const override;
    std::shared_ptr<Item> GetStoreItemsItemsLiberationPassPack() const override;
    std::shared_ptr<Item> GetPlayerTokenByType(TokenType type) const override;
    std::shared_ptr<Item> GetTokenDefinition(std::int32_t id) override;
    std::shared_ptr<Item> GetPlayerToken(std::int32_t id) override;
    void ResetPlayerTokens() override;
    bool IsBookmarkItem(const Item& item) const override;
};

// The request returns nothing, so a caller cannot read new offers from the call itself.
class BlackMarketAnswers final : public BlackMarketPort {
  public:
    void RequestNewBlackMarketItem(bool inBackground) override;
};

// The two calls form a pair: the component from BuildMiniItemDisplay is what ShowItem expects
// back, and ShowItem may be called again with another item.
class MiniItemDisplayAnswers final : public MiniItemDisplayPort {
  public:
    Component* BuildMiniItemDisplay(SceneObject& parent, const std::string& name) override;
    void ShowItem(Component& display, const std::shared_ptr<Item>& item, bool hideAmount) override;
};

// Lets a window use the inventory grid without knowing its widget classes. Rows come from
// BuildInventoryRow and are filled by ShowAllianceStoreRow; the menu comes from BuildBottomMenu
// and is then passed to the setup and query calls.
class InventoryGridAnswers final : public InventoryGridPort {
  public:
    // An empty onCellToggled is allowed; the toggles then simply notify nobody.
    RecyclingCellView* BuildInventoryRow(SceneObject& parent, std::int32_t cells, float cellWidth,
                                         float height, std::function<void()> onCellToggled) override;
    // False means that the row is of another type and nothing was drawn in it.
    bool ShowAllianceStoreRow(RecyclingCellView& row, const std::vector<std::shared_ptr<Item>>& data,
                              std::int32_t first, ToggleGroup* group, std::int32_t selectedIndex) override;
    SelectedCell GetSelectedCell(Toggle& toggle) const override;
    Component* BuildBottomMenu(SceneObject& parent, const std::string& name) override;
    // Changes visibility alone; the item on display comes from one of the setup calls.
    void ShowBottomMenu(Component& menu, bool shown) override;
    void SetupAllianceStoreBottomMenu(Component& menu, const std::shared_ptr<Item>& item) override;
    void SetupTavernKeyBottomMenu(Component& menu, const std::shared_ptr<Item>& item) override;
    void SetupVipShopBottomMenu(Component& menu, const std::shared_ptr<Item>& item,
                                const VipShopDetails& offer, std::int32_t amount) override;
    // Also false for a component that is not the inventory's bottom menu, so false does not prove
    // that the component is hidden.
    bool IsBottomMenuShown(const Component& menu) const override;
    std::optional<std::uint32_t> BottomMenuOfferPosition(const Component& menu) const override;
};

}  // namespace bluegray
