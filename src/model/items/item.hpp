// The runtime item that every list, cell, popup and request passes around: one definition (shared
// with the catalogue entry and every copy) plus what differs between one appearance of the item
// and another: the count it stands for, its gold price, why it was listed, and the speed-up
// window's special entries. Every item kind derives from Item through ItemKindOf, which gives the
// kind its copy operation and its typed view of the definition.
//
// Points of attention:
// - The properties (OrderIndex, Id, Quantity, ...) read and write the shared definition: every
//   copy sees a change.
// - A copy (CopyKind) is a new item of exactly the same kind around the same definition, with
//   Amount 0, GoldCost 0, kind NotSet, no speed-up flags, no timer and an empty VIP-shop record.
//   The plain Item is no kind and has no copy.
// - The VIP-shop offer and the timer are held apart, in one table of the process by copy, only for
//   the copies that carry them (a VIP-shop listing, a speed-up window's entry): the catalogue's
//   entries and most copies have neither, so that every item is the size of its definition
//   pointer, its counts and its flags, in the smallest heap block of a shared item.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/config/queue_timer.hpp"
#include "model/items/base_item.hpp"
#include "model/items/vip_shop_details.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Response;

class Item {
  public:
    // A fresh definition (category None, order 0, rarity Common) and a fresh VIP-shop record.
    Item();
    // Shares `data` (a fresh definition when none is given).
    explicit Item(std::shared_ptr<BaseItem> data);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item();

    // A new item of this item's kind around the same definition; none for the plain Item.
    virtual std::shared_ptr<Item> CopyKind() const { return nullptr; }

    // ---- Properties of the shared definition
    std::int32_t& OrderIndex() { return itemData->OrderIndex; }
    std::int32_t OrderIndex() const { return itemData->OrderIndex; }
    std::string Id() const { return itemData->Id(); }
    void SetId(std::string id) { itemData->SetId(std::move(id)); }
    std::int32_t& IntegerId() { return itemData->IntegerId; }
    std::int32_t IntegerId() const { return itemData->IntegerId; }
    std::uint32_t& Quantity() { return itemData->Quantity; }
    std::uint32_t Quantity() const { return itemData->Quantity; }
    std::int32_t& Weight() { return itemData->Weight; }
    std::int32_t Weight() const { return itemData->Weight; }
    bluegray::ItemCategory& ItemCategory() { return itemData->ItemCategory; }
    bluegray::ItemCategory ItemCategory() const { return itemData->ItemCategory; }
    ItemRarity& Rarity() { return itemData->Rarity; }
    ItemRarity Rarity() const { return itemData->Rarity; }
    const std::string& ServerCategory() const { return itemData->ServerCategory.str(); }
    void SetServerCategory(std::string_view category) { itemData->ServerCategory = ItemNameText(category); }
    bluegray::BlackMarketDetail& BlackMarketDetail() { return itemData->BlackMarketDetail(); }
    const bluegray::BlackMarketDetail& BlackMarketDetail() const {
        return std::as_const(*itemData).BlackMarketDetail();
    }
    bool IsTemporary() const { return itemData->IsTemporary; }
    void SetTemporary(bool temporary) { itemData->IsTemporary = temporary; }
    std::uint32_t& ConvertItemID() { return itemData->ConvertItemID; }
    std::uint32_t ConvertItemID() const { return itemData->ConvertItemID; }
    ItemOrigins& HowToObtain() { return itemData->howToObtain; }
    const ItemOrigins& HowToObtain() const { return itemData->howToObtain; }
    std::int32_t& Level() { return itemData->Level; }
    std::int32_t Level() const { return itemData->Level; }

    // ---- Virtual operations, with the behaviour a kind keeps unless it says otherwise
    // The inventory offers an amount selector and use-several.
    virtual bool CanUseMultiple() const { return true; }
    // The inventory's bottom menu offers its Use button.
    virtual bool CanUseGeneric() const { return true; }
    // The sprite name of the icon in the interface atlas.
    virtual std::string GetIconSpriteName() const { return {}; }
    virtual std::string GetTitle() const { return "not SET"; }
    virtual std::string GetTitle(std::string_view languageCode) const;
    virtual std::string GetDescription() const { return "not SET"; }
    // The effect of a successful use.
    virtual void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                              const Response& response);
    // "Temporary", a blank and the title for an item on the server's temporary list; else the title.
    virtual std::string GetTooltipTitle() const;
    virtual std::string GetTooltipDescription() const { return GetDescription(); }
    // The label the store shows for the item's type.
    virtual std::string GetStoreTypeDisplay() const { return {}; }

    // ---- Other operations
    // Listed among the temporary items the server reports (not the definition's IsTemporary).
    bool IsTemporaryItem() const;
    // The stored expiry text of the item's id; empty for an empty id; none when not listed.
    std::optional<std::string> GetExpirationDate() const;
    // The item-holder sprite of a rarity.
    static std::string GetBackground(ItemRarity rarity);
    // Reads "obtain" and "convert" of the item's data into the definition's sources.
    void ReadHowToObtainData(const JsonNode& itemObject);

    // ---- Fields of this appearance
    std::shared_ptr<BaseItem> itemData;
    // What the listing query counted: the owned count, or for a store lookup the price.
    std::int32_t Amount = 0;
    std::int32_t GoldCost = 0;
    bluegray::ItemKind ItemKind = bluegray::ItemKind::NotSet;
    bool IsFreeSpeedup = false;
    bool IsInstantComplete = false;
    bool IsVideoAd = false;

    // The VIP-shop offer this copy is listed under; an empty one when none.
    const bluegray::VipShopDetails& VipShopDetails() const;
    void SetVipShopDetails(const bluegray::VipShopDetails& offer);
    // The timer a speed-up window's entry speeds up; none for other items.
    const std::shared_ptr<QueueTimer>& Timer() const;
    void SetTimer(std::shared_ptr<QueueTimer> timer);

  private:
    // This copy has an offer or a timer in the process's table of them (see above).
    bool hasListing_ = false;
};

// The base of every kind: the copy of exactly that kind, and the typed view of its definition
// (none when the definition is of another class, e.g. a kind built around a plain BaseItem).
template <typename Self, typename Definition = BaseItem>
class ItemKindOf : public Item {
  public:
    using Item::Item;
    std::shared_ptr<Item> CopyKind() const override { return std::make_shared<Self>(itemData); }
    Definition* TypedData() const { return dynamic_cast<Definition*>(itemData.get()); }
};

// The definition of `item` when it is of class Definition (the record a kind's typed view reads),
// else none: for callers that need a kind's fields, not its behaviour.
template <typename Definition>
const Definition* DefinitionOf(const Item* item) {
    return item != nullptr ? dynamic_cast<const Definition*>(item->itemData.get()) : nullptr;
}

}  // namespace bluegray
