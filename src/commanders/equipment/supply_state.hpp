// The game model's commander supplies (Game::CommanderSupplyItems): stacks in stock (FinishAt -1,
// no commander), supplies running in a commander's supply slot, and running supplies taken off,
// which keep their time left and pool it with the others of their kind. Putting a supply on takes
// one from its stack; crafting and timed upgrades take several; chests and pushes add to stock.
// Also the order in which the windows list the supplies not in a slot. Main thread only.
//
// Points of attention:
// - Each operation recognises the record forms by its own test (slot, level, FinishAt), as written
//   beside each.
// - Times are whole seconds since 1970 (64-bit); the time left is counted against the
//   server-corrected clock.
// - A craft or a timed upgrade checks every stack it takes from before it changes any, so a
//   failure leaves the stock as it was.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace bluegray {

class CommanderSupplyItem;
class SupplyItem;

namespace supply_state {

// Seconds from the server-corrected now to `finishAt`; negative once passed.
std::int64_t RemainingTime(std::int64_t finishAt);

// Running records (FinishAt above 0) with less than a second left: their slots emptied, and gone.
void ClearExpiredSupplies();
// The first record of that id, commander and slot.
std::shared_ptr<CommanderSupplyItem> GetSupplyItemState(std::int32_t itemId, std::uint32_t commanderId,
                                                        std::int32_t slotId);
// The stock stack one level below nextLevel (slot 0, FinishAt below 1).
std::shared_ptr<CommanderSupplyItem> GetExistingItem(std::int32_t supplyId, std::int32_t nextLevel);
// The stock stack of that level (slot 0, FinishAt below 1).
std::shared_ptr<CommanderSupplyItem> GetSupplyItemByLevel(std::int32_t supplyId, std::int32_t level);
// Adds `amount` of level 1 of the definition to stock (a chest).
void UpdateSupplyState(const SupplyItem& item, std::int32_t amount, std::int32_t slotId);
// Takes a running supply off its commander; the taken-off ones of its id and level pool their time.
void UnEquipSupplyItem(std::shared_ptr<CommanderSupplyItem> supply);
// A taken-off supply goes back with its own end time; from stock, one of the stack starts running
// until finishAt.
void EquipSupplyOnEmptySlot(std::shared_ptr<CommanderSupplyItem> supply, std::int32_t slotId,
                            std::int64_t finishAt, std::uint32_t commanderId);
// Another kind: the old one off, the new one on. The same kind: the old one stays with the server's
// new end time and one of the new stack is used.
void ReplaceSupplyOnSlot(std::shared_ptr<CommanderSupplyItem> newSupply,
                         std::shared_ptr<CommanderSupplyItem> oldSupply, std::int32_t slotId,
                         std::int64_t finishAt, std::uint32_t commanderId);
// A timed upgrade to nextLevel started: the copies of the stack below are used; the current
// screen hides. False (nothing changed) without a stack holding enough.
bool UpgradeStarted(std::int32_t supplyId, std::int32_t nextLevel);
// A supply of that level was made from the consumed stacks (level → count): they are used, the
// player is told and the current screen hides. False (nothing changed, no toast) when a stack is
// missing or short.
bool CraftSupply(std::int32_t supplyId, std::int32_t level,
                 const std::map<std::int32_t, std::int32_t>& itemsConsumed);
// The records not in a slot: running ones first (latest end first), then by rarity (highest
// first), id (lowest first) and level (highest first); ties keep list order.
std::vector<std::shared_ptr<CommanderSupplyItem>> GetSortedSupplyItems();
// The supply-type chooser's rows: in that order, the first stack of each supply id that can be
// crafted up a level.
std::vector<std::shared_ptr<CommanderSupplyItem>> CraftableSupplyTypes();

}  // namespace supply_state
}  // namespace bluegray
