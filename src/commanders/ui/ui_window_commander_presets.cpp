/*
 * Builds the window in which the selected commander's preset slots are named, edited, equipped,
 * cleared and saved, one row to a slot. Showing the window lays the rows out one per frame; a row
 * finds its preset by slot number and asks the commander_presets rules which buttons and name
 * parts to show. The commander's draft is the state they share: while one exists, the other slots'
 * rows and the title are covered and the back button asks first. Changes arrive through
 * GameManagerEvents::OnUpdateCommanderPreset, which rows and window listen to while enabled or
 * shown. Equipping is a chain of confirmation, item search, purchase offer and request, with
 * callbacks that refresh the row.
 */
#include "commanders/ui/ui_window_commander_presets.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "city/ports/city_research_port.hpp"
#include "city/ports/city_screens.hpp"
#include "city/ports/city_university_port.hpp"
#include "commanders/commander_operations.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ports/commanders_windows.hpp"
#include "commanders/presets/preset_operations.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/commander_preset_rules.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "commanders/ui/ui_window_commander_auto_equip.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "items/ports/march_items_port.hpp"
#include "model/items/item_types.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace preset_rules = commander_presets;
using PresetState = CommanderPreset::CommanderPresetState;

// The research whose benefit is the number of open preset slots.
constexpr std::int32_t kPresetsResearch = 40;
// The college's research category whose researches open more preset slots.
constexpr std::int32_t kPresetsCombatResearch = 3;
constexpr Color kPresetsInk{0.1f, 0.1f, 0.12f, 1};

// A borrowed pointer, null when no commander is selected. Callbacks that run after a popup ask for
// it again instead of capturing it, because the selection may have changed by then.
Commander* PresetsSelected() {
    return CommandersHandler::Instance().SelectedCommander.get();
}

// The research benefit at its current level is the slot count itself; the cast drops any fraction,
// so a benefit of 3.0 means slots 1 to 3 are open.
std::int32_t PresetsUnlocked() {
    const CityResearchPort& research = Ports::Get<CityResearchPort>();
    return static_cast<std::int32_t>(
        research.GetTotalBenefits(kPresetsResearch, research.CurrentLevel(kPresetsResearch)));
}

// Matches on the preset's own Slot number, not on its position in the list, which may hold null
// entries. Null means that the slot has no preset yet, or that no commander is selected; rows
// treat both as an empty slot.
std::shared_ptr<CommanderPreset> PresetsOfSlot(std::int32_t slot) {
    const Commander* commander = PresetsSelected();
    if (commander == nullptr) return nullptr;
    for (const auto& preset : commander->Presets)
        if (preset && preset->Slot == slot) return preset;
    return nullptr;
}

bool PresetsDraftExists() {
    const Commander* commander = PresetsSelected();
    return commander != nullptr && commander->IsDraftInProgress();
}

// The slot number of the preset in use. Rows compare it with their own slot to choose the
// background and to ignore a tap on Equip for the preset already applied.
std::int32_t PresetsApplied() {
    return CommandersHandler::Instance().GetCommanderPresetIndex(0);
}

