/*
 * Carries out the player's equipment and supply actions on the server and brings the owned items
 * in line with the replies. Each public action wraps a coroutine that StartItemRoutine runs on the
 * game controller's host; it sends a body built here, waits for the reply, and on an OK code
 * updates the item state and raises the events that redraw the windows. Equipping or unequipping
 * one piece differs: the reply only confirms it, and a refusal calls the caller's undo. Opened
 * chests and server pushes arrive without a request and work on the same owned items.
 */
#include "commanders/equipment/equipment_operations.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "commanders/equipment/equipment_state.hpp"
#include "commanders/equipment/equipment_timer.hpp"
#include "commanders/equipment/supply_state.hpp"
#include "commanders/presets/preset_operations.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "military/ports/military_services_port.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/booster.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::equipment_operations {
namespace {

using Piece = std::shared_ptr<CommanderEquipmentItem>;
using Supply = std::shared_ptr<CommanderSupplyItem>;

// Without a host the routine is dropped after the log line: no request goes out, and neither a
// success nor a refusal callback runs.
void StartItemRoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[commanders] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Title and text are term keys, looked up here, while the icon name is passed on as it is. Without
// a notification widget the toast is skipped.
void ItemToast(const char* title, const char* text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), icon);
}

void CountValuePlayer(const char* name) {
    Ports::Get<military::MilitaryServicesPort>().CountValuePlayerEvent(name);
}

void FireItemChanged(std::int32_t itemId) {
    GameManagerEvents::OnUpdateCommanderItem.Invoke(itemId);
}

void FireRefreshed() {
    GameManagerEvents::OnRefreshEquipmentOrSupply.Invoke();
}

// The success callback runs only when the reply also carries the upgrade timer; an OK code alone
// is not enough for it.
Routine IUpgradeEquipment(std::int32_t equipmentId, std::int32_t currentLevel, std::int32_t upgradeLevel,
                          std::function<void()> success) {
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    co_await RequestManager::Instance().Send(
        kUpgradeEquipment, UpgradeEquipmentBody(equipmentId, currentLevel, upgradeLevel), response);
    // Unblocking comes before the code is checked, so a refused upgrade also gives the interface
    // back. Each BlockUI needs its UnBlockUI with the same key.
    InterfaceBlocking::Instance().UnBlockUI("");
    if (response.Code() != Response::OK) {
        ItemToast("Error", "PleaseTryAgainLater", "_empty");
        co_return;
    }
    GameManager::isEquipmentUpgradeInProgress = true;
    if (const JsonNode* timer = tolerant_json::Member(response.Message(), "upgradeEquipmentTimer")) {
        // The timer is stored before the event and the callback, so whoever they reach can already
        // read the running upgrade.
        equipment_timer::StoreUpgradeEquipmentTimer(*timer);
        FireItemChanged(equipmentId);
        if (success) success();
        // Raised a second time so that listeners also pick up whatever the callback changed.
        FireItemChanged(equipmentId);
    }
    CountValuePlayer("commanderUpgradeEquipment");
}

// Unlike the timed upgrade there is no timer to wait for: an OK reply means the piece has its new
// level now, so the level is set here before the callback and the events.
Routine IInstantUpgradeEquipment(std::int32_t equipmentId, std::int32_t currentLevel,
                                 std::int32_t upgradeLevel, std::int32_t goldCost,
                                 std::function<void()> success) {
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    co_await RequestManager::Instance().Send(
        kInstantUpgradeEquipment,
        InstantUpgradeEquipmentBody(equipmentId, currentLevel, upgradeLevel, goldCost), response);
    InterfaceBlocking::Instance().UnBlockUI("");
    if (response.Code() != Response::OK) {
        ItemToast("Error", "PleaseTryAgainLater", "_empty");
        co_return;
    }
    // A piece missing from the owned items only skips the level change; the callback, the events
    // and the counter still follow.
    if (const Piece piece = equipment_state::GetEquipmentItemState(equipmentId))
        piece->SetCurrentLevel(upgradeLevel);
    if (success) success();
    FireRefreshed();
    FireItemChanged(equipmentId);
    CountValuePlayer("commanderInstantUpgradeEquipment");
}

