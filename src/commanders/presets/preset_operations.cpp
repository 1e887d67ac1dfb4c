/*
 * Saves, equips and resets presets by sending a request to the server and waiting for its answer
 * in a routine. The public functions build the routine, with its request body, and hand it to the
 * game controller's host, so they return before the outcome is known. Only an OK answer leads on
 * to the local commander data, the commanders window and the GameManagerEvents; a refusal is
 * logged and leaves those as they were. The routines take their arguments by value because they
 * still use them after the wait, when the caller is long gone.
 */
#include "commanders/presets/preset_operations.hpp"

#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ports/commanders_windows.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::preset_operations {
namespace {

// The value at which the commanders window skips its step for the first unlocked commander of a
// rarity.
constexpr auto kNoRarity = static_cast<ItemRarity>(99);

// Without a host the routine is not started: the error is logged with `what` as the action's name,
// and the caller's callbacks are not called.
void StartPresetRoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[commanders] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Asks for the commander's refresh alone: no skill points, rarity or item. The call only starts
// the opening, and the refresh comes at least a frame later, so the caller's next lines run before
// it.
void OpenCommanders(std::uint32_t commanderId) {
    commanders_windows::OpenCommandersWindow(commanderId, false, kNoRarity, nullptr);
}

std::string MessageText(const Response& response) {
    return response.HasMessage() ? boost::json::serialize(response.Message()) : std::string();
}

// "NotEnoughGold" only for an item to be bought with less gold than its price.
void PresetItemRefused(bool getAndUse, std::optional<std::int64_t> goldCost) {
    UINotification* toasts = UINotification::Instance();
    if (toasts == nullptr) return;
    // Judged by the gold held locally, not by the server's message. With a price of 500, 499 gold
    // gives the gold text, while 500 gold, no price or an item already owned gives the general
    // error.
    const bool goldShort =
        getAndUse && goldCost && static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < *goldCost;
    if (goldShort) {
        toasts->Show(texts::Term("HeroPreset"), texts::Term("NotEnoughGold"), "advisor_circle");
    } else {
        toasts->Show(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "error_icon");
    }
}

// `draft` is shared, so it stays alive across the wait even if the window that made it closes.
// Either callback may be empty.
Routine ISaveCommanderPreset(std::shared_ptr<CommanderPreset> draft, std::function<void()> onSaved,
                             std::function<void()> onRefused) {
    const JsonObject body = SaveCommanderPresetBody(*draft);
    log::Info("SaveCommanderPreset {}", boost::json::serialize(body));
    Response response;
    co_await RequestManager::Instance().Send(kSavePreset, body, response);
    if (response.Code() != Response::OK) {
        log::Info("ERROR SAVING PRESET: {}", MessageText(response));
        if (onRefused) onRefused();
        co_return;
    }
    if (const auto commander = CommandersHandler::Instance().SelectedCommander) {
        // Null entries go too, and removing the slot's old preset first keeps a single one per
        // slot. The new one goes to the end: saving slot 2 over slots 1, 2, 3 leaves the order 1,
        // 3, 2, so look presets up by Slot, not by position. The list holds the draft object
        // itself, not a copy.
        std::erase_if(commander->Presets, [&](const auto& p) { return !p || p->Slot == draft->Slot; });
        commander->Presets.push_back(draft);
    }
    // Called after the list has changed, so the callback and the event listeners below already
    // find the new preset there.
    if (onSaved) onSaved();
    OpenCommanders(draft->CommanderId);
    FireOnUpdateCommanderPreset(draft->Slot);
    FireOnUpdateAllCommanderPresets();
}

// The interface stays blocked from before the request until after either outcome. Both branches
// must reach the unblocking at the end; an early co_return added between would skip it.
Routine ISaveHeroPreset(JsonObject body, std::uint32_t commanderId) {
    InterfaceBlocking::Instance().BlockUI("");
    // Logged before the send, which moves the body away.
    log::Info("message {}", boost::json::serialize(body));
    Response response;
    co_await RequestManager::Instance().Send(kSavePreset, std::move(body), response);
    if (response.Code() == Response::OK) {
        OpenCommanders(commanderId);
    } else {
        log::Info("ERROR SAVING PRESET: {}", MessageText(response));
    }
    InterfaceBlocking::Instance().UnBlockUI("");
}

Routine IEquipHeroPreset(std::string itemId, std::int32_t slotIndex, std::function<void()> succes,
                         std::uint32_t commanderId, bool getAndUse, std::optional<std::int64_t> goldCost) {
    // Done before the request, so the modals are closed even when the server then refuses.
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    Response response;
    co_await RequestManager::Instance().Send(
        kUsePresetItem, UsePresetItemBody(itemId, slotIndex, commanderId, getAndUse), response);
    if (response.Code() != Response::OK) {
        PresetItemRefused(getAndUse, goldCost);
        log::Info("ERROR equipping preset[{}] {}", slotIndex, MessageText(response));
        co_return;
    }
    OpenCommanders(commanderId);
    CommandersHandler& handler = CommandersHandler::Instance();
    const std::int32_t old = handler.GetCommanderPresetIndex(0);
    handler.SetCommanderPresetIndex(handler.SelectedCommanderID(), slotIndex);
    if (succes) succes();
    // Going from slot 1 to slot 3 announces 1 as updated, then 3 as the commander's slot. With no
    // earlier preset (-1), or the same slot again, neither event fires.
    if (old != -1 && old != slotIndex) {
        FireOnUpdateCommanderPreset(old);
        GameManagerEvents::OnUpdateCommanderPresetSlot.Invoke(slotIndex);
    }
}

Routine IResetHeroPreset(std::string itemId, std::int32_t slotIndex, std::uint32_t commanderId,
                         bool getAndUse, std::optional<std::int64_t> goldCost) {
    Response response;
    co_await RequestManager::Instance().Send(
        kUsePresetItem, UsePresetItemHeroBody(itemId, slotIndex, commanderId, getAndUse), response);
    if (response.Code() != Response::OK) {
        PresetItemRefused(getAndUse, goldCost);
        log::Info("Reset not OK {}", MessageText(response));
        co_return;
    }
    // The slot's local contents are reset before the events below, so their listeners read the
    // reset preset.
    if (const auto commander = CommandersHandler::Instance().SelectedCommander)
        commander->ResetCommanderPreset(slotIndex);
    FireOnRemoveAppliedPreset(0);
    OpenCommanders(commanderId);
    FireOnUpdateCommanderPreset(slotIndex);
    log::Info("Reset OK {}", MessageText(response));
}

}  // namespace

