// The enumerations that every item carries: its inventory category, rarity, the places it is
// obtained and why a copy of it was listed. Values are shared with the server; rarity has no 0.
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bluegray {

// The inventory category (tab) of an item (also known as ItemsHandler::ItemCategory).
enum class ItemCategory : std::int32_t {
    None = 0,
    Speedup = 1,
    Resource = 2,
    War = 3,
    Special = 4,
    Treasure = 5,
    Token = 6,
    VanityChat = 7,
    VanityAvatar = 8,
    Commander = 9,
    CommanderTalentPart = 10,
    CommanderRankPoint = 11,
    VanityFrame = 12,
};

enum class ItemRarity : std::int32_t { Common = 1, Rare = 2, Epic = 3, Legendary = 4, None = 99 };

// Where the player can get an item.
enum class ItemOrigin : std::int32_t {
    ConvertItem = 0,
    IAPShop = 1,
    Tavern = 2,
    Event = 3,
    Supplies = 4,
    Store = 5,
    BlackMarket = 6,
};

// Item groups of the resources window; each member's name is also a category string of the factory.
enum class ItemCategoryTypeNames : std::int32_t {
    vipPoints = 0,
    vipTime = 1,
    lordXp = 2,
    bookmarkSlots = 3,
    changeSide = 4,
    heroStamina = 5,
};

// Why an item copy was listed.
enum class ItemKind : std::int32_t { NotSet = 0, MyItem = 1, StoreItem = 2, PromoPackItem = 3 };

// The member name of a rarity ("Common" ... "Legendary", "None"); a value outside the enumeration
// gives its decimal number.
std::string ItemRarityName(ItemRarity rarity);
std::string_view ItemCategoryTypeName(ItemCategoryTypeNames name);

}  // namespace bluegray
