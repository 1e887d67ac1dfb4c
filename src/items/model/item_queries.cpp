// The item queries of ItemsHandler: what the player owns, what the stores sell, the single items
// offered for an action, the speed-ups of a timer, gold into resources and the castle skins.
#include <algorithm>
#include <array>
#include <limits>

#include "items/bonuses/item_boost.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/kinds/loot_crate_key.hpp"
#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/use/item_speed_up.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// Null for a null entry as well as for an item of another kind, so callers can pass a lookup's
// result straight in. The pointer is borrowed from the shared_ptr and must not outlive it.
template <typename Kind>
const Kind* As(const std::shared_ptr<Item>& item) {
    return dynamic_cast<const Kind*>(item.get());
}

bool IsBookOfWarPack(const std::shared_ptr<Item>& item) {
    return As<ItemBookOfWarPack>(item) != nullptr;
}

// Shortest first; equal lengths keep their order.
void SortByQuantity(ItemsHandler::ItemList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->Quantity() < b->Quantity(); });
}

// Greedy, from the dearest pack down; the total saturates instead of wrapping.
std::int64_t BuyGreedily(ItemsHandler::ItemList items, std::int64_t gold) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->GoldCost > b->GoldCost; });
    std::int64_t total = 0;
    for (const auto& item : items) {
        // Skipping packs without a positive price also keeps the division below from dividing by
        // zero.
        if (item->GoldCost <= 0 || gold <= 0) continue;
        const std::int64_t bought = gold / item->GoldCost;
        // The remainder is now smaller than this pack's price, so a later pack of equal price gets
        // nothing: among equals the first in the list takes the gold.
        gold %= item->GoldCost;
        std::int64_t part = 0;
        if (__builtin_mul_overflow(bought, static_cast<std::int64_t>(item->Quantity()), &part) ||
            __builtin_add_overflow(total, part, &total)) {
            return std::numeric_limits<std::int64_t>::max();
        }
    }
    return total;
}

}  // namespace

// Builds the item that the list queries hand out. The fields are written on a copy, so the shared
// catalogue entry keeps its own values. Null comes back for a null entry or when CopyKind gives
// nothing, which is why callers test the result before adding it.
std::shared_ptr<Item> ItemsHandler::Listed(const std::shared_ptr<Item>& entry, std::int32_t amount,
                                           std::int32_t goldCost, bluegray::ItemKind kind) {
    std::shared_ptr<Item> copy = entry ? entry->CopyKind() : nullptr;
    if (!copy) return nullptr;
    copy->Amount = amount;
    copy->GoldCost = goldCost;
    copy->ItemKind = kind;
    return copy;
}

// Walks the catalogue, so the result has the catalogue's order. An item needs an owned record or a
// price to be considered, and keep is asked only after that test.
template <typename Keep>
ItemsHandler::ItemList ItemsHandler::MyAndStoreItems(Keep&& keep) const {
    ItemList list;
    for (const auto& [id, entry] : *allItemsDict_) {
        const std::int32_t* owned = playerOwnedItemsDict.Find(id);
        const std::int32_t* price = storeItemsDict.Find(id);
        if ((owned == nullptr && price == nullptr) || !keep(entry)) continue;
        const std::int32_t count = owned == nullptr ? 0 : *owned;
        // An owned record of 0 does not list an item by itself, but a price does. With count 0 and
        // price 50 the item is listed with Amount 0 and GoldCost 50.
        if (count < 1 && price == nullptr) continue;
        if (auto copy =
                Listed(entry, count, price == nullptr ? 0 : *price,
                       owned != nullptr ? bluegray::ItemKind::MyItem : bluegray::ItemKind::StoreItem)) {
            list.push_back(std::move(copy));
        }
    }
    return list;
}

// Returns a copy of the first match in the order of playerOwnedItemsDict; no better match is
// looked for. If a copy cannot be made, the search goes on with the next item.
template <typename Kind, typename Keep>
std::shared_ptr<Item> ItemsHandler::FirstOwned(Keep&& keep, Carry gold) const {
    for (const auto& [id, count] : playerOwnedItemsDict) {
        const std::shared_ptr<Item>& entry = allItemsDict_->Find(id);
        const Kind* kind = As<Kind>(entry);
        if (kind == nullptr || count < 1 || !keep(*kind)) continue;
        // Amount holds the count in both cases; Carry::Count writes it into GoldCost too, while
        // otherwise GoldCost is 0.
        if (auto copy = Listed(entry, count, gold == Carry::Count ? count : 0, bluegray::ItemKind::MyItem))
            return copy;
    }
    return nullptr;
}

