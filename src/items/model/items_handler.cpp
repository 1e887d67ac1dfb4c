#include "items/model/items_handler.hpp"

#include <optional>
#include <stdexcept>

#include "model/config/convert_json.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

void Report(std::string_view what, const std::exception& error) {
    log::Error("[items] {} could not be read: {}", what, error.what());
    CrashReporter::Instance().RecordException("ItemsHandler " + std::string(what) + ": " + error.what());
}

}  // namespace

ItemsHandler& ItemsHandler::Instance() {
    static ItemsHandler instance;
    return instance;
}

ItemsHandler::ItemsHandler() : allItemsDict_(std::make_shared<ItemCatalogue>()) {}

std::vector<std::string> ItemsHandler::LoadDataFromConfig(const ConfigDocument& config) {
    std::vector<std::string> failed;
    // Each key on its own: a failure is reported and leaves its table as it was. A table whose
    // value is null counts as absent. What a key's reading keeps counts as its table's part of the
    // items' heap share; the decoded tree of the table is freed inside it.
    const auto row = [&failed](std::string_view key, auto&& read) {
        HeapShares::Part(key, [&] {
            try {
                read();
            } catch (const std::exception& error) {
                Report("\"" + std::string(key) + "\"", error);
                failed.emplace_back(key);
            }
        });
    };
    row("gameItems", [&] {
        if (!config.Has("gameItems")) return;
        if (config.Kind("gameItems") != boost::json::kind::object)
            throw std::invalid_argument("\"gameItems\" is not an object");
        // The catalogue is the document's largest table: read an item at a time.
        ItemDetails([&config](const ItemMember& member) { config.ForEachMember("gameItems", member); });
    });
    row("storeItems", [&] {
        const JsonNode node = config.Table("storeItems");
        if (!node.is_null()) StoreItems(node);
    });
    row("hiddenStoreItems", [&] {
        const JsonNode node = config.Table("hiddenStoreItems");
        if (node.is_null()) return;
        if (!node.is_array()) throw std::invalid_argument("\"hiddenStoreItems\" is not an array");
        ItemIdTexts hidden;
        for (const JsonNode& element : node.get_array()) hidden.push_back(ConvertJson::ToString(element));
        hidden.ShrinkToFit();
        HiddenStoreItems = std::move(hidden);
    });
    row("allianceStoreItems", [&] {
        const JsonNode node = config.Table("allianceStoreItems");
        if (!node.is_null()) AllianceStoreItems(node);
    });
    row("vipShop", [&] {
        const JsonNode node = config.Table("vipShop");
        if (!node.is_null()) VipShopItems(node);
    });
    row("vipShopByList", [&] {
        if (!config.Has("vipShopByList")) return;
        // Each list decoded alone and read into its offers; a table that is not an object has none.
        std::vector<VipShopOfferLists::value_type> lists;
        std::optional<std::size_t> defaults;  // the last "default" list given (not null)
        config.ForEachMember("vipShopByList", [&](std::string_view name, const JsonNode& offers) {
            if (name == "default") defaults = offers.is_null() ? std::nullopt : std::optional(lists.size());
            std::vector<VipShopDetails> list;
            PopulateListFromJSON(list, offers);
            lists.emplace_back(std::string(name), std::move(list));
        });
        if (defaults) _vipShopItemsList = lists[*defaults].second;
        VipShopEventItemLists = VipShopOfferLists::FromEntries(std::move(lists));
    });
    return failed;
}

std::vector<std::string> ItemsHandler::ItemDetails(const JsonNode& gameItems) {
    return ItemDetails([&gameItems](const ItemMember& member) {
        if (const JsonObject* members = gameItems.if_object()) {
            for (const auto& [key, value] : *members) member(key, value);
        }
    });
}

std::vector<std::string> ItemsHandler::ItemDetails(const std::function<void(const ItemMember&)>& members) {
    std::vector<std::string> skipped;
    auto next = std::make_shared<ItemCatalogue>();
    // Chests resolve their contents among the items built so far. A content shares its catalogue
    // entry: it is read for its id, icon and title alone (its count is the pack's), and a copy of
    // each would keep more than the entry's text.
    const ItemLookup lookup = [&next](std::string_view id) -> std::shared_ptr<Item> {
        if (id.empty()) {
            log::Error("[items] Item ID is missing {{{}}}.", id);
            return nullptr;
        }
        return next->Find(ConvertJson::ToInt32(id));
    };
    members([&](std::string_view key, const JsonNode& value) {
        try {
            std::shared_ptr<Item> item = GetInitItem(value, lookup);
            if (!item) return;
            item->SetId(std::string(key));
            const std::int32_t id = item->IntegerId();
            next->Insert(id, std::move(item));
        } catch (const std::exception& error) {
            // One bad member costs only itself: the rest of the catalogue still loads.
            Report("item \"" + std::string(key) + "\"", error);
            skipped.emplace_back(key);
        }
    });
    next->ShrinkToFit();
    allItemsDict_ = std::move(next);
    return skipped;
}

std::shared_ptr<Item> ItemsHandler::GetInitItem(const JsonNode& itemObject) const {
    const ItemLookup lookup = [this](std::string_view id) { return GetItem(id); };
    return GetInitItem(itemObject, lookup);
}

std::shared_ptr<Item> ItemsHandler::CloneItem(const std::shared_ptr<Item>& item) const {
    return item ? item->CopyKind() : nullptr;
}

void ItemsHandler::SetItemConvertable(std::int32_t itemId, std::int32_t convertId) {
    const std::shared_ptr<Item>& item = allItemsDict_->Find(itemId);
    if (!item) return;
    item->ConvertItemID() = static_cast<std::uint32_t>(convertId);
    ItemOrigins& sources = item->HowToObtain();
    if (convertId >= 1 &&
        std::find(sources.begin(), sources.end(), ItemOrigin::ConvertItem) == sources.end()) {
        sources.push_back(ItemOrigin::ConvertItem);
    }
}

std::string ItemsHandler::GetLocalizedTextForItemRarity(ItemRarity rarity) {
    return texts::Term("ItemRarityText" + ItemRarityName(rarity));
}

std::shared_ptr<Item> ItemsHandler::CopyWithCount(const ItemCatalogue& catalogue, std::int32_t id) const {
    std::shared_ptr<Item> copy = CloneItem(catalogue.Find(id));
    if (!copy) return nullptr;
    copy->Amount = playerOwnedItemsDict.Get(id, 0);
    return copy;
}

std::shared_ptr<Item> ItemsHandler::GetItem(std::int32_t id) const {
    return CopyWithCount(*allItemsDict_, id);
}

std::shared_ptr<Item> ItemsHandler::GetItem(std::string_view id) const {
    if (id.empty()) {
        log::Error("[items] Item ID is missing {{{}}}.", id);
        return nullptr;
    }
    return GetItem(ConvertJson::ToInt32(id));
}

}  // namespace bluegray
