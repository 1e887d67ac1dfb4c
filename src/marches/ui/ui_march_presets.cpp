// The select-troops window's row of march-preset buttons.
#include "marches/ui/ui_march_presets.hpp"

#include <fmt/format.h>

#include "commanders/ports/select_troops_commanders_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/march_preset.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace mp = march_presets;

// Drawn on an empty slot's button.
constexpr const char* kPresetNotSetMaterial = "UnlockedButNotSet";
// The tooltip style resources the buttons use.
constexpr const char* kPresetTooltipNoTitle = "CleanSimpleNoTitle";
// The style ShowTooltip takes when it is given a title; a locked slot's tap is the case in this
// file.
constexpr const char* kPresetTooltipWithTitle = "CleanSimpleTitle";

}  // namespace

// Works out the button's state from the slot number, the unlocked count, the stored presets and
// the saved settings. The row calls it after filling in the button's references, since SetState
// draws nothing while _activeState is unset.
void UIMarchPresetButton::Setup(std::uint8_t index) {
    _index = index;
    views::SetText(_label, std::to_string(index));
    const Game& game = Game::Instance();
    // What counts here is whether the settings hold the preset key at all; its value is not read.
    SetState(mp::StateOf(index, mp::UnlockedMarchPresets(), game.MarchPresetsList,
                         Settings::Instance().HasKey(mp::kMarchPresetIndexKey)));
    TooltipTrigger* trigger = _tooltipTrigger.Get();
    // Locked and empty slots get their text ready here, and OnClick relies on that for an empty
    // slot, where it just opens the tooltip. A Selected button matches neither branch and keeps
    // its trigger as it was.
    if (State == PresetState::Locked || State == PresetState::NotSet) {
        // Over the button's middle, letting taps through, narrow, opened by the button's tap only.
        trigger = &SetTextTooltipOptions(Object(), kPresetTooltipNoTitle, TooltipPosition::Above,
                                         TooltipAlignment::Middle);
        _tooltipTrigger = Weak<TooltipTrigger>(trigger);
        trigger->tooltipStyle = TooltipManager::StyleNamed(kPresetTooltipNoTitle);
        trigger->SetText("TitleText", "");
        trigger->SetText("BodyText",
                         texts::Term(State == PresetState::Locked ? "ResearchMarchSlotNotification"
                                                                  : "MarchPresetUnlockedToolTip"));
    } else if (State == PresetState::Active && trigger != nullptr) {
        // A tap on an active slot applies the preset, so a trigger left from an earlier state must
        // not open as well. A newly made button has none, hence the null check.
        trigger->SetEnabled(false);
    }
}

// Stores the state before looking at the widgets, so OnClick decides correctly even on a button
// whose looks were not built.
void UIMarchPresetButton::SetState(PresetState presetState) {
    State = presetState;
    if (!_activeState) return;
    // All three looks are hidden first, so the switch has to show just one and no look of the
    // former state remains.
    for (const Weak<SceneObject>* look : {&_activeState, &_selectedState, &_lockedState})
        views::Show(*look, false);
    Image* background = _background.Get();
    // Clears the empty slot's material, which would otherwise stay on the background after a
    // change to another state.
    if (background != nullptr) background->material.clear();
    switch (presetState) {
        case PresetState::Locked:
            views::Show(_lockedState, true);
            break;
        case PresetState::Active:
            views::Show(_activeState, true);
            break;
        case PresetState::Selected:
            views::Show(_selectedState, true);
            break;
        case PresetState::NotSet:
            // An empty slot borrows the active look; the background's material tells the two
            // apart.
            views::Show(_activeState, true);
            if (background != nullptr) background->material = kPresetNotSetMaterial;
            break;
    }
}

// Replaces whatever text Setup stored, and switches the trigger on again because Setup may have
// disabled it. An empty title selects the style without a title line.
void UIMarchPresetButton::ShowTooltip(const std::string& title, const std::string& description) {
    TooltipTrigger* trigger = &SetTextTooltipOptions(Object(), kPresetTooltipNoTitle, TooltipPosition::Above,
                                                     TooltipAlignment::Middle);
    _tooltipTrigger = Weak<TooltipTrigger>(trigger);
    trigger->SetEnabled(true);
    trigger->tooltipStyle = title.empty() ? _tooltipStyleNoTitle : _tooltipStyleWithTitle;
    trigger->SetText("TitleText", title);
    trigger->SetText("BodyText", description);
    trigger->ShowTooltip();
}

