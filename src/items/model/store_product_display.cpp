/*
 * Works out the label, tooltip and rarity of a pack line from its fields on each call and stores
 * nothing. Both texts are chosen by typeException, but the same kind can draw on different sources
 * in the two. A plain item line takes its label from typeDisplay and its tooltip from the
 * catalogue, looked up by id through ItemsHandler. The rarity depends on defaultValue alone and
 * does not consult the ItemRarity field.
 */
#include "items/model/store_product_display.hpp"

#include "foundation/format/number_format.hpp"
#include "items/model/items_handler.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

ItemRarity StoreProductDisplay::GetRarity() const {
    const float value = defaultValue;
    // The first matching test wins, so the order matters: 1,500 fits this range and the next and
    // is Rare, while 7,500 is Epic.
    if (value > 100 && value < 2000) return ItemRarity::Rare;
    if (value >= 1200 && value <= 7500) return ItemRarity::Epic;
    if (value >= 7500) return ItemRarity::Legendary;
    return ItemRarity::Common;
}

std::string StoreProductDisplay::GetStoreTypeDisplay() const {
    switch (typeException) {
        case TypeException::AllianceGift:
            return texts::Term("AllianceGiftDescription");
        case TypeException::Gold:
        case TypeException::SecondBuilder:
            return displayText;
        case TypeException::Bonus: {
            // The cast drops the fraction, so 12.5 shows as 12%.
            std::string text = Utils::FormatNumber(static_cast<std::int64_t>(defaultValue));
            text += '%';
            return text;
        }
        case TypeException::SecondResearch:
        case TypeException::None:
            break;
    }
    return typeDisplay;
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
            return Utils::FormatNumber(static_cast<std::int64_t>(defaultValue)) + "% " +
                   BonusTypes::GetBonusLocalizedName(id);
        case TypeException::None:
            break;
    }
    const std::shared_ptr<Item> item = ItemsHandler::Instance().GetItem(std::to_string(id));
    return item ? item->GetTooltipDescription() : std::string();
}

}  // namespace bluegray
