// Troop rewards, event tokens, VIP points and time, the instant castle upgrade, upgrade scrolls
// and commander supply parts. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "items/model/item.hpp"

namespace bluegray {

// "troopsItem": troops granted as a reward; it has no inventory tab.
class ItemTroop final : public ItemKindOf<ItemTroop, BaseItemTroop> {
  public:
    explicit ItemTroop(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemTroop(const JsonNode& itemObject);
};

// "token": an event currency of a type, rarity and event theme.
class ItemToken final : public ItemKindOf<ItemToken, BaseItemToken> {
  public:
    explicit ItemToken(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemToken(const JsonNode& itemObject);
};

// "vipPoints" (Quantity: points) and "vipTime" (Quantity: seconds).
class ItemVipItem final : public ItemKindOf<ItemVipItem> {
  public:
    explicit ItemVipItem(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemVipItem(const JsonNode& itemObject);
};

// "instantUpgrade": completes the castle's upgrade to the item's Level.
class ItemUpgradeCastle final : public ItemKindOf<ItemUpgradeCastle> {
  public:
    explicit ItemUpgradeCastle(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemUpgradeCastle(const JsonNode& itemObject);
};

// "upgradeScroll".
class ItemUpgradeScroll final : public ItemKindOf<ItemUpgradeScroll> {
  public:
    explicit ItemUpgradeScroll(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemUpgradeScroll(const JsonNode& itemObject);
};

// "supplyPart": a commander supply.
class ItemSupplyPart final : public ItemKindOf<ItemSupplyPart, BaseItemEquipmentSupply> {
  public:
    explicit ItemSupplyPart(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemSupplyPart(const JsonNode& itemObject);
    // The id of the commander supply definition; 0 without a typed definition.
    std::int32_t SupplyId() const;
};

}  // namespace bluegray
