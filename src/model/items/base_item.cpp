#include "model/items/base_item.hpp"

#include <memory>
#include <string>
#include <utility>

#include "model/config/convert_json.hpp"
#include "model/items/item.hpp"

namespace bluegray {

// The catalogue holds a definition per item: past 56 bytes it would take the next heap block.
static_assert(sizeof(BaseItem) <= 56 && sizeof(BaseItemSpeedUp) <= 56 && sizeof(BaseItemResource) <= 56,
              "an item definition outgrows its heap block");

BaseItem::~BaseItem() = default;

std::string BaseItem::Id() const {
    if (idIsNumber) return std::to_string(IntegerId);
    if (rare_) return rare_->unusualId;
    return {};
}

void BaseItem::SetId(std::string id) {
    // Converted first: a text that is no number leaves the definition as it was.
    const std::int32_t number = ConvertJson::ToInt32(std::string_view(id));
    idIsNumber = id == std::to_string(number);
    if (!idIsNumber) {
        OwnRare().unusualId = std::move(id);
    } else if (rare_) {
        rare_->unusualId.clear();
    }
    IntegerId = number;
}

const BlackMarketDetail& BaseItem::BlackMarketDetail() const {
    static const bluegray::BlackMarketDetail none;
    return rare_ ? rare_->blackMarket : none;
}

BlackMarketDetail& BaseItem::BlackMarketDetail() {
    return OwnRare().blackMarket;
}

BaseItem::Rare& BaseItem::OwnRare() {
    return rare_ ? *rare_ : rare_.emplace();
}

void ItemCounts::Set(std::shared_ptr<Item> item, std::int32_t count) {
    if (!item) return;
    for (auto& entry : entries_) {
        if (entry.first->IntegerId() == item->IntegerId()) {
            entry.second = count;
            return;
        }
    }
    entries_.emplace_back(std::move(item), count);
}

}  // namespace bluegray
