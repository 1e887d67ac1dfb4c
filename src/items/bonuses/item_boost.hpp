// The boost item kind: one class for every boost of the booster catalogue. Its configuration
// category is its booster name; Quantity is the boost's duration in seconds. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "items/model/item.hpp"

namespace bluegray {

class ItemBoost final : public ItemKindOf<ItemBoost, BaseItemBoost> {
  public:
    explicit ItemBoost(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    // The order index is the booster's place in the booster catalogue (-1 when it has none).
    explicit ItemBoost(const JsonNode& itemObject);

    // The booster name; empty without a typed definition.
    std::string BoostName() const;
};

}  // namespace bluegray