// Replaces the first occurrence only and returns the text unchanged when the key is absent, so a
// translation that lacks the placeholder still shows. With key "{COMMANDER}" and value "Ann",
// "{COMMANDER} is locked" becomes "Ann is locked".
std::string PresetsReplaced(std::string text, const std::string& key, const std::string& value) {
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

void PresetsToast(const std::string& title, const std::string& text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// The name is escaped before it goes into the message, so that characters in it are not read as
// rich text markup.
void PresetsLockedToast(const Commander& commander) {
    PresetsToast(texts::Term("ActionNotCompleted"),
                 PresetsReplaced(texts::Term("PresetsCommanderLocked"), "{COMMANDER}",
                                 Utils::EscapeRichText(commander.Name())),
                 "_empty");
}

// Hides whatever screen is on top at the moment of the call. The confirmation popups take it as
// their cancel action, when the popup itself is the top screen.
void PresetsHideTop() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

Routine PresetsHideTopLater() {
    co_await WaitSeconds{0.1f};
    PresetsHideTop();
}

// A preset applied with an item bought for it: the skill tree opens on the commander itself and
// the top screen goes a moment later. The routine has no owner: the presets window's rows go when
// it hides.
void PresetsAfterBoughtItem() {
    commander_skills::OpenCommanderSkillsWindow(0);
    Engine::Current().StartRoutine(PresetsHideTopLater(), {});
}

// Turns the model's state into the one the row rules understand. A missing preset and a state
// outside the three listed both count as None, so the rules see an empty slot.
preset_rules::RowPreset PresetsKind(const CommanderPreset* preset) {
    if (preset == nullptr) return preset_rules::RowPreset::None;
    switch (preset->State) {
        case PresetState::Set:
            return preset_rules::RowPreset::Set;
        case PresetState::PartiallySet:
            return preset_rules::RowPreset::PartiallySet;
        case PresetState::InEditMode:
            return preset_rules::RowPreset::Draft;
    }
    return preset_rules::RowPreset::None;
}

// The seven places of a row: type, the type's slot number, and the place.
const CommanderPresetItemSlot kPresetPlaces[] = {
    {CommanderPresetItemSlot::PresetType::Helmet, 1, 1},
    {CommanderPresetItemSlot::PresetType::BodyArmor, 1, 2},
    {CommanderPresetItemSlot::PresetType::Weapon, 1, 3},
    {CommanderPresetItemSlot::PresetType::Gauntlet, 1, 4},
    {CommanderPresetItemSlot::PresetType::Boots, 1, 5},
    {CommanderPresetItemSlot::PresetType::Accessory, 1, 6},
    {CommanderPresetItemSlot::PresetType::Accessory, 2, 7},
};

// The strings are compared with ItemTypeKey of the owned pieces, so they must match those keys
// exactly. Both accessory places share one key and are told apart by their slot number, 1 or 2.
const char* PresetsTypeKey(CommanderPresetItemSlot::PresetType type) {
    switch (type) {
        case CommanderPresetItemSlot::PresetType::Helmet:
            return "helmet";
        case CommanderPresetItemSlot::PresetType::BodyArmor:
            return "bodyarmor";
        case CommanderPresetItemSlot::PresetType::Weapon:
            return "weapon";
        case CommanderPresetItemSlot::PresetType::Gauntlet:
            return "gauntlet";
        case CommanderPresetItemSlot::PresetType::Boots:
            return "boots";
        case CommanderPresetItemSlot::PresetType::Accessory:
            return "accessory";
    }
    return "";
}

}  // namespace

namespace commander_presets {

void OpenPresets() {
    Commander* commander = PresetsSelected();
    if (commander == nullptr) return;
    // Logged before the level check, so a tap refused for a locked commander is recorded too.
    commander_operations::LogCommanderWindowAction(
        {{"target", JsonNode("presetOptionsButton")}, {"commander", JsonNode(commander->CommanderID)}});
    // A commander at level 0 counts as locked: the window stays shut and a toast says why.
    if (commander->playerData.Level > 0) {
        if (ScreenManager* screens = ScreenManager::Find())
            screens->ShowScreen(UIWindowCommanderPresets::kScreenName, true);
        return;
    }
    PresetsLockedToast(*commander);
}

std::int32_t UnlockedPresetSlots() {
    return PresetsUnlocked();
}

// The same level check as OpenPresets, but without the log entry, which names the options button
// as its target.
void OpenPresetSettings() {
    Commander* commander = PresetsSelected();
    if (commander == nullptr) return;
    if (commander->playerData.Level > 0) {
        if (ScreenManager* screens = ScreenManager::Find())
            screens->ShowScreen(UIWindowCommanderPresets::kScreenName, true);
        return;
    }
    PresetsLockedToast(*commander);
}

// First step of equipping: nothing is sent until the player confirms. onApplied is handed on to
// run once the preset is applied, onBought runs only when the item had to be bought. A null preset
// is accepted and leaves the number in the question blank.
void EquipPreset(std::int32_t slot, std::shared_ptr<CommanderPreset> preset, std::function<void()> onApplied,
                 std::function<void()> onBought) {
    const std::string text =
        PresetsReplaced(texts::Term("EquipHeroPresetConfirmationDescription"), "{PRESET_NUMBER}",
                        preset ? Utils::EscapeRichText(preset->Name) : "");
    // Captures copies, since the popup calls this after EquipPreset has returned.
    const auto next = [slot, onApplied, onBought] { ContinueWithItemCheck(slot, onApplied, onBought); };
    // Pieces worn by other commanders change the question: the player gets a warning that lists
    // them instead of the plain confirmation. Both windows continue with the same next step, so
    // exactly one of them may open, hence the return after the first.
    auto worn =
        preset ? preset->GetItemsEquippedOnOtherCommanders() : std::vector<std::shared_ptr<EquipmentItem>>{};
    if (!worn.empty()) {
        commander_items_windows::OpenUnequipWarning(
            fmt::format("{}\n {}", text, texts::Term("PresetEquipmentInUseErrorText")), std::move(worn),
            next);
        return;
    }
    UIWindowGeneralPopup::ShowGeneral(next, &PresetsHideTop, texts::Term("HeroPreset"), text);
}

// Second step, after the confirmation. An item found by the first search is used at once without
// gold; otherwise the second search finds one to offer for gold. When that finds nothing either,
// the chain ends here and neither callback runs.
void ContinueWithItemCheck(std::int32_t slot, std::function<void()> onApplied,
                           std::function<void()> onBought) {
    const std::shared_ptr<Item> item = Ports::Get<ItemUseListPort>().HeroPresetItem(false, false);
    if (item) {
        EquipPresetWithItem(Ports::Get<MarchItemsPort>().ItemId(*item), slot, false, 0, std::move(onApplied));
        return;
    }
    const std::shared_ptr<Item> offered = Ports::Get<ItemUseListPort>().HeroPresetItem(false, true);
    if (!offered) return;
    MarchItemsPort& items = Ports::Get<MarchItemsPort>();
    // Id and price are read now and captured by value, so the purchase uses the price that held
    // when the offer was opened.
    const std::string id = items.ItemId(*offered);
    const std::int64_t cost = items.GoldCost(*offered);
    items.ShowItemNeededOnTop(
        [id, cost, slot, onApplied, onBought] {
            // The gold is read when the player accepts, not when the offer opens, so gold spent or
            // gained in between counts. With a price of 500, a balance of 499 leads to the store
            // and a balance of 500 is enough.
            if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < cost) {
                UIWindowGeneralPopup::ShowGoToStore();
                return;
            }
            EquipPresetWithItem(id, slot, true, cost, onApplied);
            // Runs as soon as the request has been handed over, without waiting for onApplied. For
            // a row's Equip button this is what opens the skill tree and then hides the top
            // screen.
            if (onBought) onBought();
        },
        texts::Term("NoEquipHeroPresetItem"), offered);
}

// Last step, shared by the owned and the bought item. goldCost counts only with getAndUse;
// otherwise no price is passed on, so the 0 given for an owned item is never sent as a price.
void EquipPresetWithItem(const std::string& itemId, std::int32_t slot, bool getAndUse, std::int64_t goldCost,
                         std::function<void()> onApplied) {
    const Commander* commander = PresetsSelected();
    if (commander == nullptr) return;
    preset_operations::EquipHeroPreset(
        itemId, slot,
        [slot, onApplied] {
            // The equipment state changes before onApplied runs, because that callback redraws the
            // row and should find the new state in place.
            equipment_state::EquipCommanderPreset(slot);
            if (onApplied) onApplied();
        },
        commander->CommanderID, getAndUse, getAndUse ? std::optional<std::int64_t>(goldCost) : std::nullopt);
}

// Returns true when the research screen opened. Otherwise the open modals are closed first and a
// toast explains that there is no college, so a caller has nothing more to report.
bool OpenPresetsResearch() {
    if (Ports::Get<CityUniversityPort>().OpenUniversityResearch(kPresetsCombatResearch)) return true;
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    PresetsToast(texts::Term("NoCollegeTitle"), texts::Term("NoCollegeDescription"), "advisor_circle");
    return false;
}

}  // namespace commander_presets

