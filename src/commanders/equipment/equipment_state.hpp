// The game model's commander equipment: the definition and owned-piece lookups, the pending edit
// through which the commander items window changes the selected commander's pieces at once and
// sends the net change when it closes, and the local application of a saved preset. Works on the
// lists of Game (definitions, owned pieces, ItemJustEquipped, ItemsEquipped); the commander's slots
// follow through the pieces' Equip and Unequip. Main thread only.
//
// Points of attention:
// - StoreInitialState remembers where every owned piece was; the commit compares each slot of the
//   edited commander at the start with the slot now and sends one request per slot that changed:
//   an equip of the piece now in it (the server takes the old one off, and off another commander),
//   or an unequip of the piece that was there when the slot is empty now. Pieces put on and taken
//   off again, or moved back, send nothing. Unequips go first, so that a piece moved between the
//   two accessory slots is equipped last; a piece that is worn in another slot now is moved by its
//   equip and not unequipped.
// - A refused request puts the pieces of its slot back where they were at the start and tells the
//   player.
// - A commit without a pending edit sends nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bluegray {

class CommanderEquipmentItem;
class EquipmentItem;
class SupplyItem;

namespace equipment_state {

// Lookups of the current configuration and the player's pieces.
std::shared_ptr<EquipmentItem> GetEquipmentItemDefinition(std::int32_t itemId);
std::shared_ptr<SupplyItem> GetSupplyItemDefinition(std::int32_t itemId);
// The ids of the equipment definitions of that type (lower case), in configuration order.
std::vector<std::int32_t> AvailableEquipmentIds(const std::string& itemType);
std::shared_ptr<CommanderEquipmentItem> GetEquipmentItemState(std::int32_t itemId);

// The pending edit.
void StoreInitialState(const std::string& itemTypeKey, std::int32_t slot);
// Puts the piece on the selected commander in that slot at once: the same piece on no or another
// commander and the piece that held the slot come off first.
void EquipEquipmentItem(const std::shared_ptr<CommanderEquipmentItem>& itemState, std::int32_t slotId);
void UnEquipEquipmentItem(const std::shared_ptr<CommanderEquipmentItem>& itemState, std::int32_t slotId);
// Sends the net change of the edit (nothing with isPreset) and ends it.
void CommitModifiedState(bool isPreset);
void ClearEquippedItems();
// Forgets the pending edit (a new login).
void ResetPendingEdit();

// The selected commander's saved preset of that slot, applied locally after the server applied it:
// skills reset and filled from the preset, pieces taken off, the preset's pieces put on (taken from
// other commanders where worn). Sends nothing.
void EquipCommanderPreset(std::int32_t slotId);

}  // namespace equipment_state
}  // namespace bluegray
