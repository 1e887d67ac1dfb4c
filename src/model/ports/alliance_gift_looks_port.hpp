// What the store's pack lines ask of the alliance about an alliance gift of the configuration's gift
// table: its name, icon and rarity as the alliance's gift screens show them. Provided by the
// alliance subsystem; without it no gift is known, so a pack lists no gift line. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/items/item_types.hpp"

namespace bluegray {

struct AllianceGiftLook {
    std::string Name;
    std::string Icon;
    ItemRarity Rarity = ItemRarity::Common;
};

class AllianceGiftLooksPort {
  public:
    virtual ~AllianceGiftLooksPort() = default;

    // The gift `giftId` of the gift table; none when the table lacks it.
    virtual std::optional<AllianceGiftLook> GiftLook(std::int32_t /*giftId*/) const { return std::nullopt; }
};

}  // namespace bluegray
