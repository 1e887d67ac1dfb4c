// The tavern key item kind ("lootCrateKey"): a silver key opens the secret chest, a gold key the
// mystery chest. Main thread only.
#pragma once

#include <memory>

#include "model/items/item.hpp"

namespace bluegray {

class ItemLootCrateKey final : public ItemKindOf<ItemLootCrateKey, BaseItemLootCrateKey> {
  public:
    using Type = ItemLootCrateKeyType;
    explicit ItemLootCrateKey(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    // "type" "GOLD" is a gold key; anything else a silver one.
    explicit ItemLootCrateKey(const JsonNode& itemObject);
    Type KeyType() const;
};

}  // namespace bluegray
