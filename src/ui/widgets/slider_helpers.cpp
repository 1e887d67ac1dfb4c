/*
 * Links sliders with numeric text inputs, steps a slider by a fixed amount, swaps the material of
 * all images under an object and keeps a shown or hidden state. FormatSliderValue turns a slider's
 * float into grouped text and ReadDigits turns typed text back, so the two are not inverses once a
 * separator appears. Both link components register their listener in Awake and reach the helper
 * through a weak reference, so a listener whose helper is gone does nothing.
 */
#include "ui/widgets/slider_helpers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "foundation/format/number_format.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray::zolt {

Slider* AddSubstractSliderHelper::AttachedSlider() {
    if (!slider) slider = Weak<Slider>(Object().GetComponent<Slider>());
    return slider.Get();
}

void AddSubstractSliderHelper::Add() {
    // The step stops at the bound: 9 plus a delta of 5 under a maximum of 10 sets 10.
    if (Slider* s = AttachedSlider()) s->SetValue(std::min(s->value() + deltaValue, s->maxValue));
}

void AddSubstractSliderHelper::Substract() {
    if (Slider* s = AttachedSlider()) s->SetValue(std::max(s->value() - deltaValue, s->minValue));
}

void ShowHideComponent::OnEnable() {
    showHideState = onEnabledState;
}

void ShowHideComponent::Show() {
    // Activating may run OnEnable, which sets onEnabledState, so the state is written as Shown
    // only afterwards; otherwise an onEnabledState of Hidden would win.
    Object().SetActive(true);
    showHideState = ShowHideState::Shown;
    onShow.Invoke();
}

void ShowHideComponent::Hide() {
    showHideState = ShowHideState::Hidden;
    onHide.Invoke();
}

namespace UI {
namespace {

std::uint32_t WholeValue(float value) {
    if (!(value > 0)) return 0;  // negative and not-a-number read as 0
    // As a float this constant is 4294967296, so every value that reaches the cast fits; casting a
    // larger one would be undefined.
    if (value >= 4294967295.0f) return 4294967295u;
    return static_cast<std::uint32_t>(value);
}

// Plain digits that fit 32 bits unsigned; group separators, signs and blanks do not read.
std::optional<std::uint32_t> ReadDigits(const std::string& text) {
    // Ten digits are enough for 4294967295 and keep the 64-bit sum from overflowing; "4294967296"
    // passes here and is refused by the final comparison.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 4294967295ull) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::string FormatSliderValue(float value) {
    return Utils::FormatNumber(std::uint64_t{WholeValue(value)});
}

const std::vector<Weak<Image>>& DisabledElementHelper::ChildrenImages() {
    if (!collected_) {
        // Set before the search, so an object without images is not searched again on each call.
        collected_ = true;
        for (Image* image : Object().GetComponentsInChildren<Image>(true))
            allImagesInChildren.emplace_back(image);
    }
    return allImagesInChildren;
}

void DisabledElementHelper::SetAsDisabled(bool disabled) {
    for (const Weak<Image>& weak : ChildrenImages()) {
        if (Image* image = weak.Get()) image->material = disabled ? disabledMaterial : std::string();
    }
}

void InputFieldWithSliderHelper::Awake() {
    InputField_ = Weak<InputField>(Object().GetComponent<InputField>());
    InputField* input = InputField_.Get();
    if (!input) return;
    const Weak<InputFieldWithSliderHelper> self(this);
    input->onEndEdit.AddPersistentListener([self](const std::string& text) {
        if (InputFieldWithSliderHelper* helper = self.Get()) helper->OnInputFieldValueChanged(text);
    });
    if (Slider* slider = sliderComponent.Get()) {
        const std::string text = FormatSliderValue(slider->value());
        input->SetText(text);
        OnInputFieldValueChanged(text);
    }
}

void InputFieldWithSliderHelper::SetBound(float bound) {
    // The bound is set directly: its formatted text ("5,000") would not read back as a number.
    if (InputField* input = InputField_.Get()) input->SetText(FormatSliderValue(bound));
    if (Slider* slider = sliderComponent.Get()) slider->SetValue(bound);
}

void InputFieldWithSliderHelper::OnInputFieldValueChanged(const std::string& text) {
    Slider* slider = sliderComponent.Get();
    if (!slider) return;
    const float v = slider->value();
    const std::optional<std::uint32_t> typed = ReadDigits(text);
    if (!typed) {
        if (InputField* input = InputField_.Get()) input->SetText(FormatSliderValue(v));
        return;
    }
    // A double holds each 32-bit number exactly, which a float does not (16777217 becomes
    // 16777216), so the range checks compare the number as typed.
    const double u = *typed;
    if (u < slider->minValue) {
        SetBound(slider->minValue);
        return;
    }
    if (u > slider->maxValue) {
        SetBound(slider->maxValue);
        return;
    }
    // Compared as whole numbers: a slider at 12.7 shows "12", and finishing the edit on 12 keeps
    // the 12.7.
    if (*typed == WholeValue(v)) return;
    slider->SetValue(static_cast<float>(u));
}

void SliderWithInputFieldHelper::Awake() {
    slider_ = Weak<Slider>(Object().GetComponent<Slider>());
    Slider* slider = slider_.Get();
    if (!slider) return;
    const Weak<SliderWithInputFieldHelper> self(this);
    slider->onValueChanged.AddPersistentListener([self](float value) {
        if (SliderWithInputFieldHelper* helper = self.Get()) helper->OnSliderValueChanged(value);
    });
}

void SliderWithInputFieldHelper::OnSliderValueChanged(float value) {
    if (InputField* input = inputField.Get()) input->SetText(FormatSliderValue(value));
}

}  // namespace UI
}  // namespace bluegray::zolt
