/*
 * Turns port calls into calls on the items' own objects. Catalogue and ownership questions go to
 * the one ItemsHandler, fetched afresh at each call, so no answer is cached here. The display and
 * grid calls hand out widgets under general types such as Component and cast them back when they
 * return, so each call expects what its matching Build function made; another type is left
 * untouched or answered with false or an empty value. For the grid, a row is built first and
 * filled afterwards, and a toggled cell then leads back to its item, which the caller can put into
 * the bottom menu.
 */
#include "items/item_catalogue_answers.hpp"

#include <utility>

#include "items/kinds/map_item_kinds.hpp"

#include "items/market/black_market.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_mini_item_display.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {

std::shared_ptr<Item> ItemCatalogueAnswers::GetItem(std::int32_t id) const {
    return ItemsHandler::Instance().GetItem(id);
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetItem(std::string_view id) const {
    return ItemsHandler::Instance().GetItem(id);
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetItemConfig(std::int32_t id) const {
    return ItemsHandler::Instance().GetItemConfig(id);
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetPlayerItem(std::string_view id) const {
    return ItemsHandler::Instance().GetPlayerItem(id);
}

std::int32_t ItemCatalogueAnswers::GetItemsNoOwned(std::int32_t id) const {
    return ItemsHandler::Instance().GetItemsNoOwned(id);
}

std::int32_t ItemCatalogueAnswers::GetItemCost(std::int32_t id) const {
    return ItemsHandler::Instance().GetItemCost(id);
}

const ItemCatalogue& ItemCatalogueAnswers::AllItemsDict() const {
    return ItemsHandler::Instance().AllItemsDict();
}

// Lends the handler's own table, not a copy, so a caller that keeps the reference sees later
// changes, EraseOwnedItem's among them. Copy the table if a fixed picture is needed.
const OrderedTable<std::int32_t, std::int32_t>& ItemCatalogueAnswers::PlayerOwnedItems() const {
    return ItemsHandler::Instance().playerOwnedItemsDict;
}

// Drops the whole entry of the id, whatever number it holds, rather than lowering it by one. A
// loop over PlayerOwnedItems that calls this changes the very table it walks.
void ItemCatalogueAnswers::EraseOwnedItem(std::int32_t id) {
    ItemsHandler::Instance().playerOwnedItemsDict.Erase(id);
}

ItemCataloguePort::ItemList ItemCatalogueAnswers::GetMyItems(std::string_view serverCategory,
                                                             bool includeEmpties) const {
    return ItemsHandler::Instance().GetMyItems(serverCategory, includeEmpties);
}

ItemCataloguePort::ItemList ItemCatalogueAnswers::GetAllianceStoreItems() const {
    return ItemsHandler::Instance().GetAllianceStoreItems();
}

ItemCataloguePort::ItemList ItemCatalogueAnswers::GetCastleSkinItems() const {
    return ItemsHandler::Instance().GetCastleSkinItems();
}

ItemCataloguePort::ItemList ItemCatalogueAnswers::GetVipShopItems() {
    return ItemsHandler::Instance().GetVipShopItems();
}

// Returned by value, unlike the two tables above: a key the caller has kept stays as it was when
// the handler's key changes.
std::string ItemCatalogueAnswers::VipShopListKey() const {
    return ItemsHandler::Instance().VipShopListKey;
}

void ItemCatalogueAnswers::UpdatePlayerVipShopItemsDict(std::uint32_t position, std::uint32_t count) {
    ItemsHandler::Instance().UpdatePlayerVipShopItemsDict(position, count);
}

void ItemCatalogueAnswers::UpdateVipShopEventItemList() {
    ItemsHandler::Instance().UpdateVipShopEventItemList();
}

void ItemCatalogueAnswers::UpdateTemporaryItems() {
    ItemsHandler::Instance().UpdateTemporaryItems();
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetItemLiberationPass() const {
    return ItemsHandler::Instance().GetItemLiberationPass();
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetItemInstantLiberationPass() const {
    return ItemsHandler::Instance().GetItemInstantLiberationPass();
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetStoreItemsInstantLiberationPassPack() const {
    return ItemsHandler::Instance().GetStoreItemsInstantLiberationPassPack();
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetStoreItemsItemsLiberationPassPack() const {
    return ItemsHandler::Instance().GetStoreItemsItemsLiberationPassPack();
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetPlayerTokenByType(TokenType type) const {
    return ItemsHandler::Instance().GetPlayerTokenByType(type);
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetTokenDefinition(std::int32_t id) {
    return ItemsHandler::Instance().GetTokenDefinition(id);
}

std::shared_ptr<Item> ItemCatalogueAnswers::GetPlayerToken(std::int32_t id) {
    return ItemsHandler::Instance().GetPlayerToken(id);
}

void ItemCatalogueAnswers::ResetPlayerTokens() {
    ItemsHandler::Instance().ResetPlayerTokens();
}

// Casting the address rather than the reference makes another kind of item give null, hence false,
// instead of throwing std::bad_cast. Callers can thus ask for the kind without including the
// bookmark class.
bool ItemCatalogueAnswers::IsBookmarkItem(const Item& item) const {
    return dynamic_cast<const ItemBookmark*>(&item) != nullptr;
}

void BlackMarketAnswers::RequestNewBlackMarketItem(bool inBackground) {
    BlackMarket::RequestNewBlackMarketItem(inBackground);
}

Component* MiniItemDisplayAnswers::BuildMiniItemDisplay(SceneObject& parent, const std::string& name) {
    return UIMiniItemDisplay::Build(parent, name);
}

// Does nothing when the display is not one that BuildMiniItemDisplay made. The item is passed on
// unchecked, a null one included.
void MiniItemDisplayAnswers::ShowItem(Component& display, const std::shared_ptr<Item>& item,
                                      bool hideAmount) {
    if (auto* mini = dynamic_cast<UIMiniItemDisplay*>(&display)) mini->Set(item, hideAmount);
}

// Builds the row, then hooks the callback to each cell that has a toggle. The listeners are not
// removed here, so whatever the callback captures must stay valid as long as the row's toggles can
// fire.
RecyclingCellView* InventoryGridAnswers::BuildInventoryRow(SceneObject& parent, std::int32_t cells,
                                                           float cellWidth, float height,
                                                           std::function<void()> onCellToggled) {
    InventoryRowView* row = item_cells::BuildRow(parent, cells, cellWidth, height);
    for (const Weak<ItemDisplayInventory>& cell : row->_rowCellViews) {
        // The cells are weak references: one that has gone yields a null toggle and is skipped
        // instead of being dereferenced.
        if (Toggle* toggle = cell ? cell->ToggleComponent() : nullptr)
            toggle->onValueChanged.AddListener([onCellToggled](bool) {
                // The new toggle state is dropped, so the callback runs for a cell switched off as
                // well as for one switched on; the caller finds the chosen cell through
                // GetSelectedCell. Calling an empty std::function would throw, hence the test.
                if (onCellToggled) onCellToggled();
            });
    }
    return row;
}

bool InventoryGridAnswers::ShowAllianceStoreRow(RecyclingCellView& row,
                                                const std::vector<std::shared_ptr<Item>>& data,
                                                std::int32_t first, ToggleGroup* group,
                                                std::int32_t selectedIndex) {
    auto* inventoryRow = dynamic_cast<InventoryRowView*>(&row);
    if (inventoryRow == nullptr) return false;
    // Marked before SetData, so the row already counts as an alliance store row when its cells are
    // filled.
    inventoryRow->IsAllianceStoreItem = true;
    inventoryRow->SetData(data, first, group, selectedIndex, false);
    return true;
}

// Looks for the inventory cell on the toggle's own object. A toggle that belongs to something else
// gives a default SelectedCell, so the caller must check the item before using the index.
InventoryGridPort::SelectedCell InventoryGridAnswers::GetSelectedCell(Toggle& toggle) const {
    if (auto* cell = toggle.Object().GetComponent<ItemDisplayInventory>())
        return {cell->ItemData(), cell->ItemIndex};
    return {};
}

Component* InventoryGridAnswers::BuildBottomMenu(SceneObject& parent, const std::string& name) {
    return UIInventoryBottomMenu::Build(parent, name);
}

void InventoryGridAnswers::ShowBottomMenu(Component& menu, bool shown) {
    auto* bottomMenu = dynamic_cast<UIInventoryBottomMenu*>(&menu);
    if (bottomMenu == nullptr) return;
    if (shown)
        bottomMenu->Show();
    else
        bottomMenu->Hide();
}

// Leaves showing the menu to ShowBottomMenu, whereas the two setups below show it themselves. The
// data carries no VIP offer.
void InventoryGridAnswers::SetupAllianceStoreBottomMenu(Component& menu, const std::shared_ptr<Item>& item) {
    if (auto* bottomMenu = dynamic_cast<UIInventoryBottomMenu*>(&menu))
        bottomMenu->Setup(
            InventoryBottomMenuData{item, InventoryWindowType::AllianceStore, false, std::nullopt, false});
}

void InventoryGridAnswers::SetupVipShopBottomMenu(Component& menu, const std::shared_ptr<Item>& item,
                                                  const VipShopDetails& offer, std::int32_t amount) {
    auto* bottomMenu = dynamic_cast<UIInventoryBottomMenu*>(&menu);
    // Tested before Show, so a missing item leaves the menu as it was instead of opening it
    // without content.
    if (bottomMenu == nullptr || !item) return;
    bottomMenu->Show();
    bottomMenu->Setup(InventoryBottomMenuData{item, InventoryWindowType::GoldShop, true, offer, false});
    // Runs last, when Setup has already given the menu its item and offer. An amount of 5 is
    // forced as 5.0, while 1 leaves the selection that Setup made; 0 is not 1 and is forced too. A
    // float holds whole numbers exactly up to 16,777,216.
    if (amount != 1) bottomMenu->ForceSetSelectedAmount(static_cast<float>(amount));
}

// Opens the menu in the mode of the player's own items, although the caller is no inventory
// window. Without an item nothing is shown or changed.
void InventoryGridAnswers::SetupTavernKeyBottomMenu(Component& menu, const std::shared_ptr<Item>& item) {
    auto* bottomMenu = dynamic_cast<UIInventoryBottomMenu*>(&menu);
    if (bottomMenu == nullptr || !item) return;
    bottomMenu->Show();
    bottomMenu->Setup(InventoryBottomMenuData{item, InventoryWindowType::MyItems, true, std::nullopt, true});
}

bool InventoryGridAnswers::IsBottomMenuShown(const Component& menu) const {
    return dynamic_cast<const UIInventoryBottomMenu*>(&menu) != nullptr && menu.Object().ActiveInHierarchy();
}

// Has a value when the menu's data holds a VIP offer, which among the setups here
// SetupVipShopBottomMenu supplies. The optional keeps an offer at position 0 apart from no offer
// at all.
std::optional<std::uint32_t> InventoryGridAnswers::BottomMenuOfferPosition(const Component& menu) const {
    const auto* bottomMenu = dynamic_cast<const UIInventoryBottomMenu*>(&menu);
    if (bottomMenu == nullptr || !bottomMenu->Data().vipShopDetails) return std::nullopt;
    return bottomMenu->Data().vipShopDetails->Position;
}

}  // namespace bluegray