// ---- UICommanderNameHelper

void UICommanderNameHelper::Set(std::int32_t presetSlot, std::shared_ptr<CommanderPreset> commanderPreset) {
    // The row calls this on each redraw. Since it ends with SetState(false), a redraw also closes
    // a name editor that is open.
    _presetSlot = presetSlot;
    _commanderPreset = std::move(commanderPreset);
    // An empty slot gets a made-up name, the preset term and its number, so slot 3 reads as that
    // term followed by 3. A real name is escaped for display.
    views::SetText(_name, _commanderPreset ? Utils::EscapeRichText(_commanderPreset->Name)
                                           : fmt::format("{} {}", texts::Term("HeroPreset"), presetSlot));
    SetState(false);
}

// The one place that decides which parts of the name line show. NameLookFor gets the preset's
// kind, whether it is being edited, and whether it has an InitialPreset; the character count
// follows the input's visibility.
void UICommanderNameHelper::SetState(bool inEditMode) {
    const preset_rules::NameLook look =
        preset_rules::NameLookFor(PresetsKind(_commanderPreset.get()), inEditMode,
                                  _commanderPreset != nullptr && _commanderPreset->InitialPreset != nullptr);
    views::Show(_name, look.label);
    views::Show(_inputField, look.input);
    views::Show(_saveButton, look.save);
    views::Show(_characterCountLabel, look.input);
    views::Show(_editButton, look.edit);
    if (inEditMode) UpdateCharsLeftLabel();
    // Must come after the input is shown or hidden, since the placeholder depends on whether the
    // input is active.
    UpdatePlaceholder();
}

// The input starts empty over the preset's current name, which its placeholder shows.
void UICommanderNameHelper::OnEditName() {
    const Text* label = _name.Get();
    views::SetText(_placeholder, label != nullptr ? label->text : std::string());
    SetState(true);
}

// The placeholder shows only over an input that is both active and empty, so the first typed
// character hides it and deleting the last one brings it back.
void UICommanderNameHelper::UpdatePlaceholder() {
    const InputField* field = _inputField.Get();
    views::Show(_placeholder, field != nullptr && field->Object().ActiveSelf() && field->text().empty());
}

// Puts the typed name into the draft; storing the preset itself is left to the row's Save button.
// An empty input, or no selected commander, changes nothing and just closes the editor.
void UICommanderNameHelper::OnSaveName() {
    InputField* field = _inputField.Get();
    Commander* commander = PresetsSelected();
    if (field != nullptr && !field->text().empty() && commander != nullptr) {
        CommanderPreset::SelectedPresetSlot = _presetSlot;
        std::shared_ptr<CommanderPreset> draft = commander->GetDraftPreset();
        // Renaming needs a draft to hold the new name, so one is started for this slot when the
        // commander has none. An existing draft is reused, which keeps the pieces and skills
        // already put into it.
        if (!draft) draft = CommanderPreset::NewDraft(_presetSlot);
        if (draft) {
            draft->UpdateName(field->text());
            // The helper now points at the draft, so that the SetState call below judges the name
            // line by the draft and not by the preset it had before.
            _commanderPreset = draft;
        }
        // Only the label gets the escaped form; the draft keeps the text as typed. Storing the
        // escaped text would escape it again on the next redraw.
        views::SetText(_name, Utils::EscapeRichText(field->text()));
    }
    SetState(false);
}

// Shows used and allowed length: "Hello" under the limit of 20 set in Build reads 5/20.
void UICommanderNameHelper::UpdateCharsLeftLabel() {
    const InputField* field = _inputField.Get();
    if (field == nullptr) return;
    views::SetText(_characterCountLabel, fmt::format("{}/{}", field->text().size(), field->characterLimit));
}