// The store's counterpart of FirstOwned, in the order of storeItemsDict. With pricedOnly, entries
// priced below 1 are passed over; without it, a price of 0 still matches. The kind is the caller's
// choice and is not derived from what the player owns.
template <typename Kind, typename Keep>
std::shared_ptr<Item> ItemsHandler::FirstSold(Keep&& keep, bool pricedOnly, bool amountIsPrice,
                                              bluegray::ItemKind kind) const {
    for (const auto& [id, price] : storeItemsDict) {
        const std::shared_ptr<Item>& entry = allItemsDict_->Find(id);
        const Kind* typed = As<Kind>(entry);
        if (typed == nullptr || (pricedOnly && price < 1) || !keep(*typed)) continue;
        // For a price of 50 and 3 owned, amountIsPrice gives Amount 50 and GoldCost 50; without it
        // Amount is 3 and GoldCost 50. Callers must know which form they asked for before showing
        // Amount as a count.
        if (auto copy = Listed(entry, amountIsPrice ? price : GetItemsNoOwned(id), price, kind)) return copy;
    }
    return nullptr;
}

namespace {
// A generic lambda, so the same filter fits whichever Kind the two searches are instantiated with.
constexpr auto kAny = [](const auto&) { return true; };
}  // namespace

// Hands out the catalogue's own entry, not a copy: a caller that writes to it changes what later
// queries see.
std::shared_ptr<Item> ItemsHandler::GetFirstItemConfig(bluegray::ItemCategory category,
                                                       ItemRarity rarity) const {
    for (const auto& [id, entry] : *allItemsDict_) {
        if (entry->ItemCategory() == category && entry->Rarity() == rarity) return entry;
    }
    return nullptr;
}

// A missing record and a count of 0 both give null. Unlike Listed, this sets Amount alone on the
// clone and leaves GoldCost and ItemKind as CloneItem made them.
std::shared_ptr<Item> ItemsHandler::GetPlayerItem(std::string_view id) const {
    if (id.empty()) return nullptr;
    const std::int32_t key = ConvertJson::ToInt32(id);
    const std::int32_t* count = playerOwnedItemsDict.Find(key);
    if (count == nullptr || *count == 0) return nullptr;
    std::shared_ptr<Item> copy = CloneItem(allItemsDict_->Find(key));
    if (copy) copy->Amount = *count;
    return copy;
}

std::shared_ptr<Item> ItemsHandler::GetStoreItem(std::string_view id, bool /*showEmpty*/) const {
    if (id.empty()) return nullptr;
    const std::int32_t key = ConvertJson::ToInt32(id);
    const std::int32_t* price = storeItemsDict.Find(key);
    if (price == nullptr || *price <= 0) return nullptr;
    std::shared_ptr<Item> copy = CloneItem(allItemsDict_->Find(key));
    // The store price travels in Amount here, not in GoldCost, so the result must not be read as a
    // number of items owned.
    if (copy) copy->Amount = *price;
    return copy;
}

std::int32_t ItemsHandler::GetItemsNoOwned(std::string_view id) const {
    if (id.empty()) return 0;
    return GetItemsNoOwned(ConvertJson::ToInt32(id));
}

// The callback cannot stop the walk, so a match is noted in found and the remaining items are
// still visited. The count is not looked at.
bool ItemsHandler::HasTemporaryBooster(std::string_view boosterName) const {
    bool found = false;
    EachOwned([&](const std::shared_ptr<Item>& entry, std::int32_t) {
        if (const auto* boost = As<ItemBoost>(entry); boost != nullptr && boost->BoostName() == boosterName)
            found = true;
    });
    return found;
}

bool ItemsHandler::AreBeginnerTeleportsAvailable() const {
    for (const auto& [id, entry] : *allItemsDict_) {
        const auto* teleport = As<ItemTeleport>(entry);
        // The type is tested before the owned count and IsAvailable, so those two are asked only
        // for beginner teleports. One that passes all three is enough.
        if (teleport != nullptr && teleport->TeleportType() == ItemTeleport::Type::Beginner &&
            GetItemsNoOwned(id) >= 1 && teleport->IsAvailable()) {
            return true;
        }
    }
    return false;
}

