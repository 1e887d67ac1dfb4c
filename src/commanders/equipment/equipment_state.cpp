/*
 * Applies equipment changes to the in-memory model at once and turns them into server requests
 * only at commit. An edit begins by recording where each owned piece is; equipping and unequipping
 * then alter the pieces directly, and the commit compares the recorded placements with the present
 * ones, slot by slot. Both the snapshot and the pieces are shared state, so the snapshot has to be
 * taken before the first change. Each request carries its own undo, which outlives the edit
 * because replies come later. Presets reuse the same equip step but send nothing.
 */
#include "commanders/equipment/equipment_state.hpp"

#include <algorithm>
#include <utility>

#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray::equipment_state {
namespace {

using Piece = std::shared_ptr<CommanderEquipmentItem>;

// Where a piece was when the pending edit began.
struct Placement {
    Piece piece;
    std::uint32_t CommanderId = 0;
    std::int32_t SlotId = 0;
    bool IsEquipped = false;
};

// While active is false the other fields mean nothing, and a commit sends no requests. The
// placements hold shared pointers, so a recorded piece stays alive even if the owned list is
// rebuilt during the edit.
struct PendingEdit {
    bool active = false;
    std::uint32_t commanderId = 0;
    std::vector<Placement> placements;  // every owned piece, in list order
};

// One edit exists for the whole process. Starting another one replaces it; edits do not nest.
PendingEdit& PendingEditState() {
    static PendingEdit edit;
    return edit;
}

// One slot of a commander: the piece's type and its slot within the type.
struct SlotKey {
    std::string type;
    std::int32_t slot = 0;
    bool operator==(const SlotKey&) const = default;
};

// The callers treat 0 as "no commander selected", the same value a piece carries when nobody wears
// it.
std::uint32_t SelectedId() {
    return CommandersHandler::Instance().SelectedCommanderID();
}

void FireSetItem(std::int32_t itemId) {
    GameManagerEvents::OnUpdateCommanderSetItem.Invoke(itemId);
}

// The piece in each slot of the commander, as the placements give them (start) or as they are now.
std::vector<std::pair<SlotKey, Piece>> WornAtStart(const PendingEdit& edit) {
    std::vector<std::pair<SlotKey, Piece>> worn;
    for (const Placement& p : edit.placements) {
        if (p.CommanderId == edit.commanderId)
            worn.emplace_back(SlotKey{p.piece->ItemTypeKey, p.SlotId}, p.piece);
    }
    return worn;
}

std::vector<std::pair<SlotKey, Piece>> WornNow(std::uint32_t commanderId) {
    std::vector<std::pair<SlotKey, Piece>> worn;
    for (const auto& piece : Game::Instance().CommanderEquipmentItems) {
        if (piece && piece->CommanderId == commanderId)
            worn.emplace_back(SlotKey{piece->ItemTypeKey, piece->SlotId}, piece);
    }
    return worn;
}

// A null result means that the slot is empty, and SendNetChange relies on this to tell an unequip
// from an equip.
Piece InSlot(const std::vector<std::pair<SlotKey, Piece>>& worn, const SlotKey& key) {
    for (const auto& [k, piece] : worn) {
        if (k == key) return piece;
    }
    return nullptr;
}

// The pieces go back where they were when the edit began, in the order given.
std::function<void()> PutBack(std::vector<Placement> placements) {
    // The placements are moved into the closure because it runs when a refusal arrives, after the
    // commit has already cleared the pending edit.
    return [placements = std::move(placements)] {
        for (const Placement& p : placements) {
            if (!p.piece) continue;
            // The piece comes off before its slot number is rewritten, so it is released under the
            // slot it holds now, not under the one it returns to.
            p.piece->Unequip();
            p.piece->SlotId = p.SlotId;
            // A start commander of 0 means nobody wore the piece, so it only stays off.
            if (p.CommanderId != 0) p.piece->Equip(p.CommanderId);
            // Set last, so that the recorded flag wins over whatever the two calls above left in
            // it.
            p.piece->IsEquipped = p.IsEquipped;
            GameManagerEvents::OnUpdateCommanderItem.Invoke(p.piece->ItemId);
        }
    };
}

// A piece that joined the list after the edit began has no placement. It is treated as worn by
// nobody, so undoing its equip just takes it off.
Placement StartOf(const PendingEdit& edit, const Piece& piece) {
    for (const Placement& p : edit.placements) {
        if (p.piece == piece) return p;
    }
    return Placement{piece, 0, piece ? piece->SlotId : 0, false};
}

// The requests of the edit's net change: unequips of emptied slots, then equips of changed ones.
void SendNetChange(const PendingEdit& edit) {
    // Example: a slot held piece 5 at the start and holds 7 now, which sends one equip of 7.
    // Another slot held 9, is empty now and 9 is on nobody, which sends one unequip of 9. A slot
    // that went from 5 to 7 and back to 5 sends nothing.
    const auto start = WornAtStart(edit);
    const auto now = WornNow(edit.commanderId);
    // The union of the slots used at either end of the edit, each once. Slots filled only now must
    // be added, or a piece put into an empty slot would never be sent.
    std::vector<SlotKey> keys;
    for (const auto& [key, piece] : start) keys.push_back(key);
    for (const auto& [key, piece] : now) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    for (const SlotKey& key : keys) {
        const Piece first = InSlot(start, key);
        const Piece last = InSlot(now, key);
        // A piece worn in another slot of the commander now is moved there by its own equip.
        if (!first || last || first->CommanderId == edit.commanderId) continue;
        // The slot comes from the key, since the piece's own SlotId may have changed since the
        // start.
        equipment_operations::UnequipEquipment(first->ItemId, key.slot, edit.commanderId,
                                               PutBack({StartOf(edit, first)}));
    }
    for (const SlotKey& key : keys) {
        const Piece first = InSlot(start, key);
        const Piece last = InSlot(now, key);
        // The pointers are compared, so the same record in the same slot counts as unchanged.
        if (!last || last == first) continue;
        // Refused: the new piece back where it came from, then the old one back into the slot.
        std::vector<Placement> back;
        back.reserve(2);
        // If the new piece came from another commander, its start placement names that commander,
        // and a refusal returns it there.
        back.push_back(StartOf(edit, last));
        if (first) back.push_back(StartOf(edit, first));
        equipment_operations::EquipEquipment(last->ItemId, key.slot, edit.commanderId,
                                             PutBack(std::move(back)));
    }
}

}  // namespace