// ---- UICommanderPresetListing

void UICommanderPresetListing::OnEnable() {
    // The event holds a weak handle, so a change that arrives after the row has been destroyed
    // finds nothing and does nothing.
    Weak<UICommanderPresetListing> self(this);
    presetUpdated_ = GameManagerEvents::OnUpdateCommanderPreset.Subscribe([self](std::int32_t slot) {
        if (auto* row = self.Get()) row->Refresh(slot);
    });
}

void UICommanderPresetListing::OnDisable() {
    // Putting an empty subscription in place of the held one ends the listening; OnEnable
    // subscribes anew.
    presetUpdated_ = Subscription();
}

// Binds the row to its slot for its whole life. The index is the slot number shown to the player,
// not a position in the preset list.
void UICommanderPresetListing::Set(std::int32_t index) {
    _presetSlot = index;
    _commanderPreset = PresetsOfSlot(index);
    views::SetText(_slotIndexLabel, std::to_string(index));
    SetUi();
}

// Slot 0 redraws the row with the preset it already holds; the row's own number fetches the preset
// again first, since the object may have been replaced. Row 3 thus reacts to 0 and 3 and ignores
// 2.
void UICommanderPresetListing::Refresh(std::int32_t slot) {
    if (slot == 0) {
        SetUi();
    } else if (slot == _presetSlot) {
        _commanderPreset = PresetsOfSlot(_presetSlot);
        SetUi();
    }
}

void UICommanderPresetListing::SetUi() {
    SetEquipmentItems();
    SetButtons();
    if (UICommanderNameHelper* name = _commanderNameHelper.Get()) name->Set(_presetSlot, _commanderPreset);
    if (Image* background = _background.Get())
        background->color = Utils::HexToColor(preset_rules::RowBackground(_presetSlot == PresetsApplied()));
    const Commander* commander = PresetsSelected();
    const auto draft = commander != nullptr ? commander->GetDraftPreset() : nullptr;
    // Only one draft is edited at a time, so it blocks the other rows: a draft in slot 2 covers
    // rows 1 and 3 and leaves row 2 free. Without a draft no row is covered.
    views::Show(_overlay, draft != nullptr && draft->Slot != _presetSlot);
}

// Tile i stands for place i of kPresetPlaces. A piece is shown there when its type fits, the
// preset lists its id, and the listed slot number is the place's: an accessory stored with slot 2
// lands on the seventh tile, not the sixth. Only pieces found among the owned equipment can
// appear.
void UICommanderPresetListing::SetEquipmentItems() {
    const auto& owned = Game::Instance().CommanderEquipmentItems;
    for (std::size_t i = 0; i < EquipmentSlots.size() && i < std::size(kPresetPlaces); ++i) {
        UICommanderItemAvatar* tile = EquipmentSlots[i].Get();
        if (tile == nullptr) continue;
        const CommanderPresetItemSlot& place = kPresetPlaces[i];
        const CommanderEquipmentItem* shown = nullptr;
        if (_commanderPreset) {
            for (const auto& piece : owned) {
                if (!piece || piece->ItemTypeKey != PresetsTypeKey(place.Type)) continue;
                for (const auto& [id, slot] : _commanderPreset->Equipments) {
                    if (id == piece->ItemId && slot == place.Slot) shown = piece.get();
                }
            }
        }
        // Called with null as well, so that a tile whose piece left the preset is emptied instead
        // of keeping the old picture.
        tile->Set(shown, place, _presetSlot);
    }
}

// Collects the facts about the row and leaves the decision to ButtonsFor, so a change in when a
// button shows belongs in that rule and not here.
void UICommanderPresetListing::SetButtons() {
    preset_rules::RowState state;
    state.preset = PresetsKind(_commanderPreset.get());
    state.draftExists = PresetsDraftExists();
    state.applied = _presetSlot == PresetsApplied();
    // These two facts have a meaning for a draft only; for other kinds they keep their defaults.
    if (_commanderPreset && state.preset == preset_rules::RowPreset::Draft) {
        state.partiallySetDraft = _commanderPreset->IsPartiallySetDraft();
        // One piece, one skill or a name other than the default is enough. A fresh draft with none
        // of them counts as having no content.
        state.draftHasContent = !_commanderPreset->Equipments.empty() || !_commanderPreset->Skills.empty() ||
                                _commanderPreset->Name != _commanderPreset->DefaultName();
    }
    const preset_rules::RowButtons buttons = preset_rules::ButtonsFor(state);
    views::Show(_saveGroup, buttons.save);
    views::Show(_presetGroup, buttons.equipClearBonuses);
    views::Show(_editButton, buttons.edit);
    views::Show(_autoEquipButton, buttons.autoEquip);
    views::Show(_assignSkillPointsButton, buttons.assignSkills);
    if (ScaleButton* save = _saveButton.Get()) save->interactable = buttons.saveOn;
    views::SetInteractable(_assignSkillPointsButton, buttons.assignSkillsOn);
    views::SetInteractable(_equipButton, buttons.equipOn);
}

