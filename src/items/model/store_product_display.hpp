// One content line of a store pack (its gold, one of its items, a bonus, a perk, an alliance gift),
// as the item cells draw it: the fields they read and the line's short label and rarity. The store
// builds the lines from its packs. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "model/items/item_types.hpp"

namespace bluegray {

struct StoreProductDisplay {
    enum class TypeException : std::int32_t {
        None = 0,
        AllianceGift = 1,
        Gold = 2,
        SecondBuilder = 3,
        Bonus = 4,
        SecondResearch = 5
    };

    std::string displayText;
    std::string displayIcon;
    std::string displayAmount;
    // The item id, bonus type, perk type or alliance gift id; -1 when none.
    std::int32_t id = -1;
    // The gold amount or bonus percentage; -1 when none.
    float defaultValue = -1;
    TypeException typeException = TypeException::None;
    // The short label of an item line (the item's own store label).
    std::string typeDisplay;
    // None when the line takes the item's rarity.
    bluegray::ItemRarity ItemRarity = bluegray::ItemRarity::None;

    // The rarity of the line by its value: above 100 and below 2,000 Rare, to 7,500 Epic, above
    // that Legendary, else Common.
    bluegray::ItemRarity GetRarity() const;
    // The short label of the line on a tile, by its kind.
    std::string GetStoreTypeDisplay() const;
    // The tooltip's text of the line, by its kind: the alliance gift's and the gold pack's texts,
    // the line's own text for a perk, the value, "% " and the bonus's name for a bonus, the item's
    // tooltip description for an item line (empty when the catalogue lacks the item).
    std::string GetTooltipDescription() const;
};

}  // namespace bluegray
