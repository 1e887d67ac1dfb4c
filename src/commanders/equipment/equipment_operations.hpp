// The player's commander equipment and supply actions, each one request on the server's hero
// handler ("city.heroHandler.*") sent from a frame-stepped routine and acted on when the reply
// comes: upgrading a piece with time or at once, putting a piece on or taking it off, taking
// everything off a commander, the server's automatic equip, putting a supply in a slot or taking it
// out, and upgrading or crafting supplies. Also what an opened equipment or supplies chest shows
// and books, and the pushes of refreshed pieces and supply stacks and of an expired supply.
// Main thread only: the pushes arrive here already posted to the main thread.
//
// Points of attention:
// - Only code 200 is success; any other code (0 too: the connection was replaced) changes nothing
//   in the model.
// - Integers, the commander id included, go out as JSON numbers, "fromOthers" as a boolean, the
//   automatic equip's slots and purpose, and the keys of the id maps, as texts.
// - A refused equip or unequip runs the caller's `onRefused` (the pending edit puts its pieces
//   back) and tells the player.
// - A pushed stack with amount 0 is gone: it leaves the list.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

class CommanderEquipmentItem;
class CommanderSupplyItem;
class EquipmentItem;

namespace equipment_operations {

inline constexpr const char* kUpgradeEquipment = "city.heroHandler.upgradeEquipment";
inline constexpr const char* kInstantUpgradeEquipment = "city.heroHandler.instantUpgradeEquipment";
inline constexpr const char* kEquip = "city.heroHandler.equip";
inline constexpr const char* kUnequip = "city.heroHandler.unequip";
inline constexpr const char* kUnequipAll = "city.heroHandler.unequipAll";
inline constexpr const char* kAutoEquip = "city.heroHandler.autoEquip";
inline constexpr const char* kEquipSupply = "city.heroHandler.equipSupply";
inline constexpr const char* kUnequipSupply = "city.heroHandler.unequipSupply";
inline constexpr const char* kUpgradeSupply = "city.heroHandler.upgradeSupply";

// No operation raises it: a timed supply upgrade has no help request to keep.
inline bool IsSupplyUpgradeInProgress = false;

// The request bodies.
JsonObject UpgradeEquipmentBody(std::int32_t equipmentId, std::int32_t currentLevel,
                                std::int32_t upgradeLevel);
JsonObject InstantUpgradeEquipmentBody(std::int32_t equipmentId, std::int32_t currentLevel,
                                       std::int32_t upgradeLevel, std::int32_t goldCost);
JsonObject EquipBody(std::int32_t equipmentId, std::int32_t slotId, std::uint32_t commanderId);
JsonObject UnequipAllBody(std::uint32_t commanderId);
// "equipment": each definition's id (text) → its ToBeEqOnSlotID (text).
JsonObject AutoEquipBody(const std::vector<std::shared_ptr<EquipmentItem>>& items, std::uint32_t commanderId,
                         bool fromOthers, const std::string& preset);
JsonObject EquipSupplyBody(std::int32_t supplyId, std::int32_t supplyLevel, std::int32_t supplySlot,
                           std::uint32_t commanderId);
JsonObject UnequipSupplyBody(std::int32_t supplySlot, std::uint32_t commanderId);
JsonObject UpgradeSupplyBody(std::int32_t supplyId, std::int32_t nextLevel);
// "consumed": a level (text) → the number of supplies of that level used.
JsonObject CraftSupplyBody(std::int32_t supplyId, std::int32_t level, std::int32_t cost,
                           const std::map<std::int32_t, std::int32_t>& consumedItems);

// The player's actions; each starts its routine and returns at once.
void UpgradeEquipment(std::int32_t equipmentId, std::int32_t currentLevel, std::int32_t upgradeLevel,
                      std::function<void()> success);
void InstantUpgradeEquipment(std::int32_t equipmentId, std::int32_t currentLevel, std::int32_t upgradeLevel,
                             std::int32_t goldCost, std::function<void()> success);
void EquipEquipment(std::int32_t equipmentType, std::int32_t slotId, std::uint32_t commanderId,
                    std::function<void()> onRefused = {});
void UnequipEquipment(std::int32_t equipmentType, std::int32_t slotId, std::uint32_t commanderId,
                      std::function<void()> onRefused = {});
void ClearAllEquipment(std::vector<std::shared_ptr<CommanderEquipmentItem>> toBeUnEquippedItems,
                       std::uint32_t commanderId);
void AutoEquipEquipment(std::vector<std::shared_ptr<EquipmentItem>> toBeEquippedItems,
                        std::uint32_t commanderId, bool useFromOthers, std::string preset);
// With an oldSupply the slot holds one already.
void EquipSupply(std::shared_ptr<CommanderSupplyItem> oldSupply,
                 std::shared_ptr<CommanderSupplyItem> newSupply, std::int32_t slotId,
                 std::uint32_t commanderId);
void UnEquipSupply(std::shared_ptr<CommanderSupplyItem> supply, std::int32_t slotId, bool reloadWindow);
void UpgradeSupply(std::int32_t supplyId, std::int32_t nextLevel);
void UpgradeSupply(std::int32_t supplyId, std::int32_t level, std::int32_t cost,
                   std::map<std::int32_t, std::int32_t> consumedItems);

// A chest's reply array of {"id", "amount"}: the received-items popup lists the known ones; supplies
// are booked into level-1 stock at once (the equipment comes by push).
void EquipmentChestOpened(const JsonArray* data);
void SuppliesChestOpened(const JsonArray* data);

// The pushes.
void OnRefreshEquipment(const JsonNode& body);
void OnRefreshSupply(const JsonNode& body);
void OnRefreshSupplyTimer(const JsonNode& body);
// {"id", "level", "slot"}: the player's supply of that id, level and slot is told expired and taken off.
void OnSupplyExpired(const JsonNode& body);

}  // namespace equipment_operations
}  // namespace bluegray