// The same keys as SaveHeroPresetBody, since both go out as the same request; here the type is
// fixed and the values come from the draft.
JsonObject SaveCommanderPresetBody(const CommanderPreset& preset) {
    return JsonObject{
        {"type", "commander"},
        {"name", preset.Name},
        {"slot", preset.Slot},
        {"commanderId", preset.CommanderId},
        {"preset", JsonObject{{"equipment", preset.EquipmentJson}, {"skills", preset.SkillsJson}}},
    };
}

JsonObject SaveHeroPresetBody(const std::string& presetType, const std::string& presetName,
                              std::int32_t presetSlot, const JsonObject& skillPreset,
                              const JsonObject& equipmentPreset, std::uint32_t commanderId) {
    return JsonObject{
        {"type", presetType},
        {"name", presetName},
        {"slot", presetSlot},
        {"commanderId", commanderId},
        {"preset", JsonObject{{"equipment", equipmentPreset}, {"skills", skillPreset}}},
    };
}

// Optional keys are left out rather than sent as 0 or false: slot 2 with commander 0 and no
// purchase gives just `id` and `slot`.
JsonObject UsePresetItemBody(const std::string& itemId, std::int32_t slotIndex, std::uint32_t commanderId,
                             bool getAndUse) {
    JsonObject body{{"id", itemId}, {"slot", slotIndex}};
    if (commanderId != 0) body["commanderId"] = commanderId;
    if (getAndUse) body["spendGold"] = true;
    return body;
}

