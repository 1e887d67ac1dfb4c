/*
 * Adds, starts, pools and uses up the player's supply records by editing the one list in the game
 * model in place. A lookup finds a record by its kind and state, the operation then alters that
 * shared record, and an emptied or merged record is erased from the list. When a slot gains or
 * loses its supply, the commanders handler is told as well, so list and commander stay in step.
 * The window lists are sorted copies, so building one leaves the model's order alone.
 */
#include "commanders/equipment/supply_state.hpp"

#include <algorithm>
#include <chrono>

#include "commanders/model/commanders_handler.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::supply_state {
namespace {

constexpr const char* kSupplySlot = "supply";

using SupplyList = std::vector<std::shared_ptr<CommanderSupplyItem>>;

// This is the live list, not a copy. Erasing during a loop over it would break the loop's
// iterators, so the functions below gather records first and erase afterwards.
SupplyList& PlayerSupplies() {
    return Game::Instance().CommanderSupplyItems;
}

// The pointer comes by value: a reference to an element of the list would change under std::remove
// while it shifts the elements. A record that is not listed changes nothing.
void RemoveSupplyRecord(std::shared_ptr<CommanderSupplyItem> record) {
    SupplyList& list = PlayerSupplies();
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

void HideScreenAfterSupplyChange() {
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Hide();
}

// The first record that `match` accepts; none when there is none.
template <typename Match>
std::shared_ptr<CommanderSupplyItem> FirstSupply(Match match) {
    for (const auto& record : PlayerSupplies()) {
        if (record && match(*record)) return record;
    }
    return nullptr;
}

std::int32_t RarityOf(const CommanderSupplyItem& record) {
    const SupplyItem* definition = record.GetItemDefinition();
    return definition ? static_cast<std::int32_t>(definition->Rarity) : 0;
}

}  // namespace

// The clock is floored to whole seconds first: with an end at 1000 and a server time of 990.7 the
// result is 10.
std::int64_t RemainingTime(std::int64_t finishAt) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::ServerNow().time_since_epoch()).count();
    return finishAt - now;
}

void ClearExpiredSupplies() {
    SupplyList expired;
    for (const auto& record : PlayerSupplies()) {
        // Stock has a FinishAt of -1 and is passed over by the test above 0. Exactly 0 seconds
        // left already counts as expired.
        if (record && record->FinishAt > 0 && RemainingTime(record->FinishAt) < 1) expired.push_back(record);
    }
    for (const auto& record : expired) {
        CommandersHandler::Instance().OnRemoveExtraItem(kSupplySlot, record->SlotId, record->CommanderId);
        RemoveSupplyRecord(record);
    }
}

std::shared_ptr<CommanderSupplyItem> GetSupplyItemState(std::int32_t itemId, std::uint32_t commanderId,
                                                        std::int32_t slotId) {
    return FirstSupply([&](const CommanderSupplyItem& r) {
        return r.ItemId == itemId && r.CommanderId == commanderId && r.SlotId == slotId;
    });
}

std::shared_ptr<CommanderSupplyItem> GetExistingItem(std::int32_t supplyId, std::int32_t nextLevel) {
    // For a nextLevel of 3 this finds the level-2 stack. The FinishAt test keeps out taken-off
    // supplies, which also have slot 0 but are still running.
    return FirstSupply([&](const CommanderSupplyItem& r) {
        return r.ItemId == supplyId && r.CurrentLevel == nextLevel - 1 && r.SlotId == 0 && r.FinishAt < 1;
    });
}

std::shared_ptr<CommanderSupplyItem> GetSupplyItemByLevel(std::int32_t supplyId, std::int32_t level) {
    return FirstSupply([&](const CommanderSupplyItem& r) {
        return r.ItemId == supplyId && r.CurrentLevel == level && r.SlotId == 0 && r.FinishAt < 1;
    });
}

void UpdateSupplyState(const SupplyItem& item, std::int32_t amount, std::int32_t slotId) {
    // The slot is not looked at here. A new record takes slotId as given, and the stock lookups
    // above find it only when that is 0.
    const auto stack = FirstSupply([&](const CommanderSupplyItem& r) {
        return r.ItemId == item.ItemId && r.CurrentLevel == 1 && r.FinishAt == -1;
    });
    if (stack) {
        stack->IncreaseOwnedItemsBy(amount);
        return;
    }
    auto record = std::make_shared<CommanderSupplyItem>();
    record->Init(item.ItemId, 1, amount, slotId, -1, 0);
    PlayerSupplies().push_back(std::move(record));
}

