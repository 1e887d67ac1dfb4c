/*
 * Opens the item windows through the screen opener, most of them with a setup step that runs on
 * the window's setup component and a text describing that step. The step and its text name the
 * same method and arguments, so a change to one needs the same change in the other. Only
 * RefreshSpeedUpWindow works on a window that already exists.
 */
#include "items/ports/items_windows.hpp"

#include "foundation/engine/service_locator.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::items_windows {

using screen_opener::Open;
using screen_opener::StepText;

void RefreshSpeedUpWindow() {
    // Asking first lets a refresh end quietly when no speed-up window is registered.
    if (!ServiceLocator::Has<UIWindowSpeedup>()) return;
    UIWindowSpeedup* window = ServiceLocator::Get<UIWindowSpeedup>();
    // A registered window can still be hidden, itself or through a parent; its items are then left
    // alone.
    if (window != nullptr && window->Object().ActiveInHierarchy()) window->RefreshItems();
}

void OpenWindowBoosters(std::int32_t /*selectedTab*/) {
    Open(items_screens::Boosters, false);
}

void OpenInventoryWindow(InventoryWindowType showWindow) {
    using S = UIWindowInventorySetup;
    // Without a start window there is nothing to set, so the inventory opens with no setup step.
    if (showWindow == S::kNoWindow) return Open(items_screens::Inventory, false);
    Open<S>(items_screens::Inventory, false, StepText("SetStartWindow", showWindow),
            [showWindow](S& s) { s.SetStartWindow(showWindow); });
}

void OpenInventoryWindow(std::shared_ptr<Item> item, InventoryWindowType showWindow) {
    using S = UIWindowInventorySetup;
    // The step holds its own shared pointer, so the item outlives its removal from the inventory
    // until the step is gone.
    Open<S>(items_screens::Inventory, false, StepText("ScrollToItem", item, showWindow),
            [item, showWindow](S& s) { s.ScrollToItem(item, showWindow); });
}

void OpenResourcesWindow(std::int32_t selectedResource, std::uint32_t preselectedQuantity) {
    using S = UIWindowResourcesSetup;
    Open<S>(items_screens::Resources, false,
            StepText("SetWindowForResources", selectedResource, preselectedQuantity),
            [selectedResource, preselectedQuantity](S& s) {
                s.SetWindowForResources(selectedResource, preselectedQuantity);
            });
}

void OpenResourcesWindow(ItemCategoryTypeNames itemCategory, std::uint32_t preselectedQuantity) {
    using S = UIWindowResourcesSetup;
    // The argument's type picks the overload: a resource number leads to SetWindowForResources, an
    // item category to SetWindowForItems, both on the same screen.
    Open<S>(items_screens::Resources, false, StepText("SetWindowForItems", itemCategory, preselectedQuantity),
            [itemCategory, preselectedQuantity](S& s) {
                s.SetWindowForItems(itemCategory, preselectedQuantity);
            });
}

void OpenBlackMarketWindow() {
    using S = UIWindowBlackMarketSetup;
    Open<S>(items_screens::BlackMarket, false, StepText("Set"), [](S& s) { s.Set(); });
}

void OpenSpecificInventory(std::uint32_t itemsNeeded, std::shared_ptr<Item> item) {
    using S = UIWindowSpecificInventorySetup;
    Open<S>(items_screens::SpecificInventory, false, StepText("SetAsSpecialItems", itemsNeeded, item),
            [itemsNeeded, item](S& s) { s.SetAsSpecialItems(itemsNeeded, item); });
}

void OpenSpecificInventoryVipItems(const std::string& vipItemType) {
    using S = UIWindowSpecificInventorySetup;
    // The capture copies the string, so the step doesn't depend on the caller's reference.
    Open<S>(items_screens::SpecificInventory, false, StepText("SetAsVipItems", vipItemType),
            [vipItemType](S& s) { s.SetAsVipItems(vipItemType); });
}

void OpenSpecificInventoryRefreshQuests(ItemRefreshQuestsType type) {
    using S = UIWindowSpecificInventorySetup;
    Open<S>(items_screens::SpecificInventory, false, StepText("SetAsRefreshQuestsItems", type),
            [type](S& s) { s.SetAsRefreshQuestsItems(type); });
}

}  // namespace bluegray::items_windows
