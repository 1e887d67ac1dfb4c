// The items' windows as the other domains open them: the inventory (on a view, or scrolled to an
// item), the resources window (on a resource with an amount preselected, or on a category of
// resource items), the boosters window, the black market and the specific inventory on an item; and the
// set-up interfaces the windows implement for their openers. Each opener loads and shows its screen by name
// and then sets it up, as one task the caller does not see (ui/screens/screen_opener.hpp). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/items/base_item.hpp"
#include "model/items/item_types.hpp"
#include "platform/reactive/event.hpp"
#include "ui/ports/items_screens.hpp"

namespace bluegray {

class Item;

// The views of the item windows (the inventory offers MyItems and GoldShop).
enum class InventoryWindowType : std::int32_t { None = 0, MyItems = 1, GoldShop = 2, AllianceStore = 3 };

// ---- the set-ups the windows implement ----

class UIWindowInventorySetup {
  public:
    using WindowType = InventoryWindowType;
    static constexpr WindowType kNoWindow = InventoryWindowType::None;
    virtual ~UIWindowInventorySetup() = default;
    // The window's StartWindow: the view to show when the screen is shown.
    virtual void SetStartWindow(WindowType startWindow) = 0;
    virtual void ScrollToItem(std::shared_ptr<Item> item, WindowType showWindow) = 0;
};

class UIWindowResourcesSetup {
  public:
    virtual ~UIWindowResourcesSetup() = default;
    virtual void SetWindowForResources(std::int32_t selectedResource, std::uint32_t preselectedQuantity) = 0;
    virtual void SetWindowForItems(ItemCategoryTypeNames itemCategory, std::uint32_t preselectedQuantity) = 0;
};

class UIWindowSpecificInventorySetup {
  public:
    virtual ~UIWindowSpecificInventorySetup() = default;
    // The items of `item`'s family, with the count the player needs of it.
    virtual void SetAsSpecialItems(std::uint32_t itemsNeeded, std::shared_ptr<Item> item) = 0;
    // The VIP items of one kind ("vipTime" or "vipPoints").
    virtual void SetAsVipItems(const std::string& vipItemType) = 0;
    // The quest-refresh items of one missions kind, for none needed (a window that offers none
    // ignores it).
    virtual void SetAsRefreshQuestsItems(ItemRefreshQuestsType /*type*/) {}
};

class UIWindowBlackMarketSetup {
  public:
    virtual ~UIWindowBlackMarketSetup() = default;
    virtual void Set() = 0;
};

// ---- the openers ----

namespace items_windows {

// Raised when the specific inventory is hidden: what the player bought or used there changes what
// a window under it lists (the upgrade requirements' item rows and their buttons).
inline Event<> SpecificInventoryClosed;
// After a rewarded speed-up video was granted: the speed-up window, when it is up, rebuilds its video
// entry and its item rows a second later (the next video may not be allowed yet).
void RefreshSpeedUpWindow();

// Every caller passes tab 0; the window opens on its own first tab.
void OpenWindowBoosters(std::int32_t selectedTab);
// Without a view the window keeps the one it would start on anyway.
void OpenInventoryWindow(InventoryWindowType showWindow);
void OpenInventoryWindow(std::shared_ptr<Item> item, InventoryWindowType showWindow);
void OpenResourcesWindow(std::int32_t selectedResource, std::uint32_t preselectedQuantity);
void OpenResourcesWindow(ItemCategoryTypeNames itemCategory, std::uint32_t preselectedQuantity);
void OpenBlackMarketWindow();
// The specific inventory on the items of `item`'s family, for `itemsNeeded` of it (a requirement's
// item, the prison camp's passes).
void OpenSpecificInventory(std::uint32_t itemsNeeded, std::shared_ptr<Item> item);
// The specific inventory on the VIP items of one kind ("vipTime" to activate VIP, "vipPoints").
void OpenSpecificInventoryVipItems(const std::string& vipItemType);
// The specific inventory on the items that refresh one kind of timed missions (the missions
// window's refresh button).
void OpenSpecificInventoryRefreshQuests(ItemRefreshQuestsType type);

}  // namespace items_windows
}  // namespace bluegray
