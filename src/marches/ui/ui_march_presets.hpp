// The row of ten march-preset buttons of the select-troops window (UIMarchPresets with its
// UIMarchPresetButton per slot): locked slots explain the research they need, empty ones say they
// can be filled, a set slot applies its preset to the window when its commander is at home.
//
// Points of attention:
// - The row is rebuilt from scratch every time it is shown; a button's state is worked out once,
//   then changed by taps and by the window.
// - A preset whose commander is away is not applied (a toast says why); one whose commander the
//   player lacks is not applied either.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "marches/presets/march_presets.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;
class TooltipTrigger;
class UIMarchPresets;

class UIMarchPresetButton : public Component {
  public:
    using PresetState = march_presets::PresetState;

    PresetState State = PresetState::NotSet;
    std::uint8_t _index = 0;
    Weak<Text> _label;
    Weak<SceneObject> _activeState, _selectedState, _lockedState;
    Weak<Image> _background;
    Weak<Button> _button;
    Weak<TooltipTrigger> _tooltipTrigger;
    // The tooltip styles ShowTooltip chooses between: without a title, and with one.
    Weak<SceneObject> _tooltipStyleNoTitle, _tooltipStyleWithTitle;
    Weak<UIMarchPresets> _row;

    void Setup(std::uint8_t index);
    void SetState(PresetState presetState);
    void ShowTooltip(const std::string& title, const std::string& description);
    void OnClick();
};

class UIMarchPresets : public Component {
  public:
    static constexpr float kButtonSize = 90;

    Weak<SceneObject> _horizontalLayoutGroup;
    Weak<UIMarchPresetButton> SelectedButton;
    // Applies the slot's preset in the select-troops window.
    std::function<void(std::uint8_t)> onApply;

    void Setup();
    std::vector<UIMarchPresetButton*> Buttons() const;
    // The player changed the troops or the commander: the applied preset is no longer shown as such.
    void ClearSelection();

    static UIMarchPresets* Create(SceneObject& parent, Vector2 at);

  protected:
    void OnEnable() override;
};

}  // namespace bluegray
