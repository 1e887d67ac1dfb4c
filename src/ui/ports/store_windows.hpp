// The store's screens as the domains below it open them, until the store subsystem (store, VIP and
// tavern) exists: their names, the one spelling of each, and the tavern window's opener. Without the
// store the names get placeholder screens, which the openers show. Main thread only.
#pragma once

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

namespace store_windows {

void OpenTavernWindow();

}  // namespace store_windows
}  // namespace bluegray