// An Active button gets past the switch. The preset, the commander's presence in the player's list
// and the commander being at rest are then checked before any state changes, so a refused tap
// leaves the row as it was.
void UIMarchPresetButton::OnClick() {
    switch (State) {
        case PresetState::NotSet:
            if (TooltipTrigger* trigger = _tooltipTrigger.Get()) trigger->ShowTooltip();
            return;
        case PresetState::Locked:
            // A locked slot's tap shows a title and another body than the text Setup gave it.
            ShowTooltip(texts::Term("MarchPreset"), texts::Term("MarchPresetLockedToolTip"));
            return;
        // A selected preset is not applied a second time; the button must first return to Active,
        // through ClearSelection or a tap on another slot.
        case PresetState::Selected:
            return;
        case PresetState::Active:
            break;
    }
    const auto preset = mp::FirstOf(Game::Instance().MarchPresetsList, _index);
    if (!preset) return;
    const auto cards = Ports::Get<SelectTroopsCommandersPort>().Commanders(0);
    const auto card = std::find_if(cards.begin(), cards.end(),
                                   [&preset](const auto& c) { return c.id == preset->CommanderId; });
    // A commander the player does not have: nothing to apply.
    if (card == cards.end()) return;
    if (!card->resting) {
        std::string text = texts::Term("MarchPresetWarningCommanderNotInCity");
        // 11 is the length of "{COMMANDER}". A translation without the placeholder is shown
        // unchanged, as replace must not be called with npos.
        if (const auto at = text.find("{COMMANDER}"); at != std::string::npos)
            text.replace(at, 11, card->name);
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("ActionNotCompleted"), text, "_empty");
        return;
    }
    UIMarchPresets* row = _row.Get();
    if (row != nullptr) {
        // The button chosen before goes back to Active so that it can be tapped again.
        // ClearSelection may have done so already, and repeating it changes nothing.
        if (UIMarchPresetButton* previous = row->SelectedButton.Get();
            previous != nullptr && previous != this)
            previous->SetState(PresetState::Active);
        row->SelectedButton = Weak<UIMarchPresetButton>(this);
    }
    SetState(PresetState::Selected);
    // Runs last, when the button already counts as Selected: if the callback calls ClearSelection,
    // this button is reset too.
    if (row != nullptr && row->onApply) row->onApply(_index);
}

// ---- the row

void UIMarchPresets::OnEnable() {
    Setup();
}

// Builds a new set of buttons on each call, so pointers obtained from Buttons() must not be kept
// across it. Without a group it does nothing.
void UIMarchPresets::Setup() {
    SceneObject* group = _horizontalLayoutGroup.Get();
    if (group == nullptr) return;
    for (SceneObject* child : group->Children()) DestroyImmediate(child);
    using namespace views;
    for (std::uint8_t slot = 1; slot <= mp::kSlots; ++slot) {
        // 5.5 is the middle of slots 1 to 10, which centres the row: with a step of 96, slot 1
        // lies at -432 and slot 10 at 432. Another slot count needs another middle.
        const float x = (static_cast<float>(slot) - 5.5f) * (kButtonSize + 6);
        SceneObject* object =
            MakeRect(fmt::format("Preset {}", slot), group, {kButtonSize, kButtonSize}, {x, 0});
        auto* image = object->AddComponent<Image>();
        image->color = Color{0.85f, 0.85f, 0.85f, 1};
        auto* button = object->AddComponent<Button>();
        auto* presetButton = object->AddComponent<UIMarchPresetButton>();
        presetButton->_button = Weak<Button>(button);
        presetButton->_background = Weak<Image>(image);
        presetButton->_row = Weak<UIMarchPresets>(this);
        presetButton->_tooltipStyleNoTitle = TooltipManager::StyleNamed(kPresetTooltipNoTitle);
        presetButton->_tooltipStyleWithTitle = TooltipManager::StyleNamed(kPresetTooltipWithTitle);
        // This look has no image of its own, so the button's background shows; the selected and
        // locked looks each bring a coloured image.
        presetButton->_activeState =
            Weak<SceneObject>(MakeRect("Active", object, {kButtonSize, kButtonSize}));
        SceneObject* selected = MakeRect("Selected", object, {kButtonSize, kButtonSize});
        selected->AddComponent<Image>()->color = Color{0.95f, 0.8f, 0.3f, 1};
        presetButton->_selectedState = Weak<SceneObject>(selected);
        SceneObject* locked = MakeRect("Lock", object, {kButtonSize, kButtonSize});
        locked->AddComponent<Image>()->color = Color{0.45f, 0.45f, 0.45f, 1};
        presetButton->_lockedState = Weak<SceneObject>(locked);
        presetButton->_label = Weak<Text>(
            Label("Label", object, {kButtonSize, kButtonSize}, {}, 34, Color{0.09f, 0.09f, 0.09f, 1}));
        presetButton->_label.Get()->alignment = Text::Alignment::Center;
        // Must follow the assignments above: Setup writes the label and shows one of the looks
        // through them.
        presetButton->Setup(slot);
        // The listener holds a weak reference, so a tap arriving after the button is gone does
        // nothing.
        const Weak<UIMarchPresetButton> self(presetButton);
        button->onClick.AddListener([self] {
            if (UIMarchPresetButton* b = self.Get()) b->OnClick();
        });
    }
}

std::vector<UIMarchPresetButton*> UIMarchPresets::Buttons() const {
    std::vector<UIMarchPresetButton*> buttons;
    if (SceneObject* group = _horizontalLayoutGroup.Get()) {
        for (SceneObject* child : group->Children())
            if (auto* button = child->GetComponent<UIMarchPresetButton>()) buttons.push_back(button);
    }
    return buttons;
}

// Goes by each button's State and not by SelectedButton, so a button that Setup found to be
// Selected is reset as well. SelectedButton itself stays as it is.
void UIMarchPresets::ClearSelection() {
    for (UIMarchPresetButton* button : Buttons())
        if (button->State == UIMarchPresetButton::PresetState::Selected)
            button->SetState(UIMarchPresetButton::PresetState::Active);
}

UIMarchPresets* UIMarchPresets::Create(SceneObject& parent, Vector2 at) {
    SceneObject* object =
        views::MakeRect("March Presets", &parent, {(kButtonSize + 6) * mp::kSlots, kButtonSize}, at);
    auto* row = object->AddComponent<UIMarchPresets>();
    // The row's own object serves as the group. Until this is set, Setup returns without making
    // buttons.
    row->_horizontalLayoutGroup = Weak<SceneObject>(object);
    return row;
}

}  // namespace bluegray
