/*
 * Maps enumeration values to their member names through plain switches, with a fallback after each
 * for values that match no case. The two fallbacks differ: a rarity gives its number, a category
 * type an empty view.
 */
#include "model/items/item_types.hpp"

namespace bluegray {

std::string ItemRarityName(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
            return "Common";
        case ItemRarity::Rare:
            return "Rare";
        case ItemRarity::Epic:
            return "Epic";
        case ItemRarity::Legendary:
            return "Legendary";
        case ItemRarity::None:
            return "None";
    }
    // A value cast from outside the enumeration ends here: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(rarity));
}

// The views refer to string literals, so they stay valid for the whole run.
std::string_view ItemCategoryTypeName(ItemCategoryTypeNames name) {
    switch (name) {
        case ItemCategoryTypeNames::vipPoints:
            return "vipPoints";
        case ItemCategoryTypeNames::vipTime:
            return "vipTime";
        case ItemCategoryTypeNames::lordXp:
            return "lordXp";
        case ItemCategoryTypeNames::bookmarkSlots:
            return "bookmarkSlots";
        case ItemCategoryTypeNames::changeSide:
            return "changeSide";
        case ItemCategoryTypeNames::heroStamina:
            return "heroStamina";
    }
    return {};
}

}  // namespace bluegray