// A refused equip or unequip puts the pieces back (the caller's) and says so.
void EquipRefused(const std::function<void()>& onRefused, const Response& response, const char* what) {
    log::Warn("[commanders] {} refused with code {}", what, response.Code());
    // The undo must run before the refresh event, otherwise the windows would redraw with the
    // refused change still in place. An empty callback is allowed.
    if (onRefused) onRefused();
    FireRefreshed();
    ItemToast("Error", "PleaseTryAgainLater", "error_icon");
}

// Touches no slot itself: on success it only announces the change, and on refusal it relies on
// onRefused to undo what the caller did. The equipmentType argument is used as the item's id, both
// in the body and in the change event.
Routine IEquipEquipment(std::int32_t equipmentType, std::int32_t slotId, std::uint32_t commanderId,
                        std::function<void()> onRefused) {
    Response response;
    co_await RequestManager::Instance().Send(kEquip, EquipBody(equipmentType, slotId, commanderId), response);
    if (response.Code() != Response::OK) {
        EquipRefused(onRefused, response, "an equip");
        co_return;
    }
    FireRefreshed();
    preset_operations::FireOnRemoveAppliedPreset(0);
    FireItemChanged(equipmentType);
    CountValuePlayer("commanderEquip");
}

// Sends the same three members as an equip, to a different request; as there, the slot state is
// the caller's to undo on refusal.
Routine IUnequipEquipment(std::int32_t equipmentType, std::int32_t slotId, std::uint32_t commanderId,
                          std::function<void()> onRefused) {
    Response response;
    co_await RequestManager::Instance().Send(kUnequip, EquipBody(equipmentType, slotId, commanderId),
                                             response);
    if (response.Code() != Response::OK) {
        EquipRefused(onRefused, response, "an unequip");
        co_return;
    }
    preset_operations::FireOnRemoveAppliedPreset(0);
    FireRefreshed();
}

// The list is taken by value, so the coroutine keeps the pieces alive while it waits. They leave
// their slots only after the OK reply, which means a refusal needs no undo.
Routine IClearAllEquipment(std::vector<Piece> pieces, std::uint32_t commanderId) {
    Response response;
    co_await RequestManager::Instance().Send(kUnequipAll, UnequipAllBody(commanderId), response);
    if (response.Code() != Response::OK) {
        ItemToast("Error", "Error", "error_icon");
        co_return;
    }
    for (const Piece& piece : pieces) {
        if (!piece) continue;
        // Each piece is taken off the slot it holds when the reply arrives, not the one it held
        // when the request was sent.
        equipment_state::UnEquipEquipmentItem(piece, piece->SlotId);
        FireItemChanged(piece->ItemId);
    }
    FireRefreshed();
}

// The items are definitions that carry their planned slot in ToBeEqOnSlotID. After the OK reply
// each is matched to the player's owned piece by id, and a definition without an owned piece is
// passed over.
Routine IAutoEquipEquipment(std::vector<std::shared_ptr<EquipmentItem>> items, std::uint32_t commanderId,
                            bool useFromOthers, std::string preset) {
    Response response;
    co_await RequestManager::Instance().Send(
        kAutoEquip, AutoEquipBody(items, commanderId, useFromOthers, preset), response);
    if (response.Code() != Response::OK) {
        ItemToast("Error", "Error", "error_icon");
        co_return;
    }
    for (const auto& item : items) {
        if (!item) continue;
        const Piece piece = equipment_state::GetEquipmentItemState(item->ItemId);
        if (!piece) continue;
        equipment_state::EquipEquipmentItem(piece, item->ToBeEqOnSlotID);
        FireItemChanged(piece->ItemId);
    }
    FireRefreshed();
    // The clearing waits until the loop has read every planned slot, and a refused request returns
    // before reaching it.
    equipment_state::ClearEquippedItems();
    CountValuePlayer("commanderAutoEquip");
}

void HideScreenAfterItemReply() {
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Hide();
}

