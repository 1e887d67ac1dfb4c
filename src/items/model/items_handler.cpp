#include "items/model/items_handler.hpp"

#include <stdexcept>

#include "model/config/convert_json.hpp"
#include "model/items/item_json.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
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

std::vector<std::string> ItemsHandler::LoadDataFromConfig(
    const JsonNode& config, const std::shared_ptr<const JsonNode>& sharedDocument) {
    std::vector<std::string> failed;
    // The price and offer tables are parsed into tables of their own; the offer lists by name are
    // kept as they are, into the shared document only when it is the one being read (otherwise a
    // copy of the node).
    const std::shared_ptr<const JsonNode> shared = sharedDocument.get() == &config ? sharedDocument : nullptr;
    const auto ref = [&shared](const JsonNode& node) { return JsonRef(shared, node); };
    const JsonObject* document = config.if_object();
    const auto get = [document](std::string_view key) -> const JsonNode* {
        if (document == nullptr) return nullptr;
        const JsonNode* value = document->if_contains(key);
        return value == nullptr || value->is_null() ? nullptr : value;
    };
    // Each key on its own: a failure is reported and leaves its table as it was.
    const auto row = [&failed](std::string_view key, auto&& read) {
        try {
            read();
        } catch (const std::exception& error) {
            Report("\"" + std::string(key) + "\"", error);
            failed.emplace_back(key);
        }
    };
    row("gameItems", [&] {
        const JsonNode* node = get("gameItems");
        if (node == nullptr) return;
        if (!node->is_object()) throw std::invalid_argument("\"gameItems\" is not an object");
        ItemDetails(*node);
    });
    row("storeItems", [&] {
        if (const JsonNode* node = get("storeItems")) StoreItems(*node);
    });
    row("hiddenStoreItems", [&] {
        const JsonNode* node = get("hiddenStoreItems");
        if (node == nullptr) return;
        if (!node->is_array()) throw std::invalid_argument("\"hiddenStoreItems\" is not an array");
        std::vector<std::string> hidden;
        for (const JsonNode& element : node->get_array()) hidden.push_back(ConvertJson::ToString(element));
        HiddenStoreItems = std::move(hidden);
    });
    row("allianceStoreItems", [&] {
        if (const JsonNode* node = get("allianceStoreItems")) AllianceStoreItems(*node);
    });
    row("vipShop", [&] {
        if (const JsonNode* node = get("vipShop")) VipShopItems(*node);
    });
    row("vipShopByList", [&] {
        const JsonNode* node = get("vipShopByList");
        if (node == nullptr) return;
        if (const JsonNode* list = item_json::Field(*node, "default")) VipShopItems(*list);
        VipShopEventItemLists = ref(*node);
    });
    return failed;
}

std::vector<std::string> ItemsHandler::ItemDetails(const JsonNode& gameItems) {
    std::vector<std::string> skipped;
    auto next = std::make_shared<ItemCatalogue>();
    // Chests resolve their contents among the items built so far.
    const ItemLookup lookup = [this, &next](std::string_view id) -> std::shared_ptr<Item> {
        if (id.empty()) {
            log::Error("[items] Item ID is missing {{{}}}.", id);
            return nullptr;
        }
        return CopyWithCount(*next, ConvertJson::ToInt32(id));
    };
    if (const JsonObject* members = gameItems.if_object()) {
        for (const auto& [key, value] : *members) {
            try {
                std::shared_ptr<Item> item = GetInitItem(value, lookup);
                if (!item) continue;
                item->SetId(std::string(key));
                const std::int32_t id = item->IntegerId();
                next->Insert(id, std::move(item));
            } catch (const std::exception& error) {
                // One bad member costs only itself: the rest of the catalogue still loads.
                Report("item \"" + std::string(key) + "\"", error);
                skipped.emplace_back(key);
            }
        }
    }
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
    std::vector<ItemOrigin>& sources = item->HowToObtain();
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
