// The items' screen names: the one spelling of each, for the items' screens themselves and for the
// layers and domains that show one by name (the interface's links and timer bars, the controller's
// list of screens kept open in the background, the city, military and HUD windows). Declared here,
// beside the port the items answer for the interface, since the interface needs them too.
#pragma once

namespace bluegray::items_screens {

inline constexpr const char* Inventory = "Window - Inventory";
inline constexpr const char* Resources = "Window - Resources";
inline constexpr const char* BlackMarket = "Window - Black Market Items";
inline constexpr const char* Boosters = "Window - Boosters";
inline constexpr const char* PlayerBuffs = "Modal - Player Buffs";
inline constexpr const char* ItemInformation = "Modal - Item Information";
inline constexpr const char* SpecificInventory = "Specific Inventory";
inline constexpr const char* SpeedUps = "SpeedUps";
inline constexpr const char* GetUseItemNeeded = "Modal - Get Use Item Needed";
inline constexpr const char* ItemReceived = "Modal - Item Received";

}  // namespace bluegray::items_screens
