// The store's screen names (the store, VIP and the tavern): the one spelling of each, for the
// store's screens themselves and for the layers and domains below the store that show one by name
// (the interface's links and pop-ups, the controller, the HUD, the items, the events, the
// commanders, the marches, the alliance and the mail). Declared here, beside the port the store
// answers for the interface, since the interface needs them too; the store's openers are its own
// (store/ports/store_windows.hpp).
#pragma once

namespace bluegray::store_screens {

inline constexpr const char* Store = "Window - Store";
inline constexpr const char* Tavern = "Window - Tavern";
// The older tavern window the main scene holds.
inline constexpr const char* TavernWindow = "Tavern Window";
inline constexpr const char* TavernGifts = "Modal - Tavern Gifts";
inline constexpr const char* Vip = "VIP";
inline constexpr const char* VipShopInventory = "Vip Shop Inventory";

}  // namespace bluegray::store_screens