ItemsHandler::ItemList ItemsHandler::GetAllianceStoreItems() const {
    ItemList list;
    for (const auto& [id, price] : allianceStoreItemsDict) {
        // The price comes from the alliance store's own table, and Amount is a fixed 0: a caller
        // that needs the owned count has to ask for it separately.
        if (auto copy = Listed(allItemsDict_->Find(id), 0, price, bluegray::ItemKind::NotSet))
            list.push_back(std::move(copy));
    }
    return list;
}

ItemsHandler::ItemList ItemsHandler::GetStoreItems(bluegray::ItemCategory category) const {
    ItemList list;
    EachSold([&](const std::shared_ptr<Item>& entry, std::int32_t price) {
        // Of the three GetStoreItems overloads only this one leaves out HiddenStoreItems; the two
        // that take a server category list hidden items as well.
        if (entry->ItemCategory() != category || HiddenStoreItems.Contains(entry->Id())) return;
        if (auto copy =
                Listed(entry, GetItemsNoOwned(entry->IntegerId()), price, bluegray::ItemKind::StoreItem)) {
            list.push_back(std::move(copy));
        }
    });
    return list;
}

ItemsHandler::ItemList ItemsHandler::GetStoreItems(std::string_view serverCategory, ItemRarity rarity) const {
    ItemList list;
    // Both the category and the rarity must match. Amount is the owned count, so an item the
    // player has none of is still listed, with its price in GoldCost.
    EachSold([&](const std::shared_ptr<Item>& entry, std::int32_t price) {
        if (entry->ServerCategory() != serverCategory || entry->Rarity() != rarity) return;
        if (auto copy =
                Listed(entry, GetItemsNoOwned(entry->IntegerId()), price, bluegray::ItemKind::StoreItem)) {
            list.push_back(std::move(copy));
        }
    });
    return list;
}

// The same listing without the rarity test; the gold conversion by server category draws its packs
// from here.
ItemsHandler::ItemList ItemsHandler::GetStoreItems(std::string_view serverCategory) const {
    ItemList list;
    EachSold([&](const std::shared_ptr<Item>& entry, std::int32_t price) {
        if (entry->ServerCategory() != serverCategory) return;
        if (auto copy =
                Listed(entry, GetItemsNoOwned(entry->IntegerId()), price, bluegray::ItemKind::StoreItem)) {
            list.push_back(std::move(copy));
        }
    });
    return list;
}

ItemsHandler::ItemList ItemsHandler::GetMyItems(bluegray::ItemCategory category) const {
    ItemList list;
    EachOwned([&](const std::shared_ptr<Item>& entry, std::int32_t count) {
        // Books of war packs are left out even when owned, as in the other GetMyItems overloads.
        if (count < 1 || entry->ItemCategory() != category || IsBookOfWarPack(entry)) return;
        if (auto copy = Listed(entry, count, 0, bluegray::ItemKind::MyItem)) list.push_back(std::move(copy));
    });
    return list;
}

ItemsHandler::ItemList ItemsHandler::GetMyItems(bluegray::ItemCategory category, ItemRarity rarity) const {
    ItemList list;
    EachOwned([&](const std::shared_ptr<Item>& entry, std::int32_t count) {
        if (count < 1 || entry->ItemCategory() != category || entry->Rarity() != rarity ||
            IsBookOfWarPack(entry))
            return;
        if (auto copy = Listed(entry, count, 0, bluegray::ItemKind::MyItem)) list.push_back(std::move(copy));
    });
    return list;
}

ItemsHandler::ItemList ItemsHandler::GetMyItems(std::string_view serverCategory, bool includeEmpties) const {
    ItemList list;
    // Has no count test of its own, unlike the lambdas of the other two overloads: a count of 0
    // passed in gives an item with Amount 0.
    const auto add = [&](const std::shared_ptr<Item>& entry, std::int32_t count) {
        if (entry->ServerCategory() != serverCategory || IsBookOfWarPack(entry)) return;
        if (auto copy = Listed(entry, count, 0, bluegray::ItemKind::MyItem)) list.push_back(std::move(copy));
    };
    if (includeEmpties) {
        // Walking the catalogue instead of the owned records brings in items the player never had;
        // GetCastleSkinItems relies on this to find permanent and active skins with no owned
        // count.
        for (const auto& [id, entry] : *allItemsDict_) add(entry, GetItemsNoOwned(id));
    } else {
        EachOwned(add);
    }
    return list;
}

ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItems(bluegray::ItemCategory category) const {
    return MyAndStoreItems([category](const std::shared_ptr<Item>& entry) {
        // March speed-ups share the Speedup category but are kept out here;
        // GetMyAndStoreItemsMarchSpeedUp lists them.
        return entry->ItemCategory() == category && As<ItemMarchSpeedUp>(entry) == nullptr &&
               !IsBookOfWarPack(entry);
    });
}

