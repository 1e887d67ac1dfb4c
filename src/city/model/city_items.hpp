// What the city needs of the player's items, answered from the item catalogue and the owned
// counts: the count of an item, the beginner teleports (owned, and taken out of the inventory once
// the castle has grown past them) and the castle skins the player owns. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace bluegray {

class ItemCastleSkin;

namespace city_items {

std::int32_t GetItemsNoOwned(std::int32_t itemId);
// Owned teleports of the beginner kind.
bool AreBeginnerTeleportsAvailable();
// Takes every beginner teleport out of the owned items.
void RemoveBeginnerTeleports();
// The castle skins of the catalogue the player owns (count above 0), in catalogue order, each a
// copy with the owned count as its amount.
std::vector<std::shared_ptr<ItemCastleSkin>> GetCastleSkinItems();

}  // namespace city_items
}  // namespace bluegray