// Null when the configuration is not loaded or does not know the id; callers have to check for it.
std::shared_ptr<EquipmentItem> GetEquipmentItemDefinition(std::int32_t itemId) {
    const auto& definitions = Game::Instance().EquipmentItemsDefinitions;
    if (!definitions) return nullptr;
    for (const auto& definition : *definitions) {
        if (definition && definition->ItemId == itemId) return definition;
    }
    return nullptr;
}

std::shared_ptr<SupplyItem> GetSupplyItemDefinition(std::int32_t itemId) {
    const auto& definitions = Game::Instance().SupplyItemsDefinitions;
    if (!definitions) return nullptr;
    for (const auto& definition : *definitions) {
        if (definition && definition->ItemId == itemId) return definition;
    }
    return nullptr;
}

std::vector<std::int32_t> AvailableEquipmentIds(const std::string& itemType) {
    std::vector<std::int32_t> ids;
    const auto& definitions = Game::Instance().EquipmentItemsDefinitions;
    if (!definitions) return ids;
    for (const auto& definition : *definitions) {
        if (definition && definition->ItemType == itemType) ids.push_back(definition->ItemId);
    }
    return ids;
}

// Matches by item id alone, whoever wears the piece, and returns the first match in list order.
std::shared_ptr<CommanderEquipmentItem> GetEquipmentItemState(std::int32_t itemId) {
    for (const auto& piece : Game::Instance().CommanderEquipmentItems) {
        if (piece && piece->ItemId == itemId) return piece;
    }
    return nullptr;
}

// Call this before the first change. A second call during an edit makes the present state the new
// baseline, so changes made before it would no longer be sent.
void StoreInitialState(const std::string& itemTypeKey, std::int32_t slot) {
    Game& game = Game::Instance();
    const std::uint32_t selected = SelectedId();
    game.ItemJustEquipped = nullptr;
    game._equippedItemWasUnequipped = false;
    game._itemAlreadyEquipped = nullptr;
    for (const auto& piece : game.CommanderEquipmentItems) {
        // The test for a nonzero selection matters: without it, a piece worn by nobody (commander
        // 0) would match when no commander is selected.
        if (piece && piece->ItemTypeKey == itemTypeKey && piece->SlotId == slot &&
            piece->CommanderId == selected && selected != 0) {
            game._itemAlreadyEquipped = piece;
            break;
        }
    }
    PendingEdit& edit = PendingEditState();
    // Pieces of all commanders are recorded, not just the selected one's, because an equip can
    // take a piece from another commander and a refusal must give it back.
    edit = PendingEdit{true, selected, {}};
    for (const auto& piece : game.CommanderEquipmentItems) {
        if (piece)
            edit.placements.push_back(Placement{piece, piece->CommanderId, piece->SlotId, piece->IsEquipped});
    }
}

