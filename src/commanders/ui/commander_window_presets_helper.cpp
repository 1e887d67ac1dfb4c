/*
 * Draws the row of preset buttons and decides what a tap on each does. The section's Setup asks
 * how many slots are open, shows or hides each button and passes the visible ones their number; a
 * button then derives its state from the applied-preset marker and binds one matching tap action.
 * After that a button keeps itself current through the slot event, without the section. The small
 * rule functions at the top hold the decisions and touch no scene object, while the presets
 * themselves come from the handler's selected commander, so the selection has to be in place
 * before Setup runs.
 */
#include "commanders/ui/commander_window_presets_helper.hpp"

#include "commanders/commander_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/ui_window_commander_presets.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace commander_preset_slots {

// With 3 open slots, indexes 0 to 2 are Open, 3 is Locked and 4 onwards are Hidden. With 10 open,
// no button's index reaches the count, so no locked one appears.
SlotShown ShownFor(std::int32_t index, std::int32_t unlocked) {
    if (index < unlocked) return SlotShown::Open;
    if (index == unlocked) return SlotShown::Locked;
    return SlotShown::Hidden;
}

// The marker has to be above 0 before it is compared, because a slot that was not set up yet has
// the number 0 and would otherwise match "none applied".
CommanderPresetSlotState StateFor(std::int32_t presetIndex, std::int32_t appliedMarker) {
    return appliedMarker > 0 && appliedMarker == presetIndex ? CommanderPresetSlotState::Selected
                                                             : CommanderPresetSlotState::Active;
}

// The locked state is tested first, so a locked slot leads to the research whatever preset it
// holds. An applied slot without a preset still opens the settings; only an applied one with a
// preset does nothing.
SlotAction ActionFor(CommanderPresetSlotState state, bool hasPreset) {
    if (state == CommanderPresetSlotState::Locked) return SlotAction::OpenResearch;
    if (!hasPreset) return SlotAction::OpenPresetSettings;
    return state == CommanderPresetSlotState::Active ? SlotAction::EquipPreset : SlotAction::None;
}

}  // namespace commander_preset_slots

namespace {

Commander* PresetSlotsSelected() {
    return CommandersHandler::Instance().SelectedCommander.get();
}

}  // namespace

// ---- one slot button

void CommanderWindowPresetSlot::OnEnable() {
    // The handler holds the slot weakly, so an event that arrives after the slot is gone is
    // ignored.
    Weak<CommanderWindowPresetSlot> self(this);
    slotUpdated_ = GameManagerEvents::OnUpdateCommanderPresetSlot.Subscribe([self](std::int32_t slot) {
        if (auto* shown = self.Get()) shown->UpdateState(slot);
    });
}

void CommanderWindowPresetSlot::OnDisable() {
    slotUpdated_ = Subscription();
}

// The order matters: old listeners go first because SetButtonAction only adds, and SetState runs
// before SetButtonAction because the action depends on the state. A locked slot skips SetState and
// so keeps the Locked state assigned here. The index counts from 1, as the applied marker does.
void CommanderWindowPresetSlot::Setup(std::int32_t index, bool isLocked) {
    if (Button* b = button.Get()) b->onClick.RemoveAllListeners();
    _presetIndex = index;
    _commanderPreset = nullptr;
    _slotState = CommanderPresetSlotState::Locked;
    views::SetText(indexLabel, std::to_string(index));
    views::Show(lockedState, isLocked);
    views::Show(selectedState, false);
    if (!isLocked) SetState();
    SetButtonAction();
}

void CommanderWindowPresetSlot::SetState() {
    _slotState = commander_preset_slots::StateFor(_presetIndex,
                                                  CommandersHandler::Instance().GetCommanderPresetIndex(0));
    views::Show(selectedState, _slotState == CommanderPresetSlotState::Selected);
}

// Looks the preset up again on each call, so the bound action fits what the slot holds now.
// Callers clear the button's listeners beforehand; otherwise one tap would run the old action as
// well as the new one.
void CommanderWindowPresetSlot::SetButtonAction() {
    Button* b = button.Get();
    if (b == nullptr) return;
    const Commander* commander = PresetSlotsSelected();
    _commanderPreset = commander != nullptr ? commander->GetPresetBySlot(_presetIndex) : nullptr;
    Weak<CommanderWindowPresetSlot> self(this);
    const auto bind = [&](void (CommanderWindowPresetSlot::*action)()) {
        b->onClick.AddListener([self, action] {
            if (auto* shown = self.Get()) (shown->*action)();
        });
    };
    using commander_preset_slots::SlotAction;
    switch (commander_preset_slots::ActionFor(_slotState, _commanderPreset != nullptr)) {
        case SlotAction::EquipPreset:
            bind(&CommanderWindowPresetSlot::EquipPreset);
            break;
        case SlotAction::OpenPresetSettings:
            bind(&CommanderWindowPresetSlot::OpenPresetSettings);
            break;
        case SlotAction::OpenResearch:
            bind(&CommanderWindowPresetSlot::OpenResearch);
            break;
        case SlotAction::None:
            break;
    }
}

// A locked slot ignores the event and opens only through Setup. The event merely names the slot to
// refresh: whether it is now applied is read from the handler, so the slot that loses the mark
// needs an event of its own.
void CommanderWindowPresetSlot::UpdateState(std::int32_t selectedSlot) {
    if (selectedSlot != _presetIndex || _slotState == CommanderPresetSlotState::Locked) return;
    if (Button* b = button.Get()) b->onClick.RemoveAllListeners();
    SetState();
    SetButtonAction();
}