// With no other taken-off supply of the same id and level, the record stays listed and just loses
// its slot, keeping its end time. Otherwise the first one found gathers the time of the rest,
// which are erased: with 100 and 50 seconds taken off and 600 on the supply, the first is handed
// 50 and then 600.
void UnEquipSupplyItem(std::shared_ptr<CommanderSupplyItem> supply) {
    if (!supply) return;
    SupplyList takenOff;
    for (const auto& record : PlayerSupplies()) {
        if (record && record != supply && record->ItemId == supply->ItemId &&
            record->CurrentLevel == supply->CurrentLevel && record->SlotId == 0 && record->FinishAt > 0)
            takenOff.push_back(record);
    }
    // This has to come before the slot and commander are zeroed below, since it passes both on.
    CommandersHandler::Instance().OnRemoveExtraItem(kSupplySlot, supply->SlotId, supply->CommanderId);
    if (takenOff.empty()) {
        supply->SlotId = 0;
        supply->CommanderId = 0;
        supply->IsEquipped = false;
        return;
    }
    const auto& kept = takenOff.front();
    for (std::size_t i = 1; i < takenOff.size(); ++i) {
        kept->AddCounterTime(RemainingTime(takenOff[i]->FinishAt));
        RemoveSupplyRecord(takenOff[i]);
    }
    kept->AddCounterTime(RemainingTime(supply->FinishAt));
    RemoveSupplyRecord(supply);
}

void EquipSupplyOnEmptySlot(std::shared_ptr<CommanderSupplyItem> supply, std::int32_t slotId,
                            std::int64_t finishAt, std::uint32_t commanderId) {
    if (!supply) return;
    // A running supply already has its end time, so the finishAt argument is ignored and no stock
    // is used.
    if (supply->FinishAt > 0) {
        supply->SlotId = slotId;
        supply->CommanderId = commanderId;
        supply->IsEquipped = true;
        CommandersHandler::Instance().OnEquipExtraItem(kSupplySlot, slotId, supply->ItemId, commanderId);
        return;
    }
    const auto stack = FirstSupply([&](const CommanderSupplyItem& r) {
        return r.ItemId == supply->ItemId && r.CurrentLevel == supply->CurrentLevel && r.FinishAt < 0;
    });
    if (!stack) {
        // The chosen supply is that stack; without one the server's supply is still booked running.
        log::Warn("[commanders] supply {} level {} put on commander {} has no stock stack", supply->ItemId,
                  supply->CurrentLevel, commanderId);
    }
    auto running = std::make_shared<CommanderSupplyItem>();
    running->Init(supply->ItemId, supply->CurrentLevel, 1, slotId, finishAt, commanderId);
    running->IsEquipped = true;
    PlayerSupplies().push_back(running);
    CommandersHandler::Instance().OnEquipExtraItem(kSupplySlot, slotId, supply->ItemId, commanderId);
    if (!stack) return;
    stack->DecreaseOwnedItemsBy(1);
    if (stack->ItemsOwned < 1) RemoveSupplyRecord(stack);
}

void ReplaceSupplyOnSlot(std::shared_ptr<CommanderSupplyItem> newSupply,
                         std::shared_ptr<CommanderSupplyItem> oldSupply, std::int32_t slotId,
                         std::int64_t finishAt, std::uint32_t commanderId) {
    if (!newSupply || !oldSupply) return;
    // The old supply leaves before the new one enters, so the handler hears of the removal from
    // the slot ahead of the new item.
    if (newSupply->ItemId != oldSupply->ItemId || newSupply->CurrentLevel != oldSupply->CurrentLevel) {
        UnEquipSupplyItem(oldSupply);
        EquipSupplyOnEmptySlot(newSupply, slotId, finishAt, commanderId);
        return;
    }
    // The same item stays in the slot, so the handler is not called, and slotId and commanderId go
    // unused on this path.
    oldSupply->SetFinishAt(finishAt);
    newSupply->DecreaseOwnedItemsBy(1);
    if (newSupply->ItemsOwned < 1) RemoveSupplyRecord(newSupply);
}

