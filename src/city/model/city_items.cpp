/*
 * Answers by walking the catalogue and the owned counts behind ItemCataloguePort, and keeps no
 * state of its own. Owned items are pairs of id and count, and the id leads to the catalogue entry
 * that tells the item's kind. RemoveBeginnerTeleports changes the inventory, while the other
 * functions read it.
 */
#include "city/model/city_items.hpp"

#include "foundation/engine/ports.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "platform/log/log.hpp"

namespace bluegray::city_items {
namespace {

bool IsBeginnerTeleport(const std::shared_ptr<Item>& item) {
    const BaseItemTeleport* teleport = DefinitionOf<BaseItemTeleport>(item.get());
    return teleport != nullptr && teleport->TeleportType == ItemTeleportType::Beginner;
}

}  // namespace

std::int32_t GetItemsNoOwned(std::int32_t itemId) {
    return Ports::Get<ItemCataloguePort>().GetItemsNoOwned(itemId);
}

bool AreBeginnerTeleportsAvailable() {
    const ItemCataloguePort& items = Ports::Get<ItemCataloguePort>();
    for (const auto& [id, count] : items.PlayerOwnedItems()) {
        // An entry with count 0 does not make a teleport available, though RemoveBeginnerTeleports
        // takes such an entry out too.
        if (count > 0 && IsBeginnerTeleport(items.AllItemsDict().Find(id))) return true;
    }
    return false;
}

void RemoveBeginnerTeleports() {
    ItemCataloguePort& items = Ports::Get<ItemCataloguePort>();
    // The ids are gathered first, because erasing an owned item inside the loop could invalidate
    // the iterator that walks them.
    std::vector<std::int32_t> beginners;
    for (const auto& entry : items.PlayerOwnedItems()) {
        if (IsBeginnerTeleport(items.AllItemsDict().Find(entry.first))) beginners.push_back(entry.first);
    }
    for (const std::int32_t id : beginners) {
        items.EraseOwnedItem(id);
        log::Info("[city] beginner teleport {} taken out of the inventory", id);
    }
}

std::vector<std::shared_ptr<ItemCastleSkin>> GetCastleSkinItems() {
    const ItemCataloguePort& items = Ports::Get<ItemCataloguePort>();
    std::vector<std::shared_ptr<ItemCastleSkin>> skins;
    for (const auto& [id, item] : items.AllItemsDict()) {
        if (!std::dynamic_pointer_cast<ItemCastleSkin>(item) || GetItemsNoOwned(id) <= 0) continue;
        if (auto copy = std::dynamic_pointer_cast<ItemCastleSkin>(items.GetItem(id)))
            skins.push_back(std::move(copy));
    }
    return skins;
}

}  // namespace bluegray::city_items
