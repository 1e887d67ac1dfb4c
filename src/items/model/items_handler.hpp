// The item catalogue and its factory: every item the configuration defines ("gameItems"), one item
// of its kind per numeric id, made by the factory from the item's "category" string; the copy
// operation that every query hands out; the tables of what the player owns and what the gold store,
// the alliance store and the VIP shop sell; and the queries every other part of the game asks.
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
// - Every table keeps the order its entries were added in, and every query visits it in that order.
// - Queries hand out copies (changing one changes no table); only GetItemConfig, GetFirstItemConfig,
//   GetTokenDefinition and GetPlayerToken return the catalogue's own entry, which callers must not
//   change. A copy listed from the gold store carries the price in GoldCost; GetStoreItem's carries
//   it in Amount, so it must never be read as an owned count.
// Main thread only (the item pushes are applied there too); one instance for the process (it
// survives re-logins, the player's tables are emptied before each login).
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

#include "items/model/item_id_texts.hpp"
#include "model/config/config_document.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/items/item_catalogue.hpp"
#include "model/items/item_types.hpp"
#include "model/items/ordered_table.hpp"
#include "model/items/temporary_items.hpp"
#include "model/items/vip_shop_details.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class QueueTimer;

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
    // Returns the keys that were reported and left as they were. The catalogue and the offer lists
    // are read a member at a time, into records of their own that keep nothing of the document.
    std::vector<std::string> LoadDataFromConfig(const ConfigDocument& config);

    // Builds the catalogue from the "gameItems" object and publishes it. Returns the member names
    // that were left out and reported (unknown categories are not among them).
    std::vector<std::string> ItemDetails(const JsonNode& gameItems);
    // The same from the members of an object visited one at a time: `members` calls its argument
    // with each member's key and value, in order.
    using ItemMember = std::function<void(std::string_view key, const JsonNode& value)>;
    std::vector<std::string> ItemDetails(const std::function<void(const ItemMember&)>& members);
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

    // ---- Owned items and the store tables (owned_items.cpp)
    // Owned counts (numeric id to count) from the player data and the item pushes; a count of 0
    // only when the player data says so.
    OrderedTable<std::int32_t, std::int32_t> playerOwnedItemsDict;
    // The gold price of one item of each id the gold store sells.
    OrderedTable<std::int32_t, std::int32_t> storeItemsDict;
    // The alliance-points price of each id the alliance store sells.
    OrderedTable<std::int32_t, std::int32_t> allianceStoreItemsDict;
    // Gold-store items kept out of the category store lists, as their text ids.
    ItemIdTexts HiddenStoreItems;
    // The default and the event VIP-shop offers, in the configuration's order.
    std::vector<VipShopDetails> _vipShopItemsList;
    std::vector<VipShopDetails> _vipShopEventItemsList;
    // The configuration's offer lists by list name ("vipShopByList"), each read into its offers when
    // the configuration is (a list that is not an array has none); a name given twice keeps its
    // last list.
    using VipShopOfferLists = SortedPairs<std::string, std::vector<VipShopDetails>>;
    VipShopOfferLists VipShopEventItemLists;
    // The player's VIP-shop purchases: offer position to bought count.
    OrderedTable<std::int32_t, std::int32_t> _playerVipShopItemsDict;
    // The temporary items the server lists (text id to its expiry date as the server wrote it): the
    // process's table, which the item records read too.
    TemporaryItemsTable& TemporaryItems = TemporaryItemsList();
    // Memos of the two token lookups (an empty value is remembered too).
    std::unordered_map<std::int32_t, std::shared_ptr<Item>> TokenDefinition;
    std::unordered_map<std::int32_t, std::shared_ptr<Item>> PlayerTokens;
    // The list name the VIP-shop window sends with a purchase: that of the offers last listed.
    std::string VipShopListKey = "default";

    // Count and price maps: {"1001": 3}; each member converted on its own (a bad one is skipped).
    void StoreItems(const JsonNode& node) { PopulateDictionaryFromJSON(storeItemsDict, node); }
    void AllianceStoreItems(const JsonNode& node) {
        PopulateDictionaryFromJSON(allianceStoreItemsDict, node);
    }
    void PlayerItems(const JsonNode& node) { PopulateDictionaryFromJSON(playerOwnedItemsDict, node); }
    void PlayerVipShopItems(const JsonNode& node) {
        PopulateDictionaryFromJSON(_playerVipShopItemsDict, node);
    }
    // The bought count of the offer at `position`, as the server now counts it.
    void UpdatePlayerVipShopItemsDict(std::uint32_t position, std::uint32_t count);
    // Offer lists: an array of offer objects (anything else leaves the list empty), held exactly.
    void VipShopItems(const JsonNode& node) { PopulateListFromJSON(_vipShopItemsList, node); }
    const OrderedTable<std::int32_t, std::int32_t>& StoreItemsDict() const { return storeItemsDict; }
    static void PopulateDictionaryFromJSON(OrderedTable<std::int32_t, std::int32_t>& table,
                                           const JsonNode& json);
    static void PopulateListFromJSON(std::vector<VipShopDetails>& list, const JsonNode& json);

    // A new count from the server: below 1 removes the entry; a count that grew marks the growth as
    // newly received (resources and ids the catalogue lacks excepted).
    void RefreshOwnedItem(std::string_view id, std::int32_t amount);
    void AddOwnedItem(std::string_view id);
    void SubtractOwnedItem(std::string_view id);
    void ResetPlayerTokens() { PlayerTokens.clear(); }
    // Forgets what belongs to the player that was logged in (owned counts, purchases, temporary
    // items, the token memo), before the next login's data.
    void ResetPlayerData();

    // Temporary items: false / empty for an empty id; none when the id is not listed.
    bool IsTemporaryItem(std::string_view id) const;
    std::optional<std::string> GetTemporaryItemExpiration(std::string_view id) const;
    // An expiry date as the server writes it (strict ISO 8601); none when it does not read.
    static std::optional<Clock::TimePoint> ParseExpiration(std::string_view text);
    // Takes in a reply of "city.cityHandler.getTemporaryItemsList": on code 200 each member whose
    // date reads (strict ISO 8601) and lies after the server-corrected now is added unless listed
    // already. A date that does not read is logged and skips that member. Returns the ids added.
    std::vector<std::string> ReadTemporaryItems(std::int32_t code, const JsonNode& message);
    // Asks the server for the temporary items and takes the reply in (not awaited).
    void UpdateTemporaryItems();

    // ---- Item queries (item_queries.cpp). Every list holds copies, in the order of the table it
    // visits; a copy's Amount, GoldCost and ItemKind are set as each query says.
    const std::shared_ptr<Item>& GetItemConfig(std::int32_t id) const { return allItemsDict_->Find(id); }
    std::shared_ptr<Item> GetFirstItemConfig(bluegray::ItemCategory category, ItemRarity rarity) const;
    // A copy of the catalogue entry with the owned count as its Amount; none when absent. The text
    // form takes the decimal text of an id: an empty one is logged and gives none, one that is not
    // a number raises the conversion's error.
    std::shared_ptr<Item> GetItem(std::int32_t id) const;
    std::shared_ptr<Item> GetItem(std::string_view id) const;
    // None unless the player owns at least one.
    std::shared_ptr<Item> GetPlayerItem(std::string_view id) const;
    // A store offer in the shape of an owned item: its Amount is the price (not a count). None
    // when not sold or priced 0 or less.
    std::shared_ptr<Item> GetStoreItem(std::string_view id, bool showEmpty = false) const;
    std::int32_t GetItemsNoOwned(std::int32_t id) const { return playerOwnedItemsDict.Get(id, 0); }
    std::int32_t GetItemsNoOwned(std::string_view id) const;
    std::int32_t GetItemCost(std::int32_t id) const { return storeItemsDict.Get(id, 0); }
    bool HasPlayerItem(std::int32_t id) const { return playerOwnedItemsDict.Contains(id); }
    template <typename Kind>
    std::int32_t GetItemTypeCount() const;
    bool HasTemporaryBooster(std::string_view boosterName) const;
    bool AreBeginnerTeleportsAvailable() const;

    using ItemList = std::vector<std::shared_ptr<Item>>;
    ItemList GetAllianceStoreItems() const;
    ItemList GetStoreItems(bluegray::ItemCategory category) const;
    ItemList GetStoreItems(std::string_view serverCategory, ItemRarity rarity) const;
    ItemList GetStoreItems(std::string_view serverCategory) const;
    template <typename Kind>
    ItemList GetStoreItemsOfType() const;
    ItemList GetMyItems(bluegray::ItemCategory category) const;
    ItemList GetMyItems(bluegray::ItemCategory category, ItemRarity rarity) const;
    ItemList GetMyItems(std::string_view serverCategory, bool includeEmpties) const;
    template <typename Kind>
    ItemList GetMyItemsOfType() const;
    ItemList GetMyAndStoreItems(bluegray::ItemCategory category) const;
    ItemList GetMyAndStoreItems(std::string_view serverCategory) const;
    ItemList GetMyAndStoreItemsSpeedUp(ItemSpeedUpType type) const;
    ItemList GetMyAndStoreItemsMarchSpeedUp() const;
    ItemList GetMyAndStoreItemsRefreshQuests(ItemRefreshQuestsType type) const;
    ItemList GetSpeedUpByTimerPressedItems(const std::shared_ptr<QueueTimer>& timer) const;
    std::int64_t GetResourceItemsForGold(std::uint8_t resourceType, std::int64_t gold) const;
    std::int64_t GetResourceItemsForGold(std::string_view serverCategory, std::int64_t gold) const;
    // None instead of an empty list.
    std::optional<ItemList> GetItemTokens() const;
    std::optional<ItemList> GetPlayerTokensByType(bluegray::TokenType type) const;
    std::shared_ptr<Item> GetPlayerTokenByType(bluegray::TokenType type) const;
    std::shared_ptr<Item> GetTokenDefinition(std::int32_t id);
    std::shared_ptr<Item> GetPlayerToken(std::int32_t id);
    std::shared_ptr<Item> GetTeleportItem() const;
    std::shared_ptr<Item> GetAvATeleportItem() const;
    // The first owned teleport into the super kingdom, or none.
    std::shared_ptr<Item> GetSuperTeleportItem() const;
    std::shared_ptr<Item> GetTeleportItemDefinition() const;
    std::shared_ptr<Item> GetRefreshQuestsItem(ItemRefreshQuestsType type) const;
    std::shared_ptr<Item> GetRefreshQuestsStoreItem(ItemRefreshQuestsType type) const;
    std::shared_ptr<Item> GetMarchRecallItem() const;
    std::shared_ptr<Item> GetMarchRecallStoreItem() const;
    std::shared_ptr<Item> GetChangeNameStoreItem() const;
    // The first owned rename item, or none.
    std::shared_ptr<Item> GetPlayerChangeNameItem() const;
    std::shared_ptr<Item> GetEquipHeroPresetItem() const;
    std::shared_ptr<Item> GetResetHeroPresetItem() const;
    std::shared_ptr<Item> GetStoreEquipHeroPresetItem() const;
    std::shared_ptr<Item> GetStoreItemResetHeroPreset() const;
    std::shared_ptr<Item> GetResetMarchPresetItem() const;
    std::shared_ptr<Item> GetItemBookmark() const;
    std::shared_ptr<Item> GetCommanderResetSkillsItem() const;
    std::shared_ptr<Item> GetVanityChatBubbles() const;
    std::shared_ptr<Item> GetStoreResetHeroSkillsItem() const;
    std::shared_ptr<Item> GetPlayerResetHeroSkillsItem() const;
    std::shared_ptr<Item> GetStoreItemLootCrateKey(ItemLootCrateKeyType keyType) const;
    std::shared_ptr<Item> GetItemLiberationPass() const;
    std::shared_ptr<Item> GetItemInstantLiberationPass() const;
    std::shared_ptr<Item> GetStoreItemsInstantLiberationPassPack() const;
    std::shared_ptr<Item> GetStoreItemsItemsLiberationPassPack() const;
    ItemList GetCastleSkinItems() const;
    void RemoveBeginnerTeleports();

    // ---- VIP-shop offers (vip_shop_offers.cpp)
    // The current offers (the running "vipShop" event's, else the default ones), each a copy
    // carrying its offer and the bought count; sets VipShopListKey.
    ItemList GetVipShopItems();
    void UpdateVipShopEventItemList();
    void UpdatePlayerVipShopItemsDict(std::int32_t position, std::int32_t newAmount) {
        _playerVipShopItemsDict.Set(position, newAmount);
    }
    bool HasAvailableVipShopItem(std::string_view boosterName);

  private:
    std::shared_ptr<Item> CopyWithCount(const ItemCatalogue& catalogue, std::int32_t id) const;
    // A copy of a catalogue entry with the three fields of a listing set; none for a plain Item.
    static std::shared_ptr<Item> Listed(const std::shared_ptr<Item>& entry, std::int32_t amount,
                                        std::int32_t goldCost, bluegray::ItemKind kind);
    // Visits the owned (resp. store) table in order with each entry the catalogue has.
    template <typename Visit>
    void EachOwned(Visit&& visit) const;
    template <typename Visit>
    void EachSold(Visit&& visit) const;
    // The owned-and-sold steps over the catalogue, for the entries `keep` accepts.
    template <typename Keep>
    ItemList MyAndStoreItems(Keep&& keep) const;
    // What a single lookup sets on its copy besides the count or price it reads.
    enum class Carry { Nothing, Count, Price };
    // The first owned entry of Kind that `keep` accepts with a count of at least 1: Amount is the
    // count, GoldCost the count (Carry::Count) or 0.
    template <typename Kind, typename Keep>
    std::shared_ptr<Item> FirstOwned(Keep&& keep, Carry gold) const;
    // The first store entry of Kind that `keep` accepts (priced at least 1 when `pricedOnly`):
    // Amount is the price (`amountIsPrice`) or the owned count, GoldCost the price.
    template <typename Kind, typename Keep>
    std::shared_ptr<Item> FirstSold(Keep&& keep, bool pricedOnly, bool amountIsPrice,
                                    bluegray::ItemKind kind) const;

    std::shared_ptr<ItemCatalogue> allItemsDict_;
};

