// The speed-up item kind ("speedUp"): Quantity is the length of one speed-up in seconds, and its
// type says which timers it fits. It is spent from the speed-up window one item at a time, never
// through the inventory's generic use button. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/items/item.hpp"

namespace bluegray {

class ItemSpeedUp final : public ItemKindOf<ItemSpeedUp, BaseItemSpeedUp> {
  public:
    using Type = ItemSpeedUpType;
    explicit ItemSpeedUp(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    // "type" "train", "research", "upgrade" or "healTroops"; any other text a general speed-up.
    explicit ItemSpeedUp(const JsonNode& itemObject);
    Type SpeedUpType() const;

    // The rounded-up short duration of one speed-up.
    std::string GetStoreTypeDisplay() const override;
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    // "speedup_train", "speedup_research", "speedup_construction", "speedup_heal"; a general one
    // "speedup_special" at 6, 10 or 12 hours, otherwise "speedup_l".
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    // Typed: the friendly duration and the type's title term ("ResearchSpeedUpTitle"...); general:
    // "SpeedUpTitleMin" with {TIME}. Terms come from the loaded language's table, the only one held.
    std::string GetTitle(std::string_view languageCode) const override;
    std::string GetDescription() const override;
};

}  // namespace bluegray