void EquipEquipmentItem(const std::shared_ptr<CommanderEquipmentItem>& itemState, std::int32_t slotId) {
    const std::uint32_t selected = SelectedId();
    if (!itemState || selected == 0) {
        log::Warn("[commanders] a piece can only be put on the selected commander");
        return;
    }
    Game& game = Game::Instance();
    // This also catches itemState itself when another commander or nobody wears it. It runs before
    // SlotId changes, so the piece leaves its old owner with its old slot number.
    for (const auto& piece : game.CommanderEquipmentItems) {
        if (piece && piece->ItemTypeKey == itemState->ItemTypeKey && piece->ItemId == itemState->ItemId &&
            piece->CommanderId != selected) {
            piece->Unequip();
            FireSetItem(piece->ItemId);
        }
    }
    // Must be set before the next loop, which finds the occupant by comparing with this slot.
    itemState->SlotId = slotId;
    for (const auto& piece : game.CommanderEquipmentItems) {
        if (piece && piece->ItemTypeKey == itemState->ItemTypeKey && piece->SlotId == itemState->SlotId &&
            piece->CommanderId == selected) {
            piece->Unequip();
            FireSetItem(piece->ItemId);
        }
    }
    // Only after the slot has been emptied, so that two pieces of one type do not claim the same
    // slot.
    itemState->Equip(selected);
    game.ItemJustEquipped = itemState;
    game.ItemsEquipped.push_back(itemState);
}

void UnEquipEquipmentItem(const std::shared_ptr<CommanderEquipmentItem>& itemState, std::int32_t /*slotId*/) {
    if (!itemState) return;
    Game& game = Game::Instance();
    itemState->Unequip();
    auto& equipped = game.ItemsEquipped;
    // Removes every entry of the piece, since equipping it several times in one edit adds it
    // several times.
    equipped.erase(std::remove(equipped.begin(), equipped.end(), itemState), equipped.end());
    // Compared by item id: the flag is raised only for the item that was in the slot the edit was
    // opened on.
    if (game._itemAlreadyEquipped && game._itemAlreadyEquipped->ItemId == itemState->ItemId)
        game._equippedItemWasUnequipped = true;
}

// Sends the net change between the edit's start and now, slot by slot, rather than one request per
// piece equipped: a slot changed and changed back sends nothing, and a piece displaced later in the
// same edit is not sent as worn.
void CommitModifiedState(bool isPreset) {
    Game& game = Game::Instance();
    PendingEdit& edit = PendingEditState();
    if (!isPreset && edit.active) SendNetChange(edit);
    // Cleared after sending, so a second commit sends nothing. The undo closures keep their own
    // copies and are not affected.
    edit = PendingEdit{};
    game.ItemJustEquipped = nullptr;
    game.ItemsEquipped.clear();
}

// Leaves the pending edit and its baseline alone, so a later commit still sends the net change.
void ClearEquippedItems() {
    Game::Instance().ItemsEquipped.clear();
}

// Unlike a commit, this sends nothing and also clears the record of the item that was in the
// opened slot.
void ResetPendingEdit() {
    PendingEditState() = PendingEdit{};
    Game& game = Game::Instance();
    game.ItemJustEquipped = nullptr;
    game.ItemsEquipped.clear();
    game._itemAlreadyEquipped = nullptr;
    game._equippedItemWasUnequipped = false;
}

void EquipCommanderPreset(std::int32_t slotId) {
    CommandersHandler& handler = CommandersHandler::Instance();
    const auto commander = handler.SelectedCommander;
    if (!commander) return;
    // The tree is emptied before the preset's points go in, so that they do not add to the earlier
    // ones.
    commander->ResetHeroSkillTree(false);
    const auto preset = commander->GetPresetBySlot(slotId);
    if (!preset) return;
    for (const auto& [skill, points] : preset->Skills) {
        commander->UpdateSkillPoints(skill, points);
        commander->ConsumeAvailablePoints(points);
    }
    Game& game = Game::Instance();
    // Everything comes off first, so slots that the preset does not name end up empty.
    for (const auto& piece : game.CommanderEquipmentItems) {
        if (piece && piece->CommanderId == commander->CommanderID) piece->Unequip();
    }
    for (const auto& [itemId, slot] : preset->Equipments) {
        const auto pieces = game.CommanderEquipmentItems;  // equipping does not change the list
        for (const auto& piece : pieces) {
            if (!piece || piece->ItemId != itemId) continue;
            if (piece->IsEquippedOnAnotherCommander(commander->CommanderID)) {
                // Called while the piece is still on the other commander, before Unequip releases
                // it.
                handler.CheckItemOnAnotherCommanderActivePreset(itemId);
                piece->Unequip();
            }
            EquipEquipmentItem(piece, slot);
            // With true this sends nothing, but it ends any pending edit, so a later commit cannot
            // send the preset's pieces as if the player had put them on by hand.
            CommitModifiedState(true);
        }
    }
    GameManagerEvents::CommanderRefreshed.Invoke(0);
}

}  // namespace bluegray::equipment_state
