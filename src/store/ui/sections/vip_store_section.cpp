#include "store/ui/sections/vip_store_section.hpp"

#include <algorithm>

namespace bluegray::store {

std::vector<std::shared_ptr<IAPStoreProduct>> VipSectionPacks(
    const std::vector<std::shared_ptr<IAPStoreProduct>>& packs, std::int32_t vipLevel) {
    std::vector<std::shared_ptr<IAPStoreProduct>> chosen;
    for (const auto& pack : packs) {
        // The card shows an art-bundle pack: a VIP pack of another kind is left out.
        if (pack && pack->IsAssetBundle && pack->Position <= vipLevel && pack->IsAvailable())
            chosen.push_back(pack);
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const auto& a, const auto& b) { return a->Position > b->Position; });
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const auto& a, const auto& b) { return a->TierType < b->TierType; });
    return chosen;
}

}  // namespace bluegray::store
