// The tavern key item kind ("lootCrateKey"): a silver key opens the secret chest, a gold key the
// mystery chest. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/items/item.hpp"

namespace bluegray {

class ItemLootCrateKey final : public ItemKindOf<ItemLootCrateKey, BaseItemLootCrateKey> {
  public:
    using Type = ItemLootCrateKeyType;
    explicit ItemLootCrateKey(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    // "type" "GOLD" is a gold key; anything else a silver one.
    explicit ItemLootCrateKey(const JsonNode& itemObject);
    Type KeyType() const;

    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // The reply's "loot" goes to the tavern window that waits for it.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

}  // namespace bluegray