// newSupply must not be null, which EquipSupply checks before starting this. A null oldSupply
// means that the slot was empty.
Routine IEquipSupply(Supply oldSupply, Supply newSupply, std::int32_t slotId, std::uint32_t commanderId) {
    Response response;
    co_await RequestManager::Instance().Send(
        kEquipSupply, EquipSupplyBody(newSupply->ItemId, newSupply->CurrentLevel, slotId, commanderId),
        response);
    if (response.Code() == Response::OK) {
        if (response.HasMessage()) {
            const JsonNode* finish = tolerant_json::Member(response.Message(), "finishAt");
            // The server decides when the supply runs out. A reply message without finishAt gives
            // -1, the same value that OnRefreshSupply uses for a stack that is not running.
            const std::int64_t finishAt = finish ? tolerant_json::Int64(finish, "a supply's finishAt") : -1;
            // An occupied slot needs both stacks handled together, so the old one is passed along;
            // an empty slot concerns the new stack alone.
            if (oldSupply) {
                supply_state::ReplaceSupplyOnSlot(newSupply, oldSupply, slotId, finishAt, commanderId);
            } else {
                supply_state::EquipSupplyOnEmptySlot(newSupply, slotId, finishAt, commanderId);
            }
        }
        HideScreenAfterItemReply();
        FireRefreshed();
        CountValuePlayer("commanderEquipSupply");
    } else {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), texts::Term("CommanderEquipNotInCityError"), "");
    }
    // Reached after success and refusal alike, since the refusal branch does not return early.
    UIWindow::GoBack();
}

Routine IUnEquipSupply(Supply supply, std::int32_t slotId) {
    // Copied before the wait and before the supply is taken off, so the boost name below is built
    // from the commander who wore it, whatever happens to the record meanwhile.
    const std::uint32_t commanderId = supply->CommanderId;
    Response response;
    co_await RequestManager::Instance().Send(kUnequipSupply, UnequipSupplyBody(slotId, commanderId),
                                             response);
    if (response.Code() != Response::OK) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), texts::Term("CommanderEquipNotInCityError"), "");
        co_return;
    }
    HideScreenAfterItemReply();
    supply_state::UnEquipSupplyItem(supply);
    // The name ties a boost to one slot of one commander: slot 2 of commander 7 gives
    // "suppliesSlot2Commander7".
    const std::string boost =
        "suppliesSlot" + std::to_string(slotId) + "Commander" + std::to_string(commanderId);
    auto& boosts = Game::Instance().ActiveBoosts;
    // Removes the supply's boost from the local list, so the refresh event that follows finds it
    // gone. Null entries are tolerated and kept, and no match leaves the list as it was.
    std::erase_if(boosts, [&](const auto& b) { return b && b->BoosterName == boost; });
    FireRefreshed();
}

// A refusal changes nothing and shows no message; the local state moves only on an OK reply.
Routine IUpgradeSupply(std::int32_t supplyId, std::int32_t nextLevel) {
    Response response;
    co_await RequestManager::Instance().Send(kUpgradeSupply, UpgradeSupplyBody(supplyId, nextLevel),
                                             response);
    if (response.Code() == Response::OK) supply_state::UpgradeStarted(supplyId, nextLevel);
}

// Crafting goes out as the same request as an upgrade, told apart by the cost and consumed members
// of its body. The consumed counts are kept by value because they are needed again after the
// reply, to book the craft locally.
Routine ICraftSupply(std::int32_t supplyId, std::int32_t level, std::int32_t cost,
                     std::map<std::int32_t, std::int32_t> consumedItems) {
    Response response;
    co_await RequestManager::Instance().Send(kUpgradeSupply,
                                             CraftSupplyBody(supplyId, level, cost, consumedItems), response);
    if (response.Code() != Response::OK) co_return;
    supply_state::CraftSupply(supplyId, level, consumedItems);
    GameManagerEvents::OnUpgradeCommanderSupply.Invoke();
}