// Unlike UsePresetItemBody, this one names the commander even when the id is 0.
JsonObject UsePresetItemHeroBody(const std::string& itemId, std::int32_t slotIndex, std::uint32_t commanderId,
                                 bool getAndUse) {
    JsonObject body{{"id", itemId}, {"slot", slotIndex}};
    if (getAndUse) body["spendGold"] = true;
    body["commanderId"] = commanderId;
    return body;
}

void SaveCommanderPreset(std::shared_ptr<CommanderPreset> draft, std::function<void()> onSaved,
                         std::function<void()> onRefused) {
    // A null draft ends here without a request, and neither callback is called.
    if (!draft) return;
    StartPresetRoutine(ISaveCommanderPreset(std::move(draft), std::move(onSaved), std::move(onRefused)),
                       "savePreset");
}

void SaveHeroPreset(std::string presetType, std::string presetName, std::int32_t presetSlot,
                    JsonObject skillPreset, JsonObject equipmentPreset, std::uint32_t commanderId) {
    StartPresetRoutine(ISaveHeroPreset(SaveHeroPresetBody(presetType, presetName, presetSlot, skillPreset,
                                                          equipmentPreset, commanderId),
                                       commanderId),
                       "savePreset");
}

// `goldCost` is not sent; it only helps choose the text shown on a refusal. `succes` runs only
// after an OK answer, once the new slot index is stored.
void EquipHeroPreset(std::string itemId, std::int32_t slotIndex, std::function<void()> succes,
                     std::uint32_t commanderId, bool getAndUse, std::optional<std::int64_t> goldCost) {
    StartPresetRoutine(
        IEquipHeroPreset(std::move(itemId), slotIndex, std::move(succes), commanderId, getAndUse, goldCost),
        "usePresetItem");
}

void ResetHeroPreset(std::string itemId, std::int32_t slotIndex, std::uint32_t commanderId, bool getAndUse,
                     std::optional<std::int64_t> goldCost) {
    StartPresetRoutine(IResetHeroPreset(std::move(itemId), slotIndex, commanderId, getAndUse, goldCost),
                       "resetPresetItem");
}

void FireOnUpdateCommanderPreset(std::int32_t slot) {
    GameManagerEvents::OnUpdateCommanderPreset.Invoke(slot);
}

// Uses the single-slot event with 0 in place of a slot number, so its listeners have to handle 0
// as well.
void FireOnUpdateAllCommanderPresets() {
    GameManagerEvents::OnUpdateCommanderPreset.Invoke(0);
}

void FireOnUpdateCommanderSetPresetItem(std::int32_t equipmentId) {
    GameManagerEvents::OnUpdateCommanderSetPresetItem.Invoke(equipmentId);
}

void FireOnUpdateCommanderSetItem(std::int32_t equipmentId) {
    GameManagerEvents::OnUpdateCommanderSetItem.Invoke(equipmentId);
}

// A commanderId of 0 means the selected commander.
void FireOnRemoveAppliedPreset(std::uint32_t commanderId) {
    CommandersHandler& handler = CommandersHandler::Instance();
    const std::uint32_t id = commanderId == 0 ? handler.SelectedCommanderID() : commanderId;
    const std::int32_t slot = handler.GetCommanderPresetIndex(id);
    // -1 means no preset is applied, so there is nothing to forget or announce. Otherwise the slot
    // has been read before the stored index is deleted, because the event still has to carry it.
    if (slot == -1) return;
    handler.DeleteCommanderPresetPrefs(id);
    GameManagerEvents::OnUpdateCommanderPresetSlot.Invoke(slot);
}

}  // namespace bluegray::preset_operations