template <typename Visit>
void ItemsHandler::EachOwned(Visit&& visit) const {
    for (const auto& [id, count] : playerOwnedItemsDict) {
        if (const std::shared_ptr<Item>& entry = allItemsDict_->Find(id)) visit(entry, count);
    }
}

template <typename Visit>
void ItemsHandler::EachSold(Visit&& visit) const {
    for (const auto& [id, price] : storeItemsDict) {
        if (const std::shared_ptr<Item>& entry = allItemsDict_->Find(id)) visit(entry, price);
    }
}

template <typename Kind>
std::int32_t ItemsHandler::GetItemTypeCount() const {
    std::int32_t count = 0;
    EachOwned([&count](const std::shared_ptr<Item>& entry, std::int32_t owned) {
        if (owned >= 1 && dynamic_cast<const Kind*>(entry.get()) != nullptr) ++count;
    });
    return count;
}

template <typename Kind>
ItemsHandler::ItemList ItemsHandler::GetStoreItemsOfType() const {
    ItemList list;
    EachSold([&list](const std::shared_ptr<Item>& entry, std::int32_t price) {
        if (dynamic_cast<const Kind*>(entry.get()) == nullptr) return;
        if (auto copy = Listed(entry, 0, price, bluegray::ItemKind::StoreItem))
            list.push_back(std::move(copy));
    });
    return list;
}

template <typename Kind>
ItemsHandler::ItemList ItemsHandler::GetMyItemsOfType() const {
    ItemList list;
    EachOwned([&list](const std::shared_ptr<Item>& entry, std::int32_t count) {
        if (dynamic_cast<const Kind*>(entry.get()) == nullptr) return;
        if (auto copy = Listed(entry, count, 0, bluegray::ItemKind::MyItem)) list.push_back(std::move(copy));
    });
    return list;
}

}  // namespace bluegray
