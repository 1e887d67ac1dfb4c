// The item kinds that hand the player gold, resources or a bundle of further items: gold,
// resources, resource packs and chests (one kind for the "chest", "equipmentChest" and
// "suppliesChest" categories, told apart by their "type"), themed loot chests and web-shop tokens.
//
// Points of attention:
// - A pack's contents are catalogue copies resolved while the catalogue is built, so a pack finds
//   only the items that come before it in the document; the counts in the copies are those of
//   that moment. An entry without an id (or, for items and equipment, without an amount), or with
//   an id the catalogue lacks, is left out; a repeated id keeps its place and takes the later count.
// - The chest "type" is kept as the server sent it; the rules below only classify it.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "items/model/items_handler.hpp"

namespace bluegray {

// "gold": Quantity is the gold one item grants.
class ItemGold final : public ItemKindOf<ItemGold> {
  public:
    explicit ItemGold(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemGold(const JsonNode& itemObject);
    // A stand-alone gold item of `quantity` under the looks of gold, in `other`'s category.
    ItemGold(const Item& other, std::uint32_t quantity);
};

// "resources": Quantity of the resource Type.
class ItemResource final : public ItemKindOf<ItemResource, BaseItemResource> {
  public:
    explicit ItemResource(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemResource(const JsonNode& itemObject);
};

class ItemResourcePack final : public ItemKindOf<ItemResourcePack, BaseItemResourcePack> {
  public:
    using Type = ItemResourcePackType;
    explicit ItemResourcePack(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    // `lookup` resolves the contents' ids (the catalogue being built).
    ItemResourcePack(const JsonNode& itemObject, const ItemsHandler::ItemLookup& lookup);
};

// "lootChest": its contents are drawn by the server when it is opened.
class ItemLootChest final : public ItemKindOf<ItemLootChest, BaseItemLootChest> {
  public:
    explicit ItemLootChest(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemLootChest(const JsonNode& itemObject);
};

// "packGameToken": worth a price in money and a gold value.
class ItemPackGameToken final : public ItemKindOf<ItemPackGameToken, BaseItemPackGameToken> {
  public:
    explicit ItemPackGameToken(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemPackGameToken(const JsonNode& itemObject);
};

}  // namespace bluegray
