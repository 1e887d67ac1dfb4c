// Troop rewards, VIP points and time, the instant castle upgrade, upgrade scrolls
// and commander supply parts, with their texts, icons and effects after a use. Tokens and upgrade
// scrolls have no use button of their own (the events spend tokens, the specific inventory sells
// scrolls). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/items/item.hpp"
#include "model/items/token_item_kind.hpp"

namespace bluegray {

// "troopsItem": troops granted as a reward; it has no inventory tab.
class ItemTroop final : public ItemKindOf<ItemTroop, BaseItemTroop> {
  public:
    explicit ItemTroop(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemTroop(const JsonNode& itemObject);
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    // The amount in grouped digits in place of "{AMOUNT}"; an empty translation stays empty.
    std::string GetDescription() const override;
};

// "vipPoints" (Quantity: points) and "vipTime" (Quantity: seconds).
class ItemVipItem final : public ItemKindOf<ItemVipItem> {
  public:
    explicit ItemVipItem(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemVipItem(const JsonNode& itemObject);
    bool IsPoints() const;
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
    // A toast with one item's points or time (time first opens the missions on their VIP tab),
    // then the attribution event "activateVip".
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "instantUpgrade": completes the castle's upgrade to the item's Level.
class ItemUpgradeCastle final : public ItemKindOf<ItemUpgradeCastle> {
  public:
    explicit ItemUpgradeCastle(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemUpgradeCastle(const JsonNode& itemObject);
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Clears Game::ItemUpgradeCastleInUse.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "upgradeScroll".
class ItemUpgradeScroll final : public ItemKindOf<ItemUpgradeScroll> {
  public:
    explicit ItemUpgradeScroll(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemUpgradeScroll(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "upgrade_scrolls"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "supplyPart": a commander supply.
class ItemSupplyPart final : public ItemKindOf<ItemSupplyPart, BaseItemEquipmentSupply> {
  public:
    explicit ItemSupplyPart(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemSupplyPart(const JsonNode& itemObject);
    // The id of the commander supply definition; 0 without a typed definition.
    std::int32_t SupplyId() const;
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override { return {}; }
    // The bonuses of the supply's first level, one line each ("name - value%"); empty for a supply
    // the configuration does not define.
    std::string GetTooltipDescription() const override;
};

}  // namespace bluegray
