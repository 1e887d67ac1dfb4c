#include "model/items/base_item.hpp"

#include <string>

#include "model/config/convert_json.hpp"
#include "model/items/item.hpp"

namespace bluegray {

std::string BaseItem::Id() const {
    if (idIsNumber) return std::to_string(IntegerId);
    if (const std::string* text = unusualId.get()) return *text;
    return {};
}

void BaseItem::SetId(std::string id) {
    // Converted first: a text that is no number leaves the definition as it was.
    const std::int32_t number = ConvertJson::ToInt32(std::string_view(id));
    idIsNumber = id == std::to_string(number);
    unusualId = idIsNumber ? RareText() : RareText(std::move(id));
    IntegerId = number;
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