// Cannot use MyAndStoreItems, because that helper drops an item that is neither owned nor sold,
// while here such an item may still be listed through an active store pack.
ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItems(std::string_view serverCategory) const {
    const auto& inPacks = BoosterCatalogue::BoostsInActiveStorePacks();
    ItemList list;
    for (const auto& [id, entry] : *allItemsDict_) {
        const std::int32_t* owned = playerOwnedItemsDict.Find(id);
        const std::int32_t* price = storeItemsDict.Find(id);
        // The pack set is keyed by the id's text. It is consulted last, so the string is built
        // only for items with neither an owned record nor a price.
        const bool inPack = owned == nullptr && price == nullptr && inPacks.contains(std::to_string(id));
        if ((owned == nullptr && price == nullptr && !inPack) || IsBookOfWarPack(entry) ||
            entry->ServerCategory() != serverCategory) {
            continue;
        }
        const std::int32_t count = owned == nullptr ? 0 : *owned;
        // Drops an item whose owned record is down to 0 and which the store does not sell. Such an
        // item is not looked up in the packs either, since its record exists.
        if (count <= 0 && price == nullptr && !inPack) continue;
        // Since inPack implies no record and no price, a PromoPackItem always has Amount 0 and
        // GoldCost 0; its price must not be shown as free.
        const bluegray::ItemKind kind = inPack             ? bluegray::ItemKind::PromoPackItem
                                        : owned != nullptr ? bluegray::ItemKind::MyItem
                                                           : bluegray::ItemKind::StoreItem;
        if (auto copy = Listed(entry, count, price == nullptr ? 0 : *price, kind))
            list.push_back(std::move(copy));
    }
    return list;
}

ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItemsSpeedUp(ItemSpeedUpType type) const {
    return MyAndStoreItems([type](const std::shared_ptr<Item>& entry) {
        const auto* speedUp = As<ItemSpeedUp>(entry);
        // The category is checked besides the kind, so a speed-up filed under another category is
        // not offered.
        return entry->ItemCategory() == bluegray::ItemCategory::Speedup && speedUp != nullptr &&
               speedUp->SpeedUpType() == type;
    });
}

ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItemsMarchSpeedUp() const {
    return MyAndStoreItems([](const std::shared_ptr<Item>& entry) {
        return entry->ItemCategory() == bluegray::ItemCategory::Speedup &&
               As<ItemMarchSpeedUp>(entry) != nullptr;
    });
}

ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItemsRefreshQuests(ItemRefreshQuestsType type) const {
    return MyAndStoreItems([type](const std::shared_ptr<Item>& entry) {
        const auto* refresh = As<ItemRefreshQuests>(entry);
        // TypedData may be null, so it is tested before QuestType is read; the order of these
        // conditions matters.
        return entry->ItemCategory() == bluegray::ItemCategory::Special && refresh != nullptr &&
               refresh->TypedData() != nullptr && refresh->TypedData()->QuestType == type;
    });
}

