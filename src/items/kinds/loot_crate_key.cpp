#include "items/kinds/loot_crate_key.hpp"

#include "model/items/item_json.hpp"

namespace bluegray {

ItemLootCrateKey::ItemLootCrateKey(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemLootCrateKey>()) {
    ItemCategory() = bluegray::ItemCategory::Commander;
    TypedData()->KeyType = item_json::String(itemObject, "type") == "GOLD" ? Type::Gold : Type::Silver;
}

ItemLootCrateKey::Type ItemLootCrateKey::KeyType() const {
    const BaseItemLootCrateKey* data = TypedData();
    return data == nullptr ? Type::Silver : data->KeyType;
}

}  // namespace bluegray
