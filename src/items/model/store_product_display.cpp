#include "items/model/store_product_display.hpp"

#include "foundation/format/number_format.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

ItemRarity StoreProductDisplay::GetRarity() const {
    const float value = defaultValue;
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

}  // namespace bluegray
