// The commanders screen's preset slots: a row of numbered buttons, one per open preset slot of the
// selected commander with the applied one marked, and one locked button after them. A tap on a
// slot that holds a saved preset applies it (asking first, with an equip-preset item); a tap on an
// empty slot opens the presets window; the locked button leads to the research that opens more
// slots. Main thread only.
//
// Points of attention:
// - Ten buttons at most: the open ones, the locked one while fewer than ten are open, the rest
//   hidden.
// - A slot button refreshes itself when the applied-preset slot event names its slot; the applied
//   slot has no action.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderPreset;
class SceneObject;
class Text;

namespace commander_preset_slots {

enum class CommanderPresetSlotState : std::int32_t { Locked = 0, Selected = 1, Active = 2 };

// What slot button `index` (from 0) shows with `unlocked` open slots.
enum class SlotShown : std::int32_t { Open, Locked, Hidden };
SlotShown ShownFor(std::int32_t index, std::int32_t unlocked);
// The state of an open slot by the applied-preset marker (0 or below: none applied).
CommanderPresetSlotState StateFor(std::int32_t presetIndex, std::int32_t appliedMarker);
// What a tap on a slot does.
enum class SlotAction : std::int32_t { None, EquipPreset, OpenPresetSettings, OpenResearch };
SlotAction ActionFor(CommanderPresetSlotState state, bool hasPreset);

}  // namespace commander_preset_slots

class CommanderWindowPresetSlot : public Component {
  public:
    using CommanderPresetSlotState = commander_preset_slots::CommanderPresetSlotState;

    Weak<Text> indexLabel;
    Weak<SceneObject> selectedState, lockedState;
    std::int32_t _presetIndex = 0;
    std::shared_ptr<CommanderPreset> _commanderPreset;
    CommanderPresetSlotState _slotState = CommanderPresetSlotState::Locked;
    Weak<Button> button;

    void Setup(std::int32_t index, bool isLocked);
    void SetState();
    void SetButtonAction();
    void UpdateState(std::int32_t selectedSlot);
    void EquipPreset();
    void OpenPresetSettings();
    void OpenResearch();
    // The names of the preset's pieces that other commanders wear, joined with ", ".
    std::string GetAlreadyEquippedItems() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription slotUpdated_;
};

class CommanderWindowPresetsHelper : public Component {
  public:
    static constexpr std::size_t kSlotButtons = 10;

    // The slot buttons among the section's children, in layout order.
    const std::array<Weak<CommanderWindowPresetSlot>, kSlotButtons>& PresetSlots();
    void Setup(const std::shared_ptr<Commander>& commander);
    void OpenPresets();

    // The section with its ten buttons under `parent`, the buttons `spacing` apart.
    static CommanderWindowPresetsHelper* Build(SceneObject& parent, float buttonSize, float spacing);

  private:
    std::array<Weak<CommanderWindowPresetSlot>, kSlotButtons> _presetSlots;
    bool found_ = false;
};

}  // namespace bluegray
