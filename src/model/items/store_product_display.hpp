// One content line of a store pack (its gold, one of its items, a bonus with its monthly growth, a
// perk, an alliance gift): the texts, icon and values that the item tiles, tooltips and subscription
// lists show. The store builds the lines from its packs and from the player's subscriptions; the
// item cells draw them. Main thread only.
//
// Points of attention:
// - The texts by kind read the item catalogue (an item line), the bonus names (a bonus line) and the
//   alliance gift table (a gift line) when they are asked for, so they follow the catalogue and the
//   language of that moment.
// - Values are 32-bit floats: a text of a value drops its fraction.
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

    StoreProductDisplay() = default;
    // The full form (bonus lines and a subscription's gold lines).
    StoreProductDisplay(std::string text, std::string amount, std::string icon, std::string multiplier,
                        bool perk, std::int32_t lineId, std::string monthlyText, float value,
                        float monthlyIncrease, float cap, TypeException kind, std::string shortLabel);
    // The short form (gold, item and perk lines): no monthly growth, no cap.
    StoreProductDisplay(std::string text, std::string amount, std::string icon, std::string multiplier,
                        bool perk, std::int32_t lineId, TypeException kind, std::string shortLabel,
                        float value);
    // The short form with a rarity (alliance gift lines).
    StoreProductDisplay(std::string text, std::string amount, std::string icon, std::string multiplier,
                        bool perk, std::int32_t lineId, TypeException kind, std::string shortLabel,
                        float value, bluegray::ItemRarity rarity);

    std::string displayText;
    std::string displayIcon;
    std::string displayAmount;
    // The value's suffix ("%" for a bonus).
    std::string multiplierString;
    // The item id, bonus type, perk type or alliance gift id; -1 when none.
    std::int32_t id = -1;
    // The gold amount or bonus percentage; -1 when none.
    float defaultValue = -1;
    // The value's growth per month of a subscription, and its upper bound; -1 when none.
    float monthlyIncreaseValue = -1;
    float capValue = -1;
    bool isPerk = false;
    // The sentence that explains the monthly growth; empty when none.
    std::string monthlyIncreaseText;
    TypeException typeException = TypeException::None;
    // The short label of the line on a tile (an item line: the item's own store label).
    std::string typeDisplay;
    // None unless the line was made with a rarity (a gift line).
    bluegray::ItemRarity ItemRarity = bluegray::ItemRarity::None;

    // The tooltip's title and text and the tile's short label, by the line's kind.
    std::string GetTooltipTitle() const;
    std::string GetTooltipDescription() const;
    std::string GetStoreTypeDisplay() const;
    // The rarity of the line by its value: above 100 and below 2,000 Rare, to 7,500 Epic, above
    // that Legendary, else Common.
    bluegray::ItemRarity GetRarity() const;
    // The amount text of a growing line in a month of a subscription: the grouped number of
    // min(value + growth x month, cap); the line's own amount text while its value is not above 0.
    std::string GetDisplayAmountForMonth(float month) const;
    std::string ToString() const;
};

}  // namespace bluegray
