#include "city/model/city_items.hpp"

#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/vanity_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "platform/log/log.hpp"

namespace bluegray::city_items {
namespace {

bool IsBeginnerTeleport(const std::shared_ptr<Item>& item) {
    const auto teleport = std::dynamic_pointer_cast<ItemTeleport>(item);
    return teleport && teleport->TypedData() &&
           teleport->TypedData()->TeleportType == ItemTeleportType::Beginner;
}

}  // namespace

std::int32_t GetItemsNoOwned(std::int32_t itemId) {
    return ItemsHandler::Instance().playerOwnedItemsDict.Get(itemId, 0);
}

bool AreBeginnerTeleportsAvailable() {
    const ItemsHandler& items = ItemsHandler::Instance();
    for (const auto& [id, count] : items.playerOwnedItemsDict) {
        if (count > 0 && IsBeginnerTeleport(items.AllItemsDict().Find(id))) return true;
    }
    return false;
}

void RemoveBeginnerTeleports() {
    ItemsHandler& items = ItemsHandler::Instance();
    std::vector<std::int32_t> beginners;
    for (const auto& entry : items.playerOwnedItemsDict) {
        if (IsBeginnerTeleport(items.AllItemsDict().Find(entry.first))) beginners.push_back(entry.first);
    }
    for (const std::int32_t id : beginners) {
        items.playerOwnedItemsDict.Erase(id);
        log::Info("[city] beginner teleport {} taken out of the inventory", id);
    }
}

std::vector<std::shared_ptr<ItemCastleSkin>> GetCastleSkinItems() {
    const ItemsHandler& items = ItemsHandler::Instance();
    std::vector<std::shared_ptr<ItemCastleSkin>> skins;
    for (const auto& [id, item] : items.AllItemsDict()) {
        if (!std::dynamic_pointer_cast<ItemCastleSkin>(item) || GetItemsNoOwned(id) <= 0) continue;
        if (auto copy = std::dynamic_pointer_cast<ItemCastleSkin>(items.GetItem(id)))
            skins.push_back(std::move(copy));
    }
    return skins;
}

}  // namespace bluegray::city_items
