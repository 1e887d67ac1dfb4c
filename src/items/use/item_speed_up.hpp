// The speed-up item kind ("speedUp"): Quantity is the length of one speed-up in seconds, and its
// type says which timers it fits. Main thread only.
#pragma once

#include <memory>

#include "items/model/item.hpp"

namespace bluegray {

class ItemSpeedUp final : public ItemKindOf<ItemSpeedUp, BaseItemSpeedUp> {
  public:
    using Type = ItemSpeedUpType;
    explicit ItemSpeedUp(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    // "type" "train", "research", "upgrade" or "healTroops"; any other text a general speed-up.
    explicit ItemSpeedUp(const JsonNode& itemObject);
    Type SpeedUpType() const;
};

}  // namespace bluegray