// Chooses speed-ups by the dynamic type of the timer. A null timer, or one that matches none of
// the casts, gives an empty list.
ItemsHandler::ItemList ItemsHandler::GetSpeedUpByTimerPressedItems(
    const std::shared_ptr<QueueTimer>& timer) const {
    QueueTimer* t = timer.get();
    if (t == nullptr) return {};
    const auto typed = [this](ItemSpeedUpType type) {
        ItemList list = GetMyAndStoreItemsSpeedUp(type);
        SortByQuantity(list);
        return list;
    };
    // Puts the timer's own speed-ups before the general ones. Each part is sorted by itself, so
    // the whole is not: own quantities 5 and 60 with general ones 1 and 15 give 5, 60, 1, 15.
    const auto withGeneral = [&](ItemSpeedUpType type) {
        ItemList list = typed(type);
        ItemList general = typed(ItemSpeedUpType::Normal);
        list.insert(list.end(), general.begin(), general.end());
        return list;
    };
    // The first cast that succeeds decides, so a new timer type derived from one tested here has
    // to be tested before its base.
    if (dynamic_cast<UpgradeBuildingTimer*>(t)) return withGeneral(ItemSpeedUpType::Upgrade);
    if (dynamic_cast<ResearchTimer*>(t)) return withGeneral(ItemSpeedUpType::Research);
    if (dynamic_cast<TrainTroopsTimer*>(t)) return withGeneral(ItemSpeedUpType::Train);
    if (dynamic_cast<HealTroopsTimer*>(t)) return withGeneral(ItemSpeedUpType::HealTroops);
    // These timers have no speed-up type of their own here and take the general ones alone.
    if (dynamic_cast<UpgradeHeroEquipmentTimer*>(t) || dynamic_cast<DailyQuestTimer*>(t) ||
        dynamic_cast<AllianceQuestTimer*>(t) || dynamic_cast<VipQuestTimer*>(t)) {
        return typed(ItemSpeedUpType::Normal);
    }
    // A march takes march speed-ups alone; the general ones are not added.
    if (dynamic_cast<MarchTimer*>(t)) {
        ItemList list = GetMyAndStoreItemsMarchSpeedUp();
        SortByQuantity(list);
        return list;
    }
    return {};
}

// Starts from the category listing, so hidden store items do not count towards the total, and then
// keeps the packs of the wanted resource.
std::int64_t ItemsHandler::GetResourceItemsForGold(std::uint8_t resourceType, std::int64_t gold) const {
    ItemList packs;
    for (auto& item : GetStoreItems(bluegray::ItemCategory::Resource)) {
        const auto* resource = dynamic_cast<const ItemResource*>(item.get());
        if (resource != nullptr && resource->TypedData() != nullptr &&
            resource->TypedData()->Type == resourceType) {
            // The items can be moved out because the list is a temporary that lives until the loop
            // ends.
            packs.push_back(std::move(item));
        }
    }
    return BuyGreedily(std::move(packs), gold);
}

std::int64_t ItemsHandler::GetResourceItemsForGold(std::string_view serverCategory, std::int64_t gold) const {
    // Does not filter by resource type: the quantities of whatever the server category sells are
    // added together, so the category should hold one resource for the sum to mean anything.
    return BuyGreedily(GetStoreItems(serverCategory), gold);
}

// Having no tokens is reported as nullopt, so a returned list is never empty;
// GetPlayerTokensByType keeps the same rule.
std::optional<ItemsHandler::ItemList> ItemsHandler::GetItemTokens() const {
    ItemList list = GetMyItemsOfType<ItemToken>();
    if (list.empty()) return std::nullopt;
    return list;
}

std::optional<ItemsHandler::ItemList> ItemsHandler::GetPlayerTokensByType(bluegray::TokenType type) const {
    ItemList list;
    for (auto& token : GetMyItemsOfType<ItemToken>()) {
        // The static_cast relies on GetMyItemsOfType<ItemToken> yielding tokens alone. The data is
        // read before the token is moved into the list.
        const auto* data = static_cast<const ItemToken&>(*token).TypedData();
        if (data != nullptr && data->TokenType == type) list.push_back(std::move(token));
    }
    if (list.empty()) return std::nullopt;
    return list;
}

std::shared_ptr<Item> ItemsHandler::GetPlayerTokenByType(bluegray::TokenType type) const {
    return FirstOwned<ItemToken>(
        [type](const ItemToken& token) {
            return token.TypedData() != nullptr && token.TypedData()->TokenType == type;
        },
        Carry::Count);
}

// Looks the id up once and remembers the answer, a null one included: an id that was not found
// stays null for as long as its memo entry exists. The result is the shared catalogue entry, not a
// copy.
std::shared_ptr<Item> ItemsHandler::GetTokenDefinition(std::int32_t id) {
    const auto [at, added] = TokenDefinition.try_emplace(id, nullptr);
    if (added) at->second = allItemsDict_->Find(id);
    return at->second;
}

// Works like GetTokenDefinition but with a memo of its own. The owned count is not filled in here;
// GetPlayerTokenByType returns a copy that carries it.
std::shared_ptr<Item> ItemsHandler::GetPlayerToken(std::int32_t id) {
    const auto [at, added] = PlayerTokens.try_emplace(id, nullptr);
    if (added) at->second = allItemsDict_->Find(id);
    return at->second;
}