// (definition, amount) of each element of a chest's array whose id has a definition.
template <typename Find>
std::vector<std::pair<ItemsPort::ReceivedItem, std::int32_t>> ChestLines(const JsonArray* data, Find find,
                                                                         bool bookSupplies) {
    std::vector<std::pair<ItemsPort::ReceivedItem, std::int32_t>> lines;
    // A chest without an array gives no lines, and the caller then shows an empty result.
    if (data == nullptr) return lines;
    for (const JsonNode& element : *data) {
        const std::int32_t id = tolerant_json::Int(tolerant_json::Member(element, "id"), "a chest item's id");
        const std::int32_t amount =
            tolerant_json::Int(tolerant_json::Member(element, "amount"), "a chest item's amount");
        const auto definition = find(id);
        if (!definition) {
            // An unknown id is logged and left out, so one undefined item does not hide the rest
            // of the chest.
            log::Warn("[commanders] a chest gave item {} that the configuration does not define", id);
            continue;
        }
        // The template is built for equipment definitions as well, and those cannot be passed to
        // UpdateSupplyState. The compile-time test keeps that call out of the equipment version; a
        // plain if would not compile there.
        if constexpr (std::is_same_v<std::decay_t<decltype(*definition)>, SupplyItem>) {
            // Booking happens before the line is added, so a chest's supplies are already in the
            // state when the received window opens.
            if (bookSupplies) supply_state::UpdateSupplyState(*definition, amount, 0);
        }
        lines.emplace_back(ItemsPort::ReceivedItem{definition->GetName(), definition->GetIconSpriteName(),
                                                   definition->GetFrameSpriteName()},
                           amount);
    }
    return lines;
}

// The key serves twice, as the member to read and as the label handed to the tolerant reader.
std::int32_t PushedCount(const JsonNode& body, const char* key) {
    return tolerant_json::Int(tolerant_json::Member(body, key), key);
}

}  // namespace

// "level" is the level wanted and "currentLevel" the one the piece has now: going from 3 to 4
// sends level 4 and currentLevel 3. Swapping them would still build, as both are plain integers.
JsonObject UpgradeEquipmentBody(std::int32_t equipmentId, std::int32_t currentLevel,
                                std::int32_t upgradeLevel) {
    return JsonObject{{"equipmentId", equipmentId}, {"level", upgradeLevel}, {"currentLevel", currentLevel}};
}

// Same meaning of the two levels as in the timed upgrade, plus the gold price the caller worked
// with, sent as "upgradeCost".
JsonObject InstantUpgradeEquipmentBody(std::int32_t equipmentId, std::int32_t currentLevel,
                                       std::int32_t upgradeLevel, std::int32_t goldCost) {
    return JsonObject{{"equipmentId", equipmentId},
                      {"currentLevel", currentLevel},
                      {"level", upgradeLevel},
                      {"upgradeCost", goldCost}};
}

// Shared by equip and unequip, so a change to these members reaches both requests.
JsonObject EquipBody(std::int32_t equipmentId, std::int32_t slotId, std::uint32_t commanderId) {
    return JsonObject{{"equipmentId", equipmentId}, {"slot", slotId}, {"commanderId", commanderId}};
}

JsonObject UnequipAllBody(std::uint32_t commanderId) {
    return JsonObject{{"commanderId", commanderId}};
}

JsonObject AutoEquipBody(const std::vector<std::shared_ptr<EquipmentItem>>& items, std::uint32_t commanderId,
                         bool fromOthers, const std::string& preset) {
    JsonObject equipment;
    for (const auto& item : items) {
        // Both the item id and its slot are written as strings: item 12 planned for slot 3 becomes
        // "12": "3". Null items are left out, and if an id occurs twice the later slot wins.
        if (item) equipment[std::to_string(item->ItemId)] = std::to_string(item->ToBeEqOnSlotID);
    }
    return JsonObject{{"equipment", std::move(equipment)},
                      {"commanderId", commanderId},
                      {"fromOthers", fromOthers},
                      {"preset", preset}};
}

JsonObject EquipSupplyBody(std::int32_t supplyId, std::int32_t supplyLevel, std::int32_t supplySlot,
                           std::uint32_t commanderId) {
    return JsonObject{
        {"id", supplyId}, {"level", supplyLevel}, {"slot", supplySlot}, {"commanderId", commanderId}};
}

JsonObject UnequipSupplyBody(std::int32_t supplySlot, std::uint32_t commanderId) {
    return JsonObject{{"slot", supplySlot}, {"commanderId", commanderId}};
}

JsonObject UpgradeSupplyBody(std::int32_t supplyId, std::int32_t nextLevel) {
    return JsonObject{{"id", supplyId}, {"level", nextLevel}};
}