bool UpgradeStarted(std::int32_t supplyId, std::int32_t nextLevel) {
    const auto stack = GetExistingItem(supplyId, nextLevel);
    const SupplyItem* definition = stack ? stack->GetItemDefinition() : nullptr;
    if (definition == nullptr) return false;
    // The quantity is asked for the level of the stack, not the target: an upgrade to level 3 uses
    // the level-2 figure.
    const std::int32_t required = definition->GetRequiredQuantity(stack->CurrentLevel);
    if (stack->ItemsOwned < required) {
        log::Warn("[commanders] supply {} upgrade to level {} needs {} copies, the stack holds {}", supplyId,
                  nextLevel, required, stack->ItemsOwned);
        return false;
    }
    stack->DecreaseOwnedItemsBy(required);
    if (stack->ItemsOwned == 0) RemoveSupplyRecord(stack);
    HideScreenAfterSupplyChange();
    return true;
}

bool CraftSupply(std::int32_t supplyId, std::int32_t level,
                 const std::map<std::int32_t, std::int32_t>& itemsConsumed) {
    // Every stack is checked before any is touched, so a short one leaves them all as they were.
    std::vector<std::pair<std::shared_ptr<CommanderSupplyItem>, std::int32_t>> takes;
    for (const auto& [consumedLevel, count] : itemsConsumed) {
        // The map holds each level once, so no stack is checked or charged twice. A count of 0
        // still needs a stack at that level.
        const auto stack = GetSupplyItemByLevel(supplyId, consumedLevel);
        if (!stack || count < 0 || stack->ItemsOwned < count) {
            log::Warn("[commanders] crafting supply {} level {}: the level-{} stack cannot give {}", supplyId,
                      level, consumedLevel, count);
            return false;
        }
        takes.emplace_back(stack, count);
    }
    for (const auto& [stack, count] : takes) {
        stack->DecreaseOwnedItemsBy(count);
        if (stack->ItemsOwned == 0) RemoveSupplyRecord(stack);
    }
    if (UINotification* toasts = UINotification::Instance()) {
        const std::string text = Utils::ReplaceAll(
            Utils::ReplaceAll(texts::Term("SuppliesUpgradedNotificationDescription"), "{SUPPLY_NAME}",
                              texts::Term("SupplyItem" + std::to_string(supplyId))),
            "{LEVEL}", std::to_string(level));
        toasts->Show(texts::Term("SuppliesUpgradedNotificationTitle"), text, "construction_icon");
    }
    HideScreenAfterSupplyChange();
    return true;
}

std::vector<std::shared_ptr<CommanderSupplyItem>> GetSortedSupplyItems() {
    std::vector<std::shared_ptr<CommanderSupplyItem>> sorted;
    for (const auto& record : PlayerSupplies()) {
        if (record && record->SlotId == 0) sorted.push_back(record);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        // Latest end first also puts running supplies before stock, as stock has -1: ends of 2000,
        // 1500 and -1 sort in that order. Stock records tie here and go on to the rarity.
        if (a->FinishAt != b->FinishAt) return a->FinishAt > b->FinishAt;
        const std::int32_t rarityA = RarityOf(*a), rarityB = RarityOf(*b);
        if (rarityA != rarityB) return rarityA > rarityB;
        if (a->ItemId != b->ItemId) return a->ItemId < b->ItemId;
        return a->CurrentLevel > b->CurrentLevel;
    });
    return sorted;
}

std::vector<std::shared_ptr<CommanderSupplyItem>> CraftableSupplyTypes() {
    std::vector<std::shared_ptr<CommanderSupplyItem>> rows;
    for (const auto& record : GetSortedSupplyItems()) {
        // Records that cannot be upgraded are dropped before the duplicate test, so they do not
        // hide a lower level of their id. Among stock of one id the highest level comes first:
        // levels 2 and 4, both upgradable, give the row for 4.
        if (!record->CanUpgrade()) continue;
        const bool listed =
            std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r->ItemId == record->ItemId; });
        if (!listed) rows.push_back(record);
    }
    return rows;
}

}  // namespace bluegray::supply_state