namespace {

// The order of types outranks the order of the list: for owned Advanced, Beginner and the order
// Beginner, Advanced, the Beginner one is returned. The static_cast requires a list holding
// nothing but teleports, which the callers get from GetMyItemsOfType<ItemTeleport>.
std::shared_ptr<Item> FirstTeleport(const ItemsHandler::ItemList& owned,
                                    std::initializer_list<ItemTeleport::Type> order) {
    for (const ItemTeleport::Type wanted : order) {
        for (const auto& item : owned) {
            const auto& teleport = static_cast<const ItemTeleport&>(*item);
            if (teleport.TeleportType() == wanted) return teleport.CopyKind();
        }
    }
    return nullptr;
}

}  // namespace

// Spends a beginner teleport before an advanced one; a super teleport is never offered as a
// substitute.
std::shared_ptr<Item> ItemsHandler::GetTeleportItem() const {
    return FirstTeleport(GetMyItemsOfType<ItemTeleport>(),
                         {ItemTeleport::Type::Beginner, ItemTeleport::Type::Advanced});
}

std::shared_ptr<Item> ItemsHandler::GetAvATeleportItem() const {
    return FirstTeleport(GetMyItemsOfType<ItemTeleport>(), {ItemTeleport::Type::Advanced});
}

std::shared_ptr<Item> ItemsHandler::GetSuperTeleportItem() const {
    return FirstTeleport(GetMyItemsOfType<ItemTeleport>(), {ItemTeleport::Type::Super});
}

// Comes from the store although it is marked MyItem, and Amount is the price, so neither field
// shows that the player owns one.
std::shared_ptr<Item> ItemsHandler::GetTeleportItemDefinition() const {
    return FirstSold<ItemTeleport>(kAny, true, true, bluegray::ItemKind::MyItem);
}

std::shared_ptr<Item> ItemsHandler::GetRefreshQuestsItem(ItemRefreshQuestsType type) const {
    return FirstOwned<ItemRefreshQuests>(
        [type](const ItemRefreshQuests& item) {
            return item.TypedData() != nullptr && item.TypedData()->QuestType == type;
        },
        Carry::Nothing);
}

// Also accepts an entry priced at 0, and Amount is the owned count, unlike the lookups that pass
// true, true.
std::shared_ptr<Item> ItemsHandler::GetRefreshQuestsStoreItem(ItemRefreshQuestsType type) const {
    return FirstSold<ItemRefreshQuests>(
        [type](const ItemRefreshQuests& item) {
            return item.TypedData() != nullptr && item.TypedData()->QuestType == type;
        },
        false, false, bluegray::ItemKind::StoreItem);
}

