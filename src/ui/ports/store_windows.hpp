// The store's screens as the domains below it open them, until the store subsystem (store, VIP and
// tavern) exists: their names, the one spelling of each, and the tavern window's opener. Without the
// store the names get placeholder screens, which the openers show. Main thread only.
#pragma once

#include "model/config/config_tables.hpp"

namespace bluegray {

namespace store_screens {

inline constexpr const char* Store = "Window - Store";
inline constexpr const char* Tavern = "Window - Tavern";
// The older tavern window the main scene holds.
inline constexpr const char* TavernWindow = "Tavern Window";
inline constexpr const char* TavernGifts = "Modal - Tavern Gifts";
inline constexpr const char* Vip = "VIP";
inline constexpr const char* VipShopInventory = "Vip Shop Inventory";

}  // namespace store_screens

// The store window's set-up as the event calendar opens it on one of its event tabs.
class UIWindowStoreSetup {
  public:
    virtual ~UIWindowStoreSetup() = default;
    // UIWindowStore::ForceEventTab: the tab shown, selected even when it is the one shown already.
    virtual void ForceEventTab(StoreTab tab) = 0;
};

namespace store_windows {

void OpenTavernWindow();
// The store on an event tab (Event for a recharge event, ChainPromo for a chain of deals): the older
// window history closed, every screen hidden, "Window - Store" loaded and shown on the tab.
void OpenCanvasStore(StoreTab tab);

}  // namespace store_windows
}  // namespace bluegray
