// The item kinds that hand the player gold, resources or a bundle of further items: gold,
// resources, resource packs and chests (one kind for the "chest", "equipmentChest" and
// "suppliesChest" categories, told apart by their "type"), themed loot chests and web-shop tokens.
//
// Points of attention:
// - A pack's contents are catalogue copies resolved while the catalogue is built, so a pack finds
//   only the items that come before it in the document; the counts in the copies are those of
//   that moment. An entry without an id (or, for items and equipment, without an amount), or with
//   an id the catalogue lacks, is left out; a repeated id keeps its place and takes the later count.
// - The chest "type" is kept as the server sent it; the rules below only classify it, and it names
//   terms and pictures only as a key, never as shown text.
// - What a chest grants arrives by push; an equipment or supplies chest's reply also lists the
//   commander items it gave, and a loot chest's reply the rewards the server drew, which are shown.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "items/model/items_handler.hpp"

namespace bluegray {

// "gold": Quantity is the gold one item grants.
class ItemGold final : public ItemKindOf<ItemGold> {
  public:
    explicit ItemGold(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemGold(const JsonNode& itemObject);
    // A stand-alone gold item of `quantity` under the looks of gold, in `other`'s category.
    ItemGold(const Item& other, std::uint32_t quantity);
    std::string GetIconSpriteName() const override { return "gold_l"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
};

// "resources": Quantity of the resource Type.
class ItemResource final : public ItemKindOf<ItemResource, BaseItemResource> {
  public:
    explicit ItemResource(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemResource(const JsonNode& itemObject);
    std::uint8_t ResourceType() const;
    // "stone_l", "wood_l", "iron_l", "food_l", "silver_l"; empty for any other type.
    std::string GetIconSpriteName() const override;
    // The amount in grouped digits, a blank and the resource's name.
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
};

class ItemResourcePack final : public ItemKindOf<ItemResourcePack, BaseItemResourcePack> {
  public:
    using Type = ItemResourcePackType;
    explicit ItemResourcePack(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    // `lookup` resolves the contents' ids (the catalogue being built).
    ItemResourcePack(const JsonNode& itemObject, const ItemsHandler::ItemLookup& lookup);
    Type ChestType() const;
    const std::string& ServerChestType() const;
    // The equipment count of an equipment or commander-part chest; else the number of its items.
    std::int32_t GetNumberOfItemsObtained() const;
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // The plain title: a chest is never marked temporary.
    std::string GetTooltipTitle() const override { return GetTitle(); }
    // An equipment (supplies) chest of exactly one equipment (supply) adds that item's first-level
    // bonuses, one line each, after the description and a line break.
    std::string GetTooltipDescription() const override;
    // An equipment or supplies chest shows the commander items the reply lists.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "lootChest": its contents are drawn by the server when it is opened.
class ItemLootChest final : public ItemKindOf<ItemLootChest, BaseItemLootChest> {
  public:
    explicit ItemLootChest(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemLootChest(const JsonNode& itemObject);
    static constexpr std::string_view genericLootChestBaseName = "GenericShopLootChest";
    static constexpr std::string_view halloweenLootChestBaseName = "HalloweenLootChest";
    static constexpr std::string_view thanksgivingLootChestBaseName = "ThanksGivingLootChest";
    static constexpr std::string_view easterLootChestBaseName = "EasterLootChest";
    static constexpr std::string_view gettysburgLootChestBaseName = "GettysburgLootChest";
    static constexpr std::string_view stPatrickLootChestBaseName = "stPatrickLootChest";
    static constexpr std::string_view superWonderEventCommandersBaseName =
        "superWonderEventCommandersLootChest";
    static constexpr std::string_view fortsAssaultGenericLootChestBaseName = "FortsAssaultGenericLootChest";
    const std::string& ChestType() const;
    // The base name of the chest's type (exact match); the generic shop chest's for any other.
    std::string GetBaseName() const;
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Shows the rewards of the reply's "lootItems" in the tavern gifts modal.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;

  private:
    // The base name, the rarity's name for the generic shop chest, and `suffix`.
    std::string TermKey(std::string_view suffix) const;
};

// "packGameToken": worth a price in money and a gold value.
class ItemPackGameToken final : public ItemKindOf<ItemPackGameToken, BaseItemPackGameToken> {
  public:
    explicit ItemPackGameToken(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemPackGameToken(const JsonNode& itemObject);
    // The price in dollars with two decimals, followed by "$".
    std::string DisplayPrice() const;
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "pack_game_token"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override { return DisplayPrice(); }
};

}  // namespace bluegray
