// The item catalogue and its factory: every item the configuration defines ("gameItems"), one item
// of its kind per numeric id, made by the factory from the item's "category" string; the copy
// operation that every query hands out; and the configuration's other item tables, kept for the
// owned-items and store tables that read them.
//
// Points of attention:
// - The catalogue is built aside and replaces the previous one in one step (a second
//   configuration replaces, never appends). While it is being built, chests look their contents
//   up in the new catalogue, so a chest finds only items that come before it in the document.
// - A member that cannot be read (a name that is not a number, a value out of range) is left out,
//   reported to the log and the crash reporter, and the rest of the catalogue still loads.
// - Unknown categories are left out without a message.
// - Two members whose names have the same numeric value leave the later one, in the earlier's place.
// - Each key of the configuration is read on its own: a value of the wrong shape is reported and
//   leaves its table as it was.
// Main thread only; one instance for the process (it survives re-logins).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "items/model/item.hpp"
#include "items/model/item_catalogue.hpp"
#include "items/model/item_types.hpp"
#include "platform/json/json.hpp"
#include "platform/json/json_ref.hpp"

namespace bluegray {

class ItemsHandler {
  public:
    using ItemCategory = bluegray::ItemCategory;
    using ItemCategoryTypeNames = bluegray::ItemCategoryTypeNames;
    // Resolves a content id while a chest is built (the catalogue being built).
    using ItemLookup = std::function<std::shared_ptr<Item>(std::string_view id)>;

    static ItemsHandler& Instance();

    ItemsHandler();
    ItemsHandler(const ItemsHandler&) = delete;
    ItemsHandler& operator=(const ItemsHandler&) = delete;

    // The items' share of the configuration document: "gameItems" (the catalogue), "storeItems",
    // "hiddenStoreItems", "allianceStoreItems", "vipShop" and "vipShopByList", in that order.
    // Returns the keys that were reported and left as they were. When `sharedDocument` is the shared
    // form of `config`, the kept tables point into it instead of copying their parts.
    std::vector<std::string> LoadDataFromConfig(const JsonNode& config,
                                                const std::shared_ptr<const JsonNode>& sharedDocument = nullptr);

    // Builds the catalogue from the "gameItems" object and publishes it. Returns the member names
    // that were left out and reported (unknown categories are not among them).
    std::vector<std::string> ItemDetails(const JsonNode& gameItems);
    // The factory: the item of the object's category, or none (chests resolve their contents in
    // the current catalogue).
    std::shared_ptr<Item> GetInitItem(const JsonNode& itemObject) const;
    std::shared_ptr<Item> GetInitItem(const JsonNode& itemObject, const ItemLookup& lookup) const;
    // A new item of the same kind sharing the definition; none for none and for a plain Item.
    std::shared_ptr<Item> CloneItem(const std::shared_ptr<Item>& item) const;
    // Marks a catalogue entry convertible (shared by every copy); nothing for an unknown id.
    void SetItemConvertable(std::int32_t itemId, std::int32_t convertId);
    std::size_t AllItemsDictCount() const { return allItemsDict_->size(); }
    const ItemCatalogue& AllItemsDict() const { return *allItemsDict_; }
    // The translation of "ItemRarityText" followed by the rarity's name.
    static std::string GetLocalizedTextForItemRarity(ItemRarity rarity);

    // A copy of the catalogue entry with the owned count as its Amount; none when absent. The text
    // form takes the decimal text of an id: an empty one is logged and gives none, one that is not
    // a number raises the conversion's error.
    std::shared_ptr<Item> GetItem(std::int32_t id) const;
    std::shared_ptr<Item> GetItem(std::string_view id) const;

    // The owned counts (numeric id to count), filled by the player's data and the item pushes.
    std::unordered_map<std::int32_t, std::int32_t> playerOwnedItemsDict;

    // The temporary items the server lists (text id to its expiry date as the server wrote it).
    std::unordered_map<std::string, std::string> TemporaryItems;
    bool IsTemporaryItem(std::string_view id) const;
    // Empty for an empty id; none when not listed.
    std::optional<std::string> GetTemporaryItemExpiration(std::string_view id) const;

    // The store and VIP-shop tables of the configuration, kept for their readers.
    void StoreItems(JsonRef node) { storeItems = std::move(node); }
    void AllianceStoreItems(JsonRef node) { allianceStoreItems = std::move(node); }
    void VipShopItems(JsonRef node) { vipShopItems = std::move(node); }
    JsonRef storeItems;
    JsonRef allianceStoreItems;
    JsonRef vipShopItems;
    std::vector<std::string> HiddenStoreItems;
    JsonRef VipShopEventItemLists;

  private:
    std::shared_ptr<Item> CopyWithCount(const ItemCatalogue& catalogue, std::int32_t id) const;

    std::shared_ptr<ItemCatalogue> allItemsDict_;
};

}  // namespace bluegray
