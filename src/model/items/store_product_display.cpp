/*
 * Turns one store pack line into the strings and rarity that a tile or tooltip shows. The shorter
 * constructors delegate to the full one, and the getters switch on typeException to decide what id
 * means: an alliance gift, a bonus type or a catalogue item. Gift, bonus and item names are looked
 * up on each call, while gold and builder lines answer from stored or fixed text. Numbers that the
 * display getters format pass through LineWholeNumber first.
 */
#include "model/items/store_product_display.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item.hpp"
#include "model/ports/alliance_gift_looks_port.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// A line's value as the whole number its texts show: the fraction dropped, a value out of range
// held at the range's end (a server's absurd value never overflows).
std::int64_t LineWholeNumber(float value) {
    // NaN fails both range tests below, so it must leave here: casting it to an integer is
    // undefined.
    if (std::isnan(value)) return 0;
    // The largest int64, 2^63 - 1, has no exact float and rounds up to 2^63. Hence >= in the next
    // test: 2^63 itself would not fit, while every float below it does. Its negative is exactly
    // the smallest int64.
    constexpr auto kMax = static_cast<float>(std::numeric_limits<std::int64_t>::max());
    if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kMax) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// The catalogue's item of an item line; none for a line without an item id.
std::shared_ptr<Item> LineItem(std::int32_t id) {
    // Covers the default id of -1, so such a line never asks the catalogue.
    if (id < 0) return nullptr;
    return Ports::Get<ItemCataloguePort>().GetItem(id);
}

const char* KindName(StoreProductDisplay::TypeException kind) {
    switch (kind) {
        case StoreProductDisplay::TypeException::None:
            return "None";
        case StoreProductDisplay::TypeException::AllianceGift:
            return "AllianceGift";
        case StoreProductDisplay::TypeException::Gold:
            return "Gold";
        case StoreProductDisplay::TypeException::SecondBuilder:
            return "SecondBuilder";
        case StoreProductDisplay::TypeException::Bonus:
            return "Bonus";
        case StoreProductDisplay::TypeException::SecondResearch:
            return "SecondResearch";
    }
    return "None";
}

}  // namespace

// The parameters put amount before icon, the fields put icon before amount. All are strings, so a
// swapped argument compiles and shows up only on screen.
StoreProductDisplay::StoreProductDisplay(std::string text, std::string amount, std::string icon,
                                         std::string multiplier, bool perk, std::int32_t lineId,
                                         std::string monthlyText, float value, float monthlyIncrease,
                                         float cap, TypeException kind, std::string shortLabel)
    : displayText(std::move(text)),
      displayIcon(std::move(icon)),
      displayAmount(std::move(amount)),
      multiplierString(std::move(multiplier)),
      id(lineId),
      defaultValue(value),
      monthlyIncreaseValue(monthlyIncrease),
      capValue(cap),
      isPerk(perk),
      monthlyIncreaseText(std::move(monthlyText)),
      typeException(kind),
      typeDisplay(std::move(shortLabel)) {}

// Here value comes last, but in the full form it stands before kind. Growth and cap become -1 and
// the growth sentence stays empty.
StoreProductDisplay::StoreProductDisplay(std::string text, std::string amount, std::string icon,
                                         std::string multiplier, bool perk, std::int32_t lineId,
                                         TypeException kind, std::string shortLabel, float value)
    : StoreProductDisplay(std::move(text), std::move(amount), std::move(icon), std::move(multiplier), perk,
                          lineId, std::string(), value, -1, -1, kind, std::move(shortLabel)) {}

StoreProductDisplay::StoreProductDisplay(std::string text, std::string amount, std::string icon,
                                         std::string multiplier, bool perk, std::int32_t lineId,
                                         TypeException kind, std::string shortLabel, float value,
                                         bluegray::ItemRarity rarity)
    : StoreProductDisplay(std::move(text), std::move(amount), std::move(icon), std::move(multiplier), perk,
                          lineId, kind, std::move(shortLabel), value) {
    ItemRarity = rarity;
}

