// What the other domains ask of the item catalogue and the player's items: a copy of an item with
// the owned count, the catalogue's own entry, owned counts and store prices, the owned and sold
// lists they show (castle skins, bookmarks, the alliance store, the VIP shop, the liberation passes,
// the event tokens), and the few changes they make (a beginner teleport taken out, the token memo
// forgotten, the VIP-shop event list updated). Each answer is ItemsHandler's of the same name.
// Provided by the items subsystem; without it no item is known, nothing is owned or sold and
// nothing changes. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/item_catalogue.hpp"
#include "model/items/ordered_table.hpp"

namespace bluegray {

class Item;
enum class TokenType : std::int32_t;

class ItemCataloguePort {
  public:
    using ItemList = std::vector<std::shared_ptr<Item>>;

    virtual ~ItemCataloguePort() = default;

    // A copy of the catalogue entry with the owned count as its Amount; none when absent. The text
    // form takes the decimal text of an id: an empty one is logged and gives none, one that is not a
    // number raises the conversion's error.
    virtual std::shared_ptr<Item> GetItem(std::int32_t /*id*/) const { return nullptr; }
    virtual std::shared_ptr<Item> GetItem(std::string_view /*id*/) const { return nullptr; }
    // The catalogue's own entry (callers must not change it); none when absent.
    virtual std::shared_ptr<Item> GetItemConfig(std::int32_t /*id*/) const { return nullptr; }
    // None unless the player owns at least one.
    virtual std::shared_ptr<Item> GetPlayerItem(std::string_view /*id*/) const { return nullptr; }
    virtual std::int32_t GetItemsNoOwned(std::int32_t /*id*/) const { return 0; }
    // The gold store's price of one; 0 when not sold.
    virtual std::int32_t GetItemCost(std::int32_t /*id*/) const { return 0; }
    // The catalogue in its order, and the owned counts (numeric id to count) in theirs.
    virtual const ItemCatalogue& AllItemsDict() const {
        static const ItemCatalogue kNone;
        return kNone;
    }
    virtual const OrderedTable<std::int32_t, std::int32_t>& PlayerOwnedItems() const {
        static const OrderedTable<std::int32_t, std::int32_t> kNone;
        return kNone;
    }
    // Takes the id out of the owned counts.
    virtual void EraseOwnedItem(std::int32_t /*id*/) {}

    // Owned copies of a server category (with `includeEmpties`, counts of 0 too).
    virtual ItemList GetMyItems(std::string_view /*serverCategory*/, bool /*includeEmpties*/) const {
        return {};
    }
    virtual ItemList GetAllianceStoreItems() const { return {}; }
    // The castle skins this game offers that the player owns.
    virtual ItemList GetCastleSkinItems() const { return {}; }
    // The current VIP-shop offers, each a copy carrying its offer and the bought count.
    virtual ItemList GetVipShopItems() { return {}; }
    // The name of the offer list GetVipShopItems took last ("default" for the default offers).
    virtual std::string VipShopListKey() const { return "default"; }
    // Records the player's bought count of the offer at `position`.
    virtual void UpdatePlayerVipShopItemsDict(std::uint32_t /*position*/, std::uint32_t /*count*/) {}
    virtual void UpdateVipShopEventItemList() {}

    // The liberation passes the player owns and the store's packs of them; none without one.
    virtual std::shared_ptr<Item> GetItemLiberationPass() const { return nullptr; }
    virtual std::shared_ptr<Item> GetItemInstantLiberationPass() const { return nullptr; }
    virtual std::shared_ptr<Item> GetStoreItemsInstantLiberationPassPack() const { return nullptr; }
    virtual std::shared_ptr<Item> GetStoreItemsItemsLiberationPassPack() const { return nullptr; }

    // Event tokens: the player's first of a type, a token's definition and the player's copy of it
    // (both remembered), and forgetting what was remembered.
    virtual std::shared_ptr<Item> GetPlayerTokenByType(TokenType /*type*/) const { return nullptr; }
    virtual std::shared_ptr<Item> GetTokenDefinition(std::int32_t /*id*/) { return nullptr; }
    virtual std::shared_ptr<Item> GetPlayerToken(std::int32_t /*id*/) { return nullptr; }
    virtual void ResetPlayerTokens() {}

    // Asks the server for the temporary items again (the store does on each push of its packs, whose
    // boosts may be temporary); the answer is not waited for.
    virtual void UpdateTemporaryItems() {}

    // Whether the item adds map bookmark slots ("bookmarkSlots"); false without the items.
    virtual bool IsBookmarkItem(const Item& /*item*/) const { return false; }
};

}  // namespace bluegray
