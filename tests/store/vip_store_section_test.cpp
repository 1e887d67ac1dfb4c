// The VIP tab's pack choice: the lowest tier among the packs the VIP level allows and still on
// sale, and within that tier the one for the highest level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/state/store_records.hpp"
#include "store/ui/sections/vip_store_section.hpp"

namespace bluegray {
namespace {

// A pack whose id spells out its position and tier, "4/1" for position 4 in tier 1, so the
// expected lists below can be read without looking anything up. The position is the VIP level the
// pack is for.
std::shared_ptr<IAPStoreProduct> VipPack(std::int32_t position, std::int32_t tier, bool available = true,
                                         bool artBundle = true) {
    // The art bundle is a matter of type, not of a flag: the section takes only packs of the
    // derived class, so a plain product stands for one without art.
    auto pack =
        artBundle ? std::make_shared<IAPStoreProductAssetBundle>() : std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = std::to_string(position) + "/" + std::to_string(tier);
    pack->Position = position;
    pack->TierType = tier;
    pack->SetIsAvailable(available);
    return pack;
}

std::vector<std::string> VipIds(const std::vector<std::shared_ptr<IAPStoreProduct>>& packs) {
    std::vector<std::string> ids;
    for (const auto& pack : packs) ids.push_back(pack->ProductBackEndId);
    return ids;
}

TEST(VipStoreSection, TheLowestTierAllowedComesFirstAndWithinItTheHighestLevel) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<IAPStoreProduct>> packs;
        std::int32_t level;
        std::vector<std::string> chosen;
    };
    // In the first case 6/1 is above level 5 and drops out. Tier 1 then offers 4/1, which leads,
    // and tier 2 follows from the highest level down: 5/2, 3/2. A sold pack gives its place to the
    // next one in its tier, here 2/1.
    const std::vector<Case> cases = {
        {"level 5", {VipPack(3, 2), VipPack(5, 2), VipPack(4, 1), VipPack(6, 1)}, 5, {"4/1", "5/2", "3/2"}},
        {"a pack no longer on sale is left out",
         {VipPack(4, 1, false), VipPack(2, 1), VipPack(5, 2)},
         5,
         {"2/1", "5/2"}},
        {"a pack without art bundle is left out", {VipPack(4, 1, true, false), VipPack(3, 2)}, 5, {"3/2"}},
        {"every allowed pack sold", {VipPack(1, 1, false), VipPack(7, 1)}, 5, {}},
        {"no packs", {}, 5, {}},
        {"level 0 allows level 0 only", {VipPack(0, 3), VipPack(1, 1)}, 0, {"0/3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VipIds(store::VipSectionPacks(c.packs, c.level)), c.chosen);
    }
}

}  // namespace
}  // namespace bluegray