std::string StoreProductDisplay::GetTooltipTitle() const {
    switch (typeException) {
        case TypeException::AllianceGift: {
            const std::optional<AllianceGiftLook> gift = Ports::Get<AllianceGiftLooksPort>().GiftLook(id);
            return gift ? gift->Name : std::string();
        }
        case TypeException::Gold:
        case TypeException::SecondBuilder:
        case TypeException::SecondResearch:
            return displayText;
        case TypeException::Bonus:
            return BonusTypes::GetBonusLocalizedName(id);
        case TypeException::None:
            break;
    }
    // Item lines break out to here, where an id the catalogue can't resolve gives an empty title.
    const std::shared_ptr<Item> item = LineItem(id);
    return item ? item->GetTooltipTitle() : std::string();
}

std::string StoreProductDisplay::GetTooltipDescription() const {
    switch (typeException) {
        case TypeException::AllianceGift:
            return texts::Term("AllianceGiftDescription");
        case TypeException::Gold:
            return texts::Term("GoldPack");
        case TypeException::SecondBuilder:
        case TypeException::SecondResearch:
            return displayText;
        case TypeException::Bonus:
            // A bonus of 12.5 reads as "12% " followed by the bonus name.
            return Utils::FormatNumber(LineWholeNumber(defaultValue)) + "% " +
                   BonusTypes::GetBonusLocalizedName(id);
        case TypeException::None:
            break;
    }
    const std::shared_ptr<Item> item = LineItem(id);
    return item ? item->GetTooltipDescription() : std::string();
}

std::string StoreProductDisplay::GetStoreTypeDisplay() const {
    switch (typeException) {
        case TypeException::AllianceGift:
            return texts::Term("AllianceGiftDescription");
        case TypeException::Gold:
        case TypeException::SecondBuilder:
            return displayText;
        case TypeException::Bonus:
            return Utils::FormatNumber(LineWholeNumber(defaultValue)) + "%";
        case TypeException::SecondResearch:
        case TypeException::None:
            break;
    }
    // SecondResearch and item lines take their stored label; the other kinds leave typeDisplay
    // unread.
    return typeDisplay;
}

// Works from defaultValue alone and doesn't read the ItemRarity field. The first two ranges
// overlap from 1200 up to 2000, and the first match wins: 1500 is Rare, 2000 Epic, 7501 Legendary.
// Exactly 100, and the -1 of a line without a value, are Common.
ItemRarity StoreProductDisplay::GetRarity() const {
    // In this order: so 2,000 to 7,500 is Epic and 7,500 itself not Legendary.
    const float value = defaultValue;
    if (value > 100 && value < 2000) return ItemRarity::Rare;
    if (value >= 1200 && value <= 7500) return ItemRarity::Epic;
    if (value >= 7500) return ItemRarity::Legendary;
    return ItemRarity::Common;
}

std::string StoreProductDisplay::GetDisplayAmountForMonth(float month) const {
    // Written as a negation so that NaN also falls back to the stored text.
    if (!(defaultValue > 0)) return displayAmount;
    // With value 5, growth 2.5 and cap 12, month 2 gives 10 and month 4 is held at 12. The cap
    // always takes part, so a line with a positive value needs a real one.
    const float grown = std::min(defaultValue + monthlyIncreaseValue * month, capValue);
    return Utils::FormatNumber(LineWholeNumber(grown));
}

std::string StoreProductDisplay::ToString() const {
    // Placeholders are filled by position, so keep the argument order in step with the text.
    return fmt::format(
        "[StoreProductDisplay] - displayText: {}, icon: {}, amount: {}, multiplier: {}, id: {}, "
        "defaultValue: {}, "
        "increaseVal: {}, cap: {}, isPerk: {}, typeException: {}, typeDisplay:{}, rarity:{}",
        displayText, displayIcon, displayAmount, multiplierString, id, defaultValue, monthlyIncreaseValue,
        capValue, isPerk ? "True" : "False", KindName(typeException), typeDisplay,
        ItemRarityName(ItemRarity));
}

}  // namespace bluegray