// Saves at once only when all equipment slots are filled and no skill points are left. A draft
// with full equipment but 2 unspent points still brings up the question first, and the save then
// runs from the popup.
void UICommanderPresetListing::OnSavePreset() {
    const Commander* commander = PresetsSelected();
    const auto draft = commander != nullptr ? commander->GetDraftPreset() : nullptr;
    if (!draft) return;
    if (draft->OccupiedAllEquipmentSlots() && draft->AvailableSkillPoints == 0) {
        SavePreset();
        return;
    }
    Weak<UICommanderPresetListing> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self] {
            if (auto* row = self.Get()) row->SavePreset();
        },
        &PresetsHideTop, texts::Term("EquipHeroPresetItem"),
        texts::Term("EquipmentOrSkillsMissingNotification"));
}

// The success toast waits for the server: a refused save gives the draft back and says so.
void UICommanderPresetListing::SavePreset() {
    const Commander* commander = PresetsSelected();
    if (commander == nullptr) return;
    // The draft is searched for again here, since the confirmation may come well after the tap and
    // the draft may be gone by then; in that case nothing is saved.
    const auto found = std::find_if(commander->Presets.begin(), commander->Presets.end(),
                                    [](const auto& p) { return p && p->State == PresetState::InEditMode; });
    if (found == commander->Presets.end()) return;
    const std::shared_ptr<CommanderPreset> draft = *found;
    // Copied because the success toast appears after the server's answer, when the draft may
    // already carry another name.
    const std::string name = draft->Name;
    draft->Save(
        [name] {
            PresetsToast(texts::Term("HeroPreset"),
                         PresetsReplaced(texts::Term("SaveHeroPresetSuccess"), "{PRESET_NAME}",
                                         Utils::EscapeRichText(name)),
                         "advisor_circle");
        },
        [] { PresetsToast(texts::Term("Error"), texts::Term("SaveHeroPresetError"), "error_icon"); });
}

void UICommanderPresetListing::OnEquipPreset() {
    if (_presetSlot == PresetsApplied()) return;
    Weak<UICommanderPresetListing> self(this);
    // The slot is copied so that the refresh names the slot that was equipped, while the weak
    // handle covers a row destroyed before the answer comes.
    const std::int32_t slot = _presetSlot;
    commander_presets::EquipPreset(
        slot, _commanderPreset,
        [self, slot] {
            if (auto* row = self.Get()) row->Refresh(slot);
        },
        &PresetsAfterBoughtItem);
}

// Offers the needed item for gold and uses it right after the purchase. Reset asks for the reset
// item; any other action is treated as equipping. Nothing happens when there is no item to offer.
void UICommanderPresetListing::GetAndUse(ModalAction action) {
    const bool reset = action == ModalAction::Reset;
    const std::shared_ptr<Item> item = Ports::Get<ItemUseListPort>().HeroPresetItem(reset, true);
    if (!item) return;
    MarchItemsPort& items = Ports::Get<MarchItemsPort>();
    const std::string id = items.ItemId(*item);
    const std::int64_t cost = items.GoldCost(*item);
    // Fixed when the offer opens, so a reset goes to the commander selected at that time; 0 stands
    // for none.
    const std::uint32_t commanderId = PresetsSelected() != nullptr ? PresetsSelected()->CommanderID : 0;
    Weak<UICommanderPresetListing> self(this);
    items.ShowItemNeededOnTop(
        [self, reset, id, cost, commanderId] {
            auto* row = self.Get();
            // If the row has gone while the offer was open, nothing is bought.
            if (row == nullptr) return;
            if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < cost) {
                UIWindowGeneralPopup::ShowGoToStore();
                return;
            }
            if (reset) {
                preset_operations::ResetHeroPreset(id, row->_presetSlot, commanderId, true, cost);
            } else {
                const std::int32_t slot = row->_presetSlot;
                commander_presets::EquipPresetWithItem(id, slot, true, cost, [self, slot] {
                    if (auto* shown = self.Get()) shown->Refresh(slot);
                });
                PresetsAfterBoughtItem();
            }
        },
        texts::Term(reset ? "NoResetHeroPresetItem" : "NoEquipHeroPresetItem"), item);
}

// After the confirmation, a reset item already at hand is used without gold; otherwise GetAndUse
// offers one, which adds a second window before anything is cleared. The item is looked up after
// the confirmation, so the choice reflects what the player has at that moment.
void UICommanderPresetListing::OnClearPreset() {
    Weak<UICommanderPresetListing> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self] {
            auto* row = self.Get();
            const Commander* commander = PresetsSelected();
            if (row == nullptr || commander == nullptr) return;
            if (const auto item = Ports::Get<ItemUseListPort>().HeroPresetItem(true, false)) {
                preset_operations::ResetHeroPreset(Ports::Get<MarchItemsPort>().ItemId(*item),
                                                   row->_presetSlot, commander->CommanderID, false);
            } else {
                row->GetAndUse(ModalAction::Reset);
            }
        },
        &PresetsHideTop, texts::Term("HeroPreset"), texts::Term("ResetHeroPresetConfirmationDescription"));
}

void UICommanderPresetListing::OpenSkillsWindow() {
    Commander* commander = PresetsSelected();
    if (commander == nullptr) return;
    // Skill points are assigned on a draft, so one is started for this slot before the window
    // opens. Passing the slot makes the skill window work on the preset; PresetsAfterBoughtItem
    // passes 0 for the commander itself.
    if (!commander->GetDraftPreset()) CommanderPreset::NewDraft(_presetSlot);
    commander_skills::OpenCommanderSkillsWindow(_presetSlot);
}