void CommanderWindowPresetSlot::EquipPreset() {
    Weak<CommanderWindowPresetSlot> self(this);
    // The number is copied so that the callback sets up the slot that was tapped, even if the
    // member has changed by then.
    const std::int32_t slot = _presetIndex;
    // A preset applied with a bought item leaves the screen as it is: no empty warning is flashed
    // open and shut over it.
    commander_presets::EquipPreset(slot, _commanderPreset, [self, slot] {
        if (auto* shown = self.Get()) shown->Setup(slot, false);
    });
}

void CommanderWindowPresetSlot::OpenPresetSettings() {
    commander_presets::OpenPresetSettings();
}

void CommanderWindowPresetSlot::OpenResearch() {
    const Commander* commander = PresetSlotsSelected();
    if (commander != nullptr && commander->playerData.Level <= 0) {
        commander_presets::OpenPresetSettings();  // the locked commander's toast
        return;
    }
    commander_presets::OpenPresetsResearch();
}

std::string CommanderWindowPresetSlot::GetAlreadyEquippedItems() const {
    if (!_commanderPreset) return {};
    std::string names;
    for (const auto& item : _commanderPreset->GetItemsEquippedOnOtherCommanders()) {
        if (!item) continue;
        if (!names.empty()) names += ", ";
        names += item->GetName();
    }
    return names;
}

// ---- the section

const std::array<Weak<CommanderWindowPresetSlot>, CommanderWindowPresetsHelper::kSlotButtons>&
CommanderWindowPresetsHelper::PresetSlots() {
    // The flag is set before the search, so a section without slot buttons is searched only once.
    // Inactive children are included because Setup hides buttons by deactivating them. Buttons
    // past the tenth are left out, and missing ones leave empty entries that Setup skips.
    if (!found_) {
        found_ = true;
        std::size_t i = 0;
        for (CommanderWindowPresetSlot* slot :
             Object().GetComponentsInChildren<CommanderWindowPresetSlot>(true)) {
            if (i == kSlotButtons) break;
            _presetSlots[i++] = Weak<CommanderWindowPresetSlot>(slot);
        }
    }
    return _presetSlots;
}

void CommanderWindowPresetsHelper::Setup(const std::shared_ptr<Commander>& /*commander*/) {
    const std::int32_t unlocked = commander_presets::UnlockedPresetSlots();
    const auto& slots = PresetSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        CommanderWindowPresetSlot* slot = slots[i].Get();
        if (slot == nullptr) continue;
        const auto index = static_cast<std::int32_t>(i);
        const commander_preset_slots::SlotShown shown = commander_preset_slots::ShownFor(index, unlocked);
        // Array positions count from 0 and preset numbers from 1, so position 0 is set up as
        // preset 1. Hidden buttons are not set up and keep their former contents until they are
        // shown again.
        slot->Object().SetActive(shown != commander_preset_slots::SlotShown::Hidden);
        if (shown != commander_preset_slots::SlotShown::Hidden)
            slot->Setup(index + 1, shown == commander_preset_slots::SlotShown::Locked);
    }
}

void CommanderWindowPresetsHelper::OpenPresets() {
    commander_presets::OpenPresets();
}

CommanderWindowPresetsHelper* CommanderWindowPresetsHelper::Build(SceneObject& parent, float buttonSize,
                                                                  float spacing) {
    using namespace views;
    // Spacing runs from centre to centre. With a size of 60 and a spacing of 70 the width is 60 +
    // 9 * 70 = 690, the first button sits at -345 + 30 = -315 and the last at 315, so the row is
    // centred.
    const float width = buttonSize + spacing * static_cast<float>(kSlotButtons - 1);
    SceneObject* root = MakeRect("Preset Slots", &parent, {width, buttonSize});
    auto* helper = root->AddComponent<CommanderWindowPresetsHelper>();
    for (std::size_t i = 0; i < kSlotButtons; ++i) {
        Button* b = MakeButton("Preset Slot " + std::to_string(i + 1), root, {buttonSize, buttonSize},
                               {-width / 2 + buttonSize / 2 + spacing * static_cast<float>(i), 0},
                               std::to_string(i + 1), 28);
        auto* slot = b->Object().AddComponent<CommanderWindowPresetSlot>();
        slot->button = Weak<Button>(b);
        slot->indexLabel = Weak<Text>(Caption(b));
        // The marks lie under the button, clear of its number.
        Image* selected = Picture("Selected", &b->Object(), {buttonSize, 8}, {0, -buttonSize / 2 - 8});
        selected->color = Color{0.3f, 0.85f, 0.3f, 1};
        // Both marks start hidden and stay so until Setup shows the one that applies.
        selected->Object().SetActive(false);
        slot->selectedState = Weak<SceneObject>(&selected->Object());
        Image* locked =
            Picture("Locked", &b->Object(), {buttonSize / 2, 8}, {0, -buttonSize / 2 - 8}, "lock");
        locked->color = Color{0.85f, 0.3f, 0.3f, 1};
        locked->Object().SetActive(false);
        slot->lockedState = Weak<SceneObject>(&locked->Object());
    }
    return helper;
}

}  // namespace bluegray
