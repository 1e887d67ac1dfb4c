/*
 * Implements the base behaviour of an item: its shared data, default texts, temporary status and
 * the origins read from JSON. The shop offer and the timer, which few items need, sit in a side
 * table keyed by the item's address, which keeps the item small. The setters create that row and
 * raise hasListing_; the getters consult the table only when the flag is set, and the destructor
 * removes the row.
 */
#include "model/items/item.hpp"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "model/items/item_json.hpp"
#include "model/items/temporary_items.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

// The catalogue holds an item per id: past 40 bytes it would take the next heap block.
static_assert(sizeof(Item) <= 40, "an item outgrows its heap block");

namespace {

// What a copy that has one holds apart (see item.hpp).
struct ItemListing {
    VipShopDetails offer;
    std::shared_ptr<QueueTimer> timer;
};

// The listings by copy; a listing's address holds until its copy goes. Never destroyed: items may
// outlive any static destructor order.
struct ItemListings {
    std::mutex mutex;
    std::unordered_map<const Item*, ItemListing> byItem;
};

ItemListings& ItemListingTable() {
    static ItemListings* listings = new ItemListings();
    return *listings;
}

// The listing of `item`, made empty when it has none yet.
ItemListing& ItemListingOf(const Item* item) {
    // The lock covers finding or inserting the row, not later use of the returned reference. That
    // reference stays valid when other items are added, since unordered_map does not move its
    // elements on a rehash.
    ItemListings& listings = ItemListingTable();
    const std::lock_guard lock(listings.mutex);
    return listings.byItem[item];
}

}  // namespace

Item::Item() : itemData(std::make_shared<BaseItem>()) {}

// A null argument is replaced by a fresh BaseItem, so itemData can be dereferenced after
// construction without a check.
Item::Item(std::shared_ptr<BaseItem> data)
    : itemData(data ? std::move(data) : std::make_shared<BaseItem>()) {}

Item::~Item() {
    if (!hasListing_) return;
    ItemListings& listings = ItemListingTable();
    std::unique_lock lock(listings.mutex);
    // Extracting detaches the row without destroying it. If releasing the timer destroyed another
    // listed item, that destructor would need this same mutex, so the lock must be released before
    // the node goes.
    auto node = listings.byItem.extract(this);
    lock.unlock();
    // The node's timer goes here, outside the lock.
}

// Without a listing this returns a shared empty offer and adds no row. An item that only had its
// timer set has a row, whose offer is still default.
const VipShopDetails& Item::VipShopDetails() const {
    static const bluegray::VipShopDetails none;
    return hasListing_ ? ItemListingOf(this).offer : none;
}

void Item::SetVipShopDetails(const bluegray::VipShopDetails& offer) {
    ItemListingOf(this).offer = offer;
    hasListing_ = true;
}

const std::shared_ptr<QueueTimer>& Item::Timer() const {
    static const std::shared_ptr<QueueTimer> none;
    return hasListing_ ? ItemListingOf(this).timer : none;
}

void Item::SetTimer(std::shared_ptr<QueueTimer> timer) {
    ItemListingOf(this).timer = std::move(timer);
    hasListing_ = true;
}

std::string Item::GetTitle(std::string_view /*languageCode*/) const {
    return "not SET";
}

void Item::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                        const Response& /*response*/) {}

std::string Item::GetTooltipTitle() const {
    if (IsTemporaryItem()) return texts::Term("Temporary") + " " + GetTitle();
    return GetTitle();
}

bool Item::IsTemporaryItem() const {
    return temporary_items::IsListed(TemporaryItemsList(), Id());
}

std::optional<std::string> Item::GetExpirationDate() const {
    return temporary_items::Expiration(TemporaryItemsList(), Id());
}

std::string Item::GetBackground(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Rare:
            return "mini-item-holder-blue";
        case ItemRarity::Epic:
            return "mini-item-holder-purple";
        case ItemRarity::Legendary:
            return "mini-item-holder-orange";
        default:
            return "mini-item-holder-green";
    }
}

// Appends to the origins already present, in array order, and skips unknown names. With obtain
// holding "shop" and "events" and convert 12, it adds IAPShop, Event and then ConvertItem.
void Item::ReadHowToObtainData(const JsonNode& itemObject) {
    ItemOrigins& sources = itemData->howToObtain;
    if (const JsonNode* obtain = item_json::Field(itemObject, "obtain");
        obtain != nullptr && obtain->is_array()) {
        for (const JsonNode& element : obtain->get_array()) {
            const std::string source = ConvertJson::ToString(element);
            if (source == "shop") {
                sources.push_back(ItemOrigin::IAPShop);
            } else if (source == "tavern") {
                sources.push_back(ItemOrigin::Tavern);
            } else if (source == "events") {
                sources.push_back(ItemOrigin::Event);
            } else if (source == "supplies") {
                sources.push_back(ItemOrigin::Supplies);
            } else if (source == "black_market") {
                sources.push_back(ItemOrigin::BlackMarket);
            }
        }
    }
    // Cleared first, so an id from an earlier read cannot survive and add a ConvertItem origin
    // when the field is not filled in.
    itemData->ConvertItemID = 0;
    item_json::ReadUInt(itemObject, "convert", itemData->ConvertItemID);
    if (itemData->ConvertItemID != 0) sources.push_back(ItemOrigin::ConvertItem);
}

}  // namespace bluegray