void UICommanderPresetListing::OnEditPreset() {
    // An empty slot has no preset to turn into a draft, so the tap does nothing there.
    if (_commanderPreset) _commanderPreset->SetAsDraft();
}

void UICommanderPresetListing::OpenAutoEquipWindow() {
    // Must be set before the window opens: the call below does not pass the slot, so this shared
    // value is how it is told.
    CommanderPreset::SelectedPresetSlot = _presetSlot;
    commander_auto_equip::OpenCommanderAutoEquipWindow(CommandersHandler::Instance().SelectedCommander,
                                                       commander_item_rules::ItemsView::Preset,
                                                       CommanderPurpose::Type::Equipment);
}

void UICommanderPresetListing::OpenBonusesWindow() {
    if (ScreenManager::Find() == nullptr) return;
    // A local copy, so that the set-up step does not depend on the row still existing when it
    // runs.
    const std::int32_t slot = _presetSlot;
    screen_opener::Open<UIModalStatsBonusesSetup>(
        city_screens::Stats, false, screen_opener::StepText("SetForPresetBonuses", slot),
        [slot](UIModalStatsBonusesSetup& stats) { stats.SetForPresetBonuses(slot); });
}

// y is the row's centre measured from the top edge of the parent, hence negative. The row is 20
// shorter than kRowHeight, which leaves the gap between neighbours. Content is filled in later by
// Set.
UICommanderPresetListing* UICommanderPresetListing::Build(SceneObject& parent, float y) {
    using namespace views;
    SceneObject* object =
        MakeRect("Preset", &parent, {1000, UIWindowCommanderPresets::kRowHeight - 20}, {0, y});
    auto* rect = object->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    Image* background = object->AddComponent<Image>();
    background->color = Utils::HexToColor(preset_rules::RowBackground(false));
    auto* row = object->AddComponent<UICommanderPresetListing>();
    row->_background = Weak<Image>(background);
    Weak<UICommanderPresetListing> self(row);
    // Ties a button to a member function through a weak handle, so a tap that is delivered after
    // the row is gone is dropped.
    const auto bind = [self](Button* button, void (UICommanderPresetListing::*action)()) {
        button->onClick.AddListener([self, action] {
            if (auto* shown = self.Get()) (shown->*action)();
        });
    };
    row->_slotIndexLabel = Weak<Text>(Label("Slot", object, {60, 60}, {-460, 110}, 32, kPresetsInk));

    // The name and its editor.
    SceneObject* nameObject = MakeRect("Name", object, {600, 70}, {-100, 110});
    auto* name = nameObject->AddComponent<UICommanderNameHelper>();
    Text* label = Label("Label", nameObject, {440, 60}, {-80, 0}, 30, kPresetsInk);
    label->alignment = Text::Alignment::Left;
    name->_name = Weak<Text>(label);
    SceneObject* inputObject = MakeRect("Input", nameObject, {440, 64}, {-80, 0});
    inputObject->AddComponent<Image>()->color = Color::White();
    auto* input = inputObject->AddComponent<InputField>();
    input->characterLimit = 20;
    name->_inputField = Weak<InputField>(input);
    Weak<UICommanderNameHelper> nameWeak(name);
    // Each keystroke updates both the count and the placeholder, the latter because it depends on
    // the input being empty.
    input->onValueChanged.AddListener([nameWeak](const std::string&) {
        if (auto* shown = nameWeak.Get()) {
            shown->UpdateCharsLeftLabel();
            shown->UpdatePlaceholder();
        }
    });
    Text* placeholder = Label("Placeholder", inputObject, {420, 56}, {}, 28, Color{0.45f, 0.45f, 0.45f, 1});
    placeholder->alignment = Text::Alignment::Left;
    // The placeholder lies over the input and must let taps through, or the field beneath could
    // not be selected by tapping its text.
    placeholder->raycastTarget = false;
    placeholder->Object().SetActive(false);
    name->_placeholder = Weak<Text>(placeholder);
    name->_characterCountLabel = Weak<Text>(Label("Count", object, {120, 40}, {-100, 60}, 22, kPresetsInk));
    Button* editName = MakeButton("Edit Name", nameObject, {120, 64}, {230, 0}, TermKey{"Edit"}, 24);
    editName->onClick.AddListener([nameWeak] {
        if (auto* shown = nameWeak.Get()) shown->OnEditName();
    });
    name->_editButton = Weak<Button>(editName);
    // Sits on the same spot as the Edit button above; SetState decides which of them shows.
    Button* saveName = MakeButton("Save Name", nameObject, {120, 64}, {230, 0}, TermKey{"Ok"}, 24);
    saveName->onClick.AddListener([nameWeak] {
        if (auto* shown = nameWeak.Get()) shown->OnSaveName();
    });
    name->_saveButton = Weak<Button>(saveName);
    row->_commanderNameHelper = Weak<UICommanderNameHelper>(name);

    // The seven places.
    for (std::size_t i = 0; i < std::size(kPresetPlaces); ++i) {
        UICommanderItemAvatar* tile = UICommanderItemAvatar::Build(*object, 110, true);
        tile->Object().SetName(fmt::format("Place {}", i + 1));
        // The tiles run from left to right in steps of 120: the first at -420, the seventh at -420
        // + 6 * 120 = 300.
        tile->Object().GetComponent<RectTransform>()->anchoredPosition = {-420 + static_cast<float>(i) * 120,
                                                                          -10};
        // The order of adding matters, because SetEquipmentItems pairs tiles and places by index.
        row->EquipmentSlots.emplace_back(tile);
    }

    // The buttons: save on one side, equip, clear and bonuses on the other.
    SceneObject* saveGroup = MakeRect("Save Group", object, {300, 90}, {0, -115});
    auto* save = MakeButton<ScaleButton>("Save", saveGroup, {240, 80}, {}, TermKey{"Save"}, 28);
    bind(save, &UICommanderPresetListing::OnSavePreset);
    row->_saveButton = Weak<ScaleButton>(save);
    row->_saveGroup = Weak<SceneObject>(saveGroup);
    // Occupies the same place as the save group, so SetButtons switches both groups from one set
    // of rules.
    SceneObject* presetGroup = MakeRect("Preset Group", object, {760, 90}, {0, -115});
    Button* equip = MakeButton("Equip", presetGroup, {240, 80}, {-250, 0}, TermKey{"Equip"}, 28);
    bind(equip, &UICommanderPresetListing::OnEquipPreset);
    row->_equipButton = Weak<Button>(equip);
    Button* clear = MakeButton("Clear", presetGroup, {240, 80}, {0, 0}, TermKey{"Reset"}, 28);
    bind(clear, &UICommanderPresetListing::OnClearPreset);
    row->_clearPresetButton = Weak<Button>(clear);
    Button* bonuses = MakeButton("Bonuses", presetGroup, {240, 80}, {250, 0}, TermKey{"Bonuses"}, 28);
    bind(bonuses, &UICommanderPresetListing::OpenBonusesWindow);
    row->_bonusesButton = Weak<Button>(bonuses);
    row->_presetGroup = Weak<SceneObject>(presetGroup);
    Button* skills = MakeButton("Skills", object, {160, 80}, {-380, -115}, TermKey{"Skills"}, 26);
    bind(skills, &UICommanderPresetListing::OpenSkillsWindow);
    row->_assignSkillPointsButton = Weak<Button>(skills);
    Button* autoEquip = MakeButton("Auto Equip", object, {160, 80}, {380, -115}, TermKey{"AutoEquip"}, 26);
    bind(autoEquip, &UICommanderPresetListing::OpenAutoEquipWindow);
    row->_autoEquipButton = Weak<Button>(autoEquip);
    Button* edit = MakeButton("Edit", object, {140, 64}, {420, 110}, TermKey{"Edit"}, 24);
    bind(edit, &UICommanderPresetListing::OnEditPreset);
    row->_editButton = Weak<Button>(edit);

    // Covers the row while another row's draft is edited.
    SceneObject* overlay = Stretched("Overlay", object);
    overlay->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    overlay->SetActive(false);
    row->_overlay = Weak<SceneObject>(overlay);
    return row;
}

