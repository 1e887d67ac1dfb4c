#include "ui/screens/screen_names.hpp"

namespace bluegray::ScreenNames {

const std::vector<std::string>& LoadedOnDemand() {
    static const std::vector<std::string> names = {
        "Modal - Achievements", "Modal - Alliance Expertise Details", "Modal - Alliance Members",
        "Modal - Alliance Research Details", "Modal - AvA Event Details", "Modal - Commander Equipment Upgrade",
        "Modal - Commander Talent How To Get", "Modal - Commander Unequip", "Modal - Compose Mail",
        "Modal - Confirm Delete Account", "Modal - Convert Commander Talent", "Modal - Event How To Get Points",
        "Modal - Event Rankings", "Modal - Event Rewards", "Modal - How It Works", "Modal - Join Alliance",
        "Modal - Player Profile", "Modal - Player Titles", "Modal - Rankings", "Modal - Rankings List",
        "Modal - Report Troop Buffs", "Modal - Report Troop Details", "Modal - Resource Center Members",
        "Modal - Send Resources", "Modal - Tavern Gifts", "Modal - Upgrade Troops", "Window - Alliance",
        "Window - Alliance Research", "Window - Alliance Store", "Window - AvA MiniMap", "Window - Black Market Items",
        "Window - Boosters", "Window - Commander AutoEquip", "Window - Commander Promote Result",
        "Window - Commander Skills", "Window - Commander Upgrade", "Window - Commanders", "Window - Event Calendar",
        "Window - Events", "Window - Inventory", "Window - Mail", "Window - Missions", "Window - Player Profile",
        "Window - Rally Details", "Window - Resources", "Window - Select Troops", "Window - Store", "Window - Tavern",
        "Window - Wonder Info",
    };
    return names;
}

const std::vector<std::string>& PlacedInMainScene() {
    static const std::vector<std::string> names = {
        "Drawer - Build Menu", "Drawer - Change Language", "Modal - Apple Sign In", "Modal - AvA Members",
        "Modal - Bookmark", "Modal - Chapter Book", "Modal - Commander Assign Skills", "Modal - Equip Supply",
        "Modal - Event Calendar Details", "Modal - Facebook Connect", "Modal - Get Use Item Needed",
        "Modal - Go to Coordinates", "Modal - Google Connect", "Modal - Immigrate", "Modal - Incoming March",
        "Modal - Input Confirmation", "Modal - Item Received", "Modal - Mini Wonder", "Modal - Player Buffs",
        "Modal - Reinforce Status", "Modal - Rewards", "Modal - Saved Bookmarks", "Modal - Scout",
        "Modal - Select Supply Type", "Modal - Set Country", "Modal - Stats", "Modal - Troop Stats",
        "Modal - Welcome Back", "Modal - Wonder Information", "Window - Building Details", "Alliance Profile",
        "Battle Pass Modal", "Choose Player Side - Modal", "Choose Player Side Fullscreen - Modal",
        "Commander Description", "Commander Item Set Details", "Commander Items", "Commander Presets",
        "Commander Talent Upgrade", "Commanders Popup", "Event - Member Listing", "General Popup",
        "General Popup Timer", "General Popup Toggle", "Jump to Kingdom Modal", "Map Modals", "March Menu",
        "March Modal", "MiniMap Window", "Piggybank Event Window", "Rate App Claim Reward Modal", "Rate App Modal",
        "Reinforcements List", "ShopEvent Window", "Specific Inventory", "SpeedUps", "Super Kingdom Teleport Error",
        "Tavern Window", "Troop Details", "Upgrade Requirements", "VIP", "Vip Shop Inventory",
        "Wonder Reinforcements",
    };
    return names;
}

}  // namespace bluegray::ScreenNames