JsonObject CraftSupplyBody(std::int32_t supplyId, std::int32_t level, std::int32_t cost,
                           const std::map<std::int32_t, std::int32_t>& consumedItems) {
    JsonObject consumed;
    // Keys are the consumed levels as strings, values are plain numbers: four of level 1 and one
    // of level 2 become {"1": 4, "2": 1}.
    for (const auto& [consumedLevel, count] : consumedItems) consumed[std::to_string(consumedLevel)] = count;
    return JsonObject{{"id", supplyId}, {"level", level}, {"cost", cost}, {"consumed", std::move(consumed)}};
}

// Returns as soon as the routine has been handed over; the outcome arrives later through the
// callback and events, so callers must not read the new state right after this call.
void UpgradeEquipment(std::int32_t equipmentId, std::int32_t currentLevel, std::int32_t upgradeLevel,
                      std::function<void()> success) {
    StartItemRoutine(IUpgradeEquipment(equipmentId, currentLevel, upgradeLevel, std::move(success)),
                     "upgradeEquipment");
}

void InstantUpgradeEquipment(std::int32_t equipmentId, std::int32_t currentLevel, std::int32_t upgradeLevel,
                             std::int32_t goldCost, std::function<void()> success) {
    StartItemRoutine(
        IInstantUpgradeEquipment(equipmentId, currentLevel, upgradeLevel, goldCost, std::move(success)),
        "instantUpgradeEquipment");
}

// onRefused should restore the slots as they were before the caller's change. It runs only when a
// reply comes back with a code other than OK.
void EquipEquipment(std::int32_t equipmentType, std::int32_t slotId, std::uint32_t commanderId,
                    std::function<void()> onRefused) {
    StartItemRoutine(IEquipEquipment(equipmentType, slotId, commanderId, std::move(onRefused)), "equip");
}

void UnequipEquipment(std::int32_t equipmentType, std::int32_t slotId, std::uint32_t commanderId,
                      std::function<void()> onRefused) {
    StartItemRoutine(IUnequipEquipment(equipmentType, slotId, commanderId, std::move(onRefused)), "unequip");
}

// Ownership of the list moves into the routine; the pieces themselves stay shared with the owned
// items, so taking them off later shows everywhere.
void ClearAllEquipment(std::vector<std::shared_ptr<CommanderEquipmentItem>> toBeUnEquippedItems,
                       std::uint32_t commanderId) {
    StartItemRoutine(IClearAllEquipment(std::move(toBeUnEquippedItems), commanderId), "unequipAll");
}

void AutoEquipEquipment(std::vector<std::shared_ptr<EquipmentItem>> toBeEquippedItems,
                        std::uint32_t commanderId, bool useFromOthers, std::string preset) {
    StartItemRoutine(
        IAutoEquipEquipment(std::move(toBeEquippedItems), commanderId, useFromOthers, std::move(preset)),
        "autoEquip");
}

// Pass a null oldSupply for an empty slot. A null newSupply does nothing, since the routine reads
// its id and level straight away.
void EquipSupply(std::shared_ptr<CommanderSupplyItem> oldSupply,
                 std::shared_ptr<CommanderSupplyItem> newSupply, std::int32_t slotId,
                 std::uint32_t commanderId) {
    if (!newSupply) return;
    StartItemRoutine(IEquipSupply(std::move(oldSupply), std::move(newSupply), slotId, commanderId),
                     "equipSupply");
}

// The slot comes from the caller, but the commander is read from the supply itself, so the supply
// must still be assigned to its commander at this point. The last argument has no effect.
void UnEquipSupply(std::shared_ptr<CommanderSupplyItem> supply, std::int32_t slotId, bool /*reloadWindow*/) {
    if (!supply) return;
    StartItemRoutine(IUnEquipSupply(std::move(supply), slotId), "unequipSupply");
}

// This two-argument form raises an existing supply to nextLevel; the overload with a cost and
// consumed items crafts one instead.
void UpgradeSupply(std::int32_t supplyId, std::int32_t nextLevel) {
    StartItemRoutine(IUpgradeSupply(supplyId, nextLevel), "upgradeSupply");
}

void UpgradeSupply(std::int32_t supplyId, std::int32_t level, std::int32_t cost,
                   std::map<std::int32_t, std::int32_t> consumedItems) {
    StartItemRoutine(ICraftSupply(supplyId, level, cost, std::move(consumedItems)), "upgradeSupply (craft)");
}