// ---- UICommanderLockedPresetListing

void UICommanderLockedPresetListing::OnEnable() {
    Weak<UICommanderLockedPresetListing> self(this);
    // The slot number is ignored: a change in any slot may have started or ended the draft, and
    // that is all this row depends on.
    presetUpdated_ = GameManagerEvents::OnUpdateCommanderPreset.Subscribe([self](std::int32_t) {
        if (auto* row = self.Get()) row->SetOverlayStatus();
    });
    // Catches up with changes that happened while the row was disabled and not listening.
    SetOverlayStatus();
}

void UICommanderLockedPresetListing::OnDisable() {
    presetUpdated_ = Subscription();
}

void UICommanderLockedPresetListing::SetOverlayStatus() {
    views::Show(_overlay, PresetsDraftExists());
}

void UICommanderLockedPresetListing::OpenResearchWindow() {
    // The result can be dropped, since OpenPresetsResearch tells the player itself when there is
    // no college.
    commander_presets::OpenPresetsResearch();
}

UICommanderLockedPresetListing* UICommanderLockedPresetListing::Build(SceneObject& parent, float y) {
    using namespace views;
    SceneObject* object = MakeRect("Locked Preset", &parent, {1000, 160}, {0, y});
    auto* rect = object->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    object->AddComponent<Image>()->color = Utils::HexToColor("8A8A80");
    auto* row = object->AddComponent<UICommanderLockedPresetListing>();
    auto* button =
        MakeButton<ScaleButton>("Research", object, {560, 100}, {0, 0}, TermKey{"PresetUnlockResearch"}, 28);
    Weak<UICommanderLockedPresetListing> self(row);
    button->onClick.AddListener([self] {
        if (auto* shown = self.Get()) shown->OpenResearchWindow();
    });
    row->_button = Weak<ScaleButton>(button);
    SceneObject* overlay = Stretched("Overlay", object);
    overlay->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    overlay->SetActive(false);
    row->_overlay = Weak<SceneObject>(overlay);
    return row;
}

// ---- UIWindowCommanderPresets

void UIWindowCommanderPresets::OnShow() {
    BaseScreen::OnShow();
    // Clears before building, so that showing the window again without a hide in between does not
    // leave two sets of rows.
    ClearRows();
    Weak<UIWindowCommanderPresets> self(this);
    // The window updates only its own title overlay here; the rows listen to the same event and
    // redraw themselves.
    presetUpdated_ = GameManagerEvents::OnUpdateCommanderPreset.Subscribe([self](std::int32_t) {
        if (auto* window = self.Get()) window->SetOverlayStatus();
    });
    Set();
}