std::shared_ptr<Item> ItemsHandler::GetMarchRecallItem() const {
    return FirstOwned<ItemMarchRecall>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetMarchRecallStoreItem() const {
    return FirstSold<ItemMarchRecall>(kAny, false, false, bluegray::ItemKind::StoreItem);
}

std::shared_ptr<Item> ItemsHandler::GetChangeNameStoreItem() const {
    return FirstSold<ItemChangeName>(kAny, false, false, bluegray::ItemKind::StoreItem);
}

std::shared_ptr<Item> ItemsHandler::GetPlayerChangeNameItem() const {
    return FirstOwned<ItemChangeName>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetEquipHeroPresetItem() const {
    return FirstOwned<ItemEquipHeroPreset>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetResetHeroPresetItem() const {
    return FirstOwned<ItemResetHeroPreset>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetStoreEquipHeroPresetItem() const {
    return FirstSold<ItemEquipHeroPreset>(kAny, true, true, bluegray::ItemKind::MyItem);
}

std::shared_ptr<Item> ItemsHandler::GetStoreItemResetHeroPreset() const {
    return FirstSold<ItemResetHeroPreset>(kAny, true, true, bluegray::ItemKind::MyItem);
}

// Unlike the neighbouring preset lookups, this one carries the owned count in GoldCost as well.
std::shared_ptr<Item> ItemsHandler::GetResetMarchPresetItem() const {
    return FirstOwned<ItemResetMarchPreset>(kAny, Carry::Count);
}

std::shared_ptr<Item> ItemsHandler::GetItemBookmark() const {
    return FirstOwned<ItemBookmark>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetCommanderResetSkillsItem() const {
    return FirstOwned<ItemCommanderResetSkills>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetVanityChatBubbles() const {
    return FirstOwned<ItemChatBubble>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetStoreResetHeroSkillsItem() const {
    return FirstSold<ItemResetHeroSkills>(kAny, true, true, bluegray::ItemKind::MyItem);
}

std::shared_ptr<Item> ItemsHandler::GetPlayerResetHeroSkillsItem() const {
    return FirstOwned<ItemResetHeroSkills>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetStoreItemLootCrateKey(ItemLootCrateKeyType keyType) const {
    std::shared_ptr<Item> key = FirstSold<ItemLootCrateKey>(
        [keyType](const ItemLootCrateKey& item) {
            return item.TypedData() != nullptr && item.TypedData()->KeyType == keyType;
        },
        true, true, bluegray::ItemKind::MyItem);
    if (key) key->GoldCost = 0;  // this lookup carries the price in Amount only
    return key;
}

std::shared_ptr<Item> ItemsHandler::GetItemLiberationPass() const {
    return FirstOwned<ItemLiberationPass>(kAny, Carry::Nothing);
}

std::shared_ptr<Item> ItemsHandler::GetItemInstantLiberationPass() const {
    return FirstOwned<ItemInstantLiberationPass>(kAny, Carry::Nothing);
}

// Amount and GoldCost both hold the price here, though the kind is StoreItem; the other StoreItem
// lookups, apart from the liberation pass pack below, put the owned count in Amount.
std::shared_ptr<Item> ItemsHandler::GetStoreItemsInstantLiberationPassPack() const {
    return FirstSold<ItemInstantLiberationPassPack>(kAny, true, true, bluegray::ItemKind::StoreItem);
}

std::shared_ptr<Item> ItemsHandler::GetStoreItemsItemsLiberationPassPack() const {
    return FirstSold<ItemLiberationPassPack>(kAny, true, true, bluegray::ItemKind::StoreItem);
}

// Lists the skins of the active game that the player owns, wears or may have permanently. The id
// table only filters: the result keeps the order in which GetMyItems returns the items, not the
// table's.
ItemsHandler::ItemList ItemsHandler::GetCastleSkinItems() const {
    static constexpr std::array<std::string_view, 6> kThisProduct{"612", "613", "614", "701", "761", "762"};
    static constexpr std::array<std::string_view, 9> kEmberfall{"618", "619", "620",  "701", "731",
                                                                "764", "763", "2060", "2061"};
    using ZOLT::GameSwitcher::Game;
    // Views are enough, since the tables they point into are static.
    std::vector<std::string_view> ids;
    switch (ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGame) {
        case Game::Ironhollow:
            ids.assign(kThisProduct.begin(), kThisProduct.end());
            break;
        case Game::Emberfall:
            ids.assign(kEmberfall.begin(), kEmberfall.end());
            break;
        // A game without a table has no castle skins to list.
        default:
            return {};
    }
    const auto& active = bluegray::Game::Instance().ActiveSkin;
    const std::string activeId = active ? active->SkinItemId : std::string();
    ItemList list;
    // Asks for empties too, because the worn skin and permanent ones are kept below even with
    // Amount 0.
    for (auto& skin : GetMyItems("castleSkin", true)) {
        if (std::find(ids.begin(), ids.end(), skin->Id()) == ids.end()) continue;
        const auto* castleSkin = dynamic_cast<const ItemCastleSkin*>(skin.get());
        const bool permanent = castleSkin != nullptr && castleSkin->TypedData() != nullptr &&
                               castleSkin->TypedData()->IsPermanent;
        // The move comes last, after the id and the typed data have been read through skin.
        if (skin->Amount >= 1 || skin->Id() == activeId || permanent) list.push_back(std::move(skin));
    }
    return list;
}

void ItemsHandler::RemoveBeginnerTeleports() {
    for (const auto& [id, entry] : *allItemsDict_) {
        const auto* teleport = As<ItemTeleport>(entry);
        if (teleport != nullptr && teleport->TeleportType() == ItemTeleport::Type::Beginner) {
            // Erases from the owned records while the loop walks the catalogue, so the iteration
            // is not disturbed. No event is raised here; views that show the item have to be
            // refreshed by the caller.
            playerOwnedItemsDict.Erase(id);
            return;
        }
    }
}

}  // namespace bluegray
