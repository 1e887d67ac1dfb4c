// What the item windows ask of the store: the store's packs on offer (a promotion pack's name and
// where the store shows it) and selecting the pack's tab in the store window. Provided by the store
// subsystem; without it no pack is on offer. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/log/log.hpp"

namespace bluegray {

// A store pack as the item windows show it.
struct ItemStorePack {
    std::string PackName;
    std::int32_t StoreSection = 0;
    std::string ProductBackEndId;
};

class ItemStorePort {
  public:
    virtual ~ItemStorePort() = default;
    // The pack on offer whose product id is `productId`; none when it is not on offer.
    virtual std::optional<ItemStorePack> FindStorePack(const std::string& /*productId*/) const {
        return std::nullopt;
    }
    // Selects the pack's tab in the store window, which has just been shown.
    virtual void SetStoreTab(const ItemStorePack& pack) {
        log::Info("[items] the store is not installed to show {}", pack.PackName);
    }
};

}  // namespace bluegray
