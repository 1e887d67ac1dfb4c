// The store's VIP tab shows one pack for the player's VIP level: among the VIP section's packs still
// on sale that the level allows (art-bundle packs only), the one of the lowest tier, and within that tier the
// one for the highest VIP level. Pure; the store window fills its card with the first pack. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/store_records.hpp"

namespace bluegray::store {

// The packs allowed at `vipLevel`, best first (an empty list: none to show).
std::vector<std::shared_ptr<IAPStoreProduct>> VipSectionPacks(
    const std::vector<std::shared_ptr<IAPStoreProduct>>& packs, std::int32_t vipLevel);

}  // namespace bluegray::store
