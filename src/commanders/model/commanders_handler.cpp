/*
 * Holds the configured commanders and applies the player's state to them: progress, equipped
 * items, seen marks and preset choices. LoadCommanders rebuilds the list and has to run before the
 * updates, because those find a commander by id and quietly skip an id that is not in the list.
 * Seen marks and preset indexes are not kept in the commanders but in Settings, under keys that
 * contain the user's id, so accounts do not share them. The searches walk the list from the front,
 * so its order decides which match is returned first.
 */
#include "commanders/model/commanders_handler.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {

// Game owns the handler, which is created on the first call. If Game lets go of it, the next call
// makes a new one with an empty list, and references obtained earlier must no longer be used.
CommandersHandler& CommandersHandler::Instance() {
    auto& held = Game::Instance().CommandersHandler;
    if (!held) held = std::make_shared<CommandersHandler>();
    return *held;
}

void CommandersHandler::LoadCommanders(JsonRef json) {
    // The old list is dropped before the node is looked at, so a node that is not an object leaves
    // no commanders instead of the previous ones. The new objects are built from configuration
    // alone; player data has to be applied to them again.
    commanders = {};
    json.Peek([this](const JsonNode& node) {
        if (!node.is_object()) return;
        for (const auto& [key, entry] : node.as_object()) AddCommander(key, entry);
    });
    MarkSideless();
}

void CommandersHandler::LoadCommanders(const ConfigDocument& config) {
    commanders = {};
    config.ForEachMember("commanders",
                         [this](std::string_view key, const JsonNode& entry) { AddCommander(key, entry); });
    MarkSideless();
}

void CommandersHandler::AddCommander(std::string_view key, const JsonNode& entry) {
    std::uint32_t id = 0;
    const auto read = std::from_chars(key.data(), key.data() + key.size(), id);
    // Parsing stops at the first character that is not a digit, so the end position is checked
    // too: "12" is accepted, while "12a", "-1" and a number beyond 32 bits are skipped.
    if (key.empty() || read.ec != std::errc{} || read.ptr != key.data() + key.size()) {
        log::Warn("[commanders] the commander key \"{}\" is not a commander id; skipped", key);
        return;
    }
    commanders.push_back(std::make_shared<Commander>(id, entry));
}

void CommandersHandler::MarkSideless() {
    for (const auto& commander : commanders) {
        const std::uint32_t id = commander->CommanderID;
        // Runs after construction, so it overrides whatever the entry gave for these ids. Id 16 is
        // affected only while IsEbf() holds.
        if (id == 10 || id == 12 || (id == 16 && ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf()))
            commander->staticData.HasSide = false;
    }
}

std::shared_ptr<Commander> CommandersHandler::GetCommander(std::uint32_t id) const {
    const auto found = std::find_if(commanders.begin(), commanders.end(),
                                    [id](const auto& commander) { return commander->CommanderID == id; });
    return found == commanders.end() ? nullptr : *found;
}

std::shared_ptr<Commander> CommandersHandler::GetCommanderByTalentId(std::uint32_t talentId) const {
    for (const auto& commander : commanders) {
        for (const auto& talent : commander->staticData.Talents) {
            // The id compared is that of the part item, not the talent's position among the
            // commander's talents. A talent place may be empty, hence the null check.
            if (talent && talent->TalentPartGameItemID == talentId) return commander;
        }
    }
    return nullptr;
}

void CommandersHandler::ClearCommanderPresets() {
    for (const auto& commander : commanders) commander->Presets.clear();
}

// Returns the id it read even when no such commander is in the list, so a nonzero result does not
// prove that anything was updated. A missing id gives 0.
std::uint32_t CommandersHandler::UpdateCommander(const JsonNode& json) {
    const JsonNode* idNode = tolerant_json::Member(json, "id");
    if (idNode == nullptr) return 0;
    const std::uint32_t id = tolerant_json::UInt(idNode, "a commander's id");
    if (const auto commander = GetCommander(id)) commander->SetCommanderPlayerData(json);
    return id;
}

void CommandersHandler::UpdateCommandersItems() {
    const Game& game = Game::Instance();
    for (const auto& item : game.CommanderEquipmentItems) {
        // An item with commander id 0 is skipped, which does not clear a slot it was in before;
        // emptying a slot is the work of OnRemoveExtraItem.
        if (item && item->CommanderId != 0) {
            OnEquipExtraItem(item->ItemTypeKey, item->SlotId, item->ItemId, item->CommanderId);
        }
    }
    for (const auto& item : game.CommanderSupplyItems) {
        if (item && item->CommanderId != 0)
            OnEquipExtraItem("supply", item->SlotId, item->ItemId, item->CommanderId);
    }
}

void CommandersHandler::OnEquipExtraItem(std::string_view slotType, std::int32_t slotId, std::int32_t itemId,
                                         std::uint32_t commanderId) {
    if (const auto commander = GetCommander(commanderId))
        commander->UpdateExtraItemSlot(slotType, slotId, itemId);
}

void CommandersHandler::OnRemoveExtraItem(std::string_view slotType, std::int32_t slotId,
                                          std::uint32_t commanderId) {
    const auto commander = GetCommander(commanderId);
    if (!commander) return;
    if (CommanderExtraItemSlot* slot = commander->GetItemSlot(slotType, slotId)) slot->Clear();
}

std::uint32_t CommandersHandler::GetFirstUnlockedCommanderId() const {
    for (const auto& commander : commanders) {
        if (commander->IsUnlocked()) return commander->CommanderID;
    }
    // 0 stands for "none", as it does in GetFirstUnseenCommanderId and SelectedCommanderID.
    return 0;
}

