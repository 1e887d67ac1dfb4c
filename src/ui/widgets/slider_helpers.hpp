// Small helpers of canvas windows around the slider, the text input and images: plus and minus
// buttons for a slider, a slider and a numeric input that follow each other, a greyed-out look for
// a whole element, and a show/hide base with events. Main thread only.
//
// Points of attention:
// - The slider writes its value into the input as a whole number with group separators ("1,200");
//   the input reads only plain digits, so a player who leaves the formatted text alone changes
//   nothing.
// - A typed number outside the slider's range sets the bound itself (text and value), whatever the
//   bound's formatted text looks like.
// - The greyed look covers the images found on its first use; images added later keep their look.
// - Hide only changes the state and tells its listeners: they, or a subclass, deactivate the object
//   after their own animation.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/ui_event.hpp"

namespace bluegray {

class Image;
class InputField;
class Slider;

namespace zolt {

class AddSubstractSliderHelper : public Component {
  public:
    Weak<Slider> slider;
    float deltaValue = 1;

    // The slider it steps; its own object's slider when none was set.
    Slider* AttachedSlider();
    void Add();
    void Substract();
};

class ShowHideComponent : public Component {
  public:
    enum class ShowHideState : int { Shown = 0, Hidden = 1 };

    UiEvent<> onShow;
    UiEvent<> onHide;
    ShowHideState onEnabledState = ShowHideState::Shown;
    ShowHideState showHideState = ShowHideState::Shown;

    bool IsShown() const { return showHideState == ShowHideState::Shown; }
    virtual void Show();
    virtual void Hide();

  protected:
    void OnEnable() override;
};

namespace UI {

class DisabledElementHelper : public Component {
  public:
    std::string disabledMaterial;

    // Every image on the object and below it, inactive ones included, collected on first use.
    const std::vector<Weak<Image>>& ChildrenImages();
    void SetAsDisabled(bool disabled);

  private:
    std::vector<Weak<Image>> allImagesInChildren;
    bool collected_ = false;
};

// On a text input: typing a number and finishing the edit moves the slider.
class InputFieldWithSliderHelper : public Component {
  public:
    Weak<Slider> sliderComponent;

    InputField* Input() const { return InputField_.Get(); }
    void OnInputFieldValueChanged(const std::string& text);

  protected:
    void Awake() override;

  private:
    void SetBound(float bound);

    Weak<InputField> InputField_;
};

// On a slider: every change writes the value into the input.
class SliderWithInputFieldHelper : public Component {
  public:
    Weak<InputField> inputField;

    Slider* SliderComponent() const { return slider_.Get(); }
    void OnSliderValueChanged(float value);

  protected:
    void Awake() override;

  private:
    Weak<Slider> slider_;
};

// The slider's value as the input shows it: truncated to a whole number, with group separators.
std::string FormatSliderValue(float value);

}  // namespace UI
}  // namespace zolt
}  // namespace bluegray
