#include "items/bonuses/item_boost.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "items/bonuses/booster_catalogue.hpp"
#include "items/model/item_json.hpp"

namespace bluegray {

using namespace item_json;

namespace {

// The boosts that go in the War tab; every other boost is Special.
constexpr std::array<std::string_view, 10> kWarBoosts{
    "troopAttackBooster",  "troopAttackDebuffBooster", "troopDefenseBooster", "troopDefenseDebuffBooster",
    "troopHealthBooster",  "troopHealthDebuffBooster", "marchSpeedBooster",   "marchSizeBooster",
    "antiscoutBooster",    "peaceShield",
};

}  // namespace

ItemBoost::ItemBoost(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemBoost>()) {
    BaseItemBoost& data = *TypedData();
    data.BoostName = Text(itemObject, "category");
    const bool war = std::find(kWarBoosts.begin(), kWarBoosts.end(), data.BoostName) != kWarBoosts.end();
    data.ItemCategory = war ? bluegray::ItemCategory::War : bluegray::ItemCategory::Special;
    data.OrderIndex = BoosterCatalogue::IndexOfName(data.BoostName);
    data.Quantity = 1;
    ReadUInt(itemObject, "seconds", data.Quantity);
    ReadUInt(itemObject, "bonusValue", data.BonusValue);
    ReadInt(itemObject, "weight", data.Weight);
}

std::string ItemBoost::BoostName() const {
    const BaseItemBoost* data = TypedData();
    return data == nullptr ? std::string() : data->BoostName;
}

}  // namespace bluegray