void UIWindowCommanderPresets::OnHide() {
    ClearRows();
    presetUpdated_ = Subscription();
    // 1 is the top of the scroll range, so the next showing starts at the first slot.
    if (ScrollRect* scroll = _scroller.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void UIWindowCommanderPresets::ClearRows() {
    ScrollRect* scroll = _scroller.Get();
    if (scroll == nullptr || scroll->content.Get() == nullptr) return;
    // Destroyed at once and not at the end of the frame, so the content is already empty when Set
    // begins adding rows.
    for (SceneObject* child : scroll->content.Get()->Object().Children()) DestroyImmediate(child);
}

void UIWindowCommanderPresets::Set() {
    const Commander* commander = PresetsSelected();
    views::SetText(_titleLabel,
                   fmt::format("{} {}", commander ? Utils::EscapeRichText(commander->Name()) : "",
                               texts::Term("PresetsButton")));
    StartRoutine(AddPresetsInSteps(Weak<UIWindowCommanderPresets>(this)));
    if (Button* back = _backButton.Get()) {
        // Set runs on each showing while the button lives on; without this, one tap would run
        // OnBack once for every time the window had been shown.
        back->onClick.RemoveAllListeners();
        Weak<UIWindowCommanderPresets> self(this);
        back->onClick.AddListener([self] {
            if (auto* window = self.Get()) window->OnBack();
        });
    }
    SetOverlayStatus();
}

// Adds one row per frame to spread the cost of building. The number of unlocked slots is read once
// at the start, so research finished meanwhile shows at the next opening. The window and its
// content are looked up again after each wait, and the routine ends if either has gone.
Routine UIWindowCommanderPresets::AddPresetsInSteps(Weak<UIWindowCommanderPresets> self) {
    float y = -10;
    for (const std::int32_t slot : preset_rules::Rows(PresetsUnlocked())) {
        UIWindowCommanderPresets* window = self.Get();
        if (window == nullptr) co_return;
        ScrollRect* scroll = window->_scroller.Get();
        RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
        if (content == nullptr) co_return;
        // Positive entries are open slots; other entries stand for a locked row.
        if (slot > 0) {
            UICommanderPresetListing* row =
                UICommanderPresetListing::Build(content->Object(), y - kRowHeight / 2 + 10);
            row->Set(slot);
            y -= kRowHeight;
        } else {
            UICommanderLockedPresetListing::Build(content->Object(), y - 80);
            // The locked row is 160 high, so its centre lies 80 below y, and 170 leaves a gap of
            // 10 under it.
            y -= 170;
        }
        // Grows with each row so that the scroll range fits what has been added. Two open rows and
        // a locked one give 10 + 2 * kRowHeight + 170.
        content->sizeDelta.y = -y;
        co_await NextFrame{};
    }
}

void UIWindowCommanderPresets::SetOverlayStatus() {
    views::Show(_overlay, PresetsDraftExists());
}

// A draft would be lost by leaving, so the player is asked: one choice only closes the question
// and returns to the editing, the other throws the draft away and goes back to the commanders
// window. Without a draft the window simply closes.
void UIWindowCommanderPresets::OnBack() {
    if (PresetsDraftExists()) {
        UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
            &PresetsHideTop,
            [] {
                // The draft is deleted before the commanders window opens, so that window does not
                // start with an abandoned draft on the commander. All screens are hidden in
                // between, because both the question and this window are still open.
                if (Commander* commander = PresetsSelected()) commander->DeleteDraftPreset();
                if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
                commanders_windows::OpenCommandersWindow(0, false, ItemRarity::None, nullptr);
            },
            texts::Term("EquipmentPresetNotSavedErrorTitle"), texts::Term("EquipmentPresetNotSavedErrorText"),
            texts::Term("EquipmentPresetNotSavedErrorBackButton"),
            texts::Term("EquipmentPresetNotSavedErrorDismissButton"));
        return;
    }
    PresetsHideTop();
    // Comes after the hide, so that the button state is checked with this window already
    // dismissed.
    Ports::Get<GameControllerPort>().CheckSwitchButtonState();
}

SceneObject* UIWindowCommanderPresets::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowCommanderPresets>();
    Button* back = MakeButton("Back", root, {100, 100}, {-470, 0}, "<");
    AnchorToTop(back->Object(), -80);
    window->_backButton = Weak<Button>(back);
    Text* title = Label("Title", root, {760, 70}, {40, 0}, 40);
    title->alignment = Text::Alignment::Center;
    AnchorToTop(title->Object(), -80);
    window->_titleLabel = Weak<Text>(title);
    window->_scroller = Weak<ScrollRect>(MakeVerticalScroll("Presets", root, {1040, 1680}, {0, -60}));
    // Covers the title row while a draft is edited; the back button stays above it.
    SceneObject* overlay = MakeRect("Overlay", root, {760, 100}, {40, 0});
    // The same distance from the top as the title, so that the cover lies exactly over the title
    // row.
    AnchorToTop(*overlay, -80);
    overlay->AddComponent<Image>()->color = Color{0, 0, 0, 0.4f};
    overlay->SetActive(false);
    window->_overlay = Weak<SceneObject>(overlay);
    return root;
}

}  // namespace bluegray