// Pieces from a chest are only displayed here: the booking flag is false, so the owned equipment
// stays untouched by this call.
void EquipmentChestOpened(const JsonArray* data) {
    log::Info("Equipment chest opened :{}", data ? boost::json::serialize(*data) : std::string("[]"));
    Ports::Get<ItemsPort>().ShowCommanderItemsReceived(
        false,
        ChestLines(
            data, [](std::int32_t id) { return equipment_state::GetEquipmentItemDefinition(id); }, false));
}

// Supplies, unlike equipment, are added to the state while the lines are built, so calling this
// twice with the same data books them twice.
void SuppliesChestOpened(const JsonArray* data) {
    Ports::Get<ItemsPort>().ShowCommanderItemsReceived(
        true, ChestLines(
                  data, [](std::int32_t id) { return equipment_state::GetSupplyItemDefinition(id); }, true));
}

void OnRefreshEquipment(const JsonNode& body) {
    auto record = std::make_shared<CommanderEquipmentItem>(body);
    auto& pieces = Game::Instance().CommanderEquipmentItems;
    // An owned piece keeps its existing record and only takes over the pushed level and count, so
    // pointers held elsewhere, such as by an open window, stay valid. A new piece enters the list
    // as the pushed record itself.
    Piece owned = equipment_state::GetEquipmentItemState(record->ItemId);
    if (!owned) {
        pieces.push_back(record);
        owned = record;
    }
    owned->SetCurrentLevel(record->CurrentLevel);
    owned->UpdateOwnedItems(record->ItemsOwned);
    FireItemChanged(owned->ItemId);
}

// The pushed amount is the new total for the stack, not a difference.
void OnRefreshSupply(const JsonNode& body) {
    const std::int32_t id = PushedCount(body, "id");
    const std::int32_t level = PushedCount(body, "level");
    const std::int32_t amount = PushedCount(body, "amount");
    const std::uint32_t commanderId =
        tolerant_json::UInt(tolerant_json::Member(body, "commanderId"), "commanderId");
    auto& supplies = Game::Instance().CommanderSupplyItems;
    // Only a loose, unstarted stack counts as a match (slot 0, finish time -1). One in a slot or
    // already running is left alone, even with the same id and level.
    const auto stack = std::find_if(supplies.begin(), supplies.end(), [&](const Supply& s) {
        return s && s->ItemId == id && s->CurrentLevel == level && s->SlotId == 0 && s->FinishAt == -1;
    });
    if (amount <= 0) {
        // The stack is used up: it goes, rather than staying with its old count.
        if (stack != supplies.end()) supplies.erase(stack);
        return;
    }
    if (stack != supplies.end()) {
        (*stack)->UpdateOwnedItems(amount);
        return;
    }
    auto record = std::make_shared<CommanderSupplyItem>();
    // No loose stack exists yet, so one is created in the same form that the search above looks
    // for; the next push for this id and level then finds it instead of adding a second.
    record->Init(id, level, amount, 0, -1, commanderId);
    supplies.push_back(std::move(record));
}

void OnRefreshSupplyTimer(const JsonNode& /*body*/) {
    // No timed supply upgrade raises the flag, so there is no help request to keep up to date.
    if (!IsSupplyUpgradeInProgress) return;
}

void OnSupplyExpired(const JsonNode& body) {
    const std::int32_t id = PushedCount(body, "id");
    const std::int32_t level = PushedCount(body, "level");
    const std::int32_t slot = PushedCount(body, "slot");
    const auto& supplies = Game::Instance().CommanderSupplyItems;
    // The slot is part of the match because the same supply and level can also lie loose or sit in
    // another slot. A push that matches nothing is ignored.
    const auto found = std::find_if(supplies.begin(), supplies.end(), [&](const Supply& s) {
        return s && s->ItemId == id && s->CurrentLevel == level && s->SlotId == slot;
    });
    if (found == supplies.end()) return;
    const Supply supply = *found;  // the list may drop it
    // Listeners are told before the supply leaves its slot, so they can still look up where it
    // was. The event carries only the item id.
    GameManagerEvents::OnSupplyExpired.Invoke(static_cast<std::uint32_t>(id));
    supply_state::UnEquipSupplyItem(supply);
}

}  // namespace bluegray::equipment_operations