namespace {

std::string UserPart() {
    const auto& user = Game::Instance().m_User;
    return user ? std::to_string(user->Id) : std::string();
}

}  // namespace

std::string CommandersHandler::GetCommanderKey(std::uint32_t commanderId) const {
    // User 7 and commander 3 give "CommanderSeen_7_3". With no user set the middle part is empty,
    // so marks written then are not found once a user is there.
    return "CommanderSeen_" + UserPart() + "_" + std::to_string(commanderId);
}

bool CommandersHandler::IsCommanderSeen(std::uint32_t commanderId) const {
    // Only the presence of the key counts, not the value stored under it.
    return Settings::Instance().HasKey(GetCommanderKey(commanderId));
}

std::uint32_t CommandersHandler::GetFirstUnseenCommanderId() const {
    for (const auto& commander : commanders) {
        if (commander->IsUnlocked() && !IsCommanderSeen(commander->CommanderID))
            return commander->CommanderID;
    }
    return 0;
}

void CommandersHandler::SetCommandersAsSeen() {
    Settings& settings = Settings::Instance();
    bool stored = false;
    for (const auto& commander : commanders) {
        if (!commander->IsUnlocked() || IsCommanderSeen(commander->CommanderID)) continue;
        settings.SetInt(GetCommanderKey(commander->CommanderID), 1);
        stored = true;
    }
    // When nothing new was marked there is no save and no event. This also ends a possible loop: a
    // listener that calls this method again finds the keys already set and stops here.
    if (!stored) return;
    settings.Save();
    GameManagerEvents::CommanderRefreshed.Invoke(0);
}

std::shared_ptr<Commander> CommandersHandler::GetMayor() const {
    const std::uint32_t mayor = Game::Instance().MayorCommaderId;
    return mayor == 0 ? nullptr : GetCommander(mayor);
}

std::shared_ptr<Commander> CommandersHandler::GetDefender() const {
    // Only an owned commander defends: an unowned one is resting by default but has no level,
    // talents or skills to give.
    const auto resting = [](const std::shared_ptr<Commander>& c) {
        return c->IsUnlocked() && c->playerData.CommanderStatus == Commander::Status::Resting;
    };
    const std::uint32_t chosen = Game::Instance().DefenderCommanderId;
    if (const auto defender = chosen == 0 ? nullptr : GetCommander(chosen); defender && resting(defender)) {
        return defender;
    }
    // Sorts a copy, because the first-match searches depend on the order of the list itself.
    std::vector<std::shared_ptr<Commander>> order = commanders;
    // Highest level first, then most experience within the level; full ties keep list order. If a
    // level 12 commander is not resting and one of level 9 is, the level 9 one defends.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a->playerData.Level != b->playerData.Level) return a->playerData.Level > b->playerData.Level;
        return a->playerData.CurrentLevelXP > b->playerData.CurrentLevelXP;
    });
    const auto found = std::find_if(order.begin(), order.end(), resting);
    return found == order.end() ? nullptr : *found;
}

std::uint32_t CommandersHandler::SelectedCommanderID() const {
    return SelectedCommander ? SelectedCommander->CommanderID : 0;
}

std::string CommandersHandler::PresetIndexKey(std::uint32_t commanderId) const {
    return UserPart() + "_" + std::to_string(commanderId) + "_PresetIndex";
}

std::int32_t CommandersHandler::GetCommanderPresetIndex(std::uint32_t commanderId) const {
    // Id 0 asks about the selected commander. The result -1 means that no preset is active.
    const std::uint32_t id = commanderId == 0 ? SelectedCommanderID() : commanderId;
    const std::string key = PresetIndexKey(id);
    const Settings& settings = Settings::Instance();
    if (!settings.HasKey(key)) return -1;
    return static_cast<std::int32_t>(settings.GetInt(key, -1));
}

void CommandersHandler::SetCommanderPresetIndex(std::uint32_t commanderId, std::int32_t slot) {
    // Id 0 is not replaced by the selected commander here, so the caller passes the actual id.
    Settings::Instance().SetInt(PresetIndexKey(commanderId), slot);
}

void CommandersHandler::DeleteCommanderPresetPrefs(std::uint32_t commanderId) {
    Settings& settings = Settings::Instance();
    // Here 0 means every commander in the list, not the selected one as in
    // GetCommanderPresetIndex. Only the remembered index goes; the presets themselves stay.
    if (commanderId != 0) {
        if (settings.HasKey(PresetIndexKey(commanderId))) settings.DeleteKey(PresetIndexKey(commanderId));
        return;
    }
    for (const auto& commander : commanders) {
        const std::string key = PresetIndexKey(commander->CommanderID);
        if (settings.HasKey(key)) settings.DeleteKey(key);
    }
}

void CommandersHandler::CheckItemOnAnotherCommanderActivePreset(std::int32_t itemFromPreset) {
    for (const auto& commander : commanders) {
        const std::int32_t slot = GetCommanderPresetIndex(commander->CommanderID);
        // The selected commander is left out, so its own active preset survives even when it
        // contains the item.
        if (slot == -1 || commander == SelectedCommander) continue;
        const auto preset = commander->GetPresetBySlot(slot);
        if (!preset || !preset->Equipments.contains(itemFromPreset)) continue;
        // Only the active mark is removed, and the preset keeps its items. If commander 5 has
        // preset 2 active with item 40 in it while commander 3 is selected, passing 40 makes
        // commander 5's index read -1 from then on.
        Settings::Instance().DeleteKey(PresetIndexKey(commander->CommanderID));
    }
}

}  // namespace bluegray
