/*
 * Checks the helpers around a slider: its pairing with a number input, plus and minus steps, a
 * show/hide component and a grey look for images. In the pairing a typed number moves the slider,
 * and the slider's change comes back to the input as formatted text. Both helpers point at the
 * other control, so the fixture links them before either object wakes.
 */
#include "ui/widgets/slider_helpers.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/localization/localization.hpp"
#include "platform/widgets_test_scene.hpp"

namespace bluegray {
namespace {

using zolt::AddSubstractSliderHelper;
using zolt::ShowHideComponent;
using zolt::UI::DisabledElementHelper;
using zolt::UI::InputFieldWithSliderHelper;
using zolt::UI::SliderWithInputFieldHelper;

class SliderHelpersTest : public testing::WidgetTest {
  protected:
    SliderHelpersTest() { Localization::Instance().Clear(); }

    // A slider and an input that follow each other, as the resource and troop windows pair them.
    void Couple(float min, float max, float value) {
        slider_ = MakeControl<Slider>("Slider", canvas_, {600, 40});
        slider_->minValue = min;
        slider_->maxValue = max;
        slider_->SetValueWithoutNotify(value);
        input_ = MakeControl<InputField>("Input", canvas_, {200, 60});
        SceneObject* sliderObject = &slider_->Object();
        SceneObject* inputObject = &input_->Object();
        // Both objects are inactive while the helpers are added, so neither wakes with its partner
        // unset; right after waking the input is expected to show the slider's starting value.
        sliderObject->SetActive(false);
        inputObject->SetActive(false);
        sliderObject->AddComponent<SliderWithInputFieldHelper>()->inputField = Weak<InputField>(input_);
        inputObject->AddComponent<InputFieldWithSliderHelper>()->sliderComponent = Weak<Slider>(slider_);
        sliderObject->SetActive(true);
        inputObject->SetActive(true);
    }
    void Type(const std::string& text) {
        input_->ActivateInputField();
        input_->SetText(text);
        input_->DeactivateInputField();
    }

    Slider* slider_ = nullptr;
    InputField* input_ = nullptr;
};

// A number outside the range is clamped and the bound written back: 150 into 0..100 gives "100".
// Text the helper does not accept (abc, 1,300, -5, 99999999999) leaves the slider alone and puts
// its value back. Typing 1200 over 1200 or 1200.7 moves nothing, so the input keeps "1200" without
// the separator, while 3000 moves the slider and becomes "3,000".
TEST_F(SliderHelpersTest, TypedNumbersMoveTheSliderAndTheSliderWritesTheInput) {
    const struct {
        float min, max, value;
        const char* typed;
        float slider;
        const char* text;
    } cases[] = {
        {0, 100, 0, "50", 50, "50"},
        {0, 100, 0, "150", 100, "100"},
        // Above a maximum whose text has a group separator: still the maximum.
        {0, 5000, 1200, "9000", 5000, "5,000"},
        {0, 2000000, 7, "4294967295", 2000000, "2,000,000"},
        {10, 100, 40, "5", 10, "10"},
        {1000, 5000, 1200, "0", 1000, "1,000"},
        {0, 5000, 1200, "abc", 1200, "1,200"},
        {0, 5000, 1200, "1,300", 1200, "1,200"},
        {0, 5000, 1200, "-5", 1200, "1,200"},
        {0, 5000, 1200, "", 1200, "1,200"},
        {0, 5000, 1200, "99999999999", 1200, "1,200"},
        {0, 5000, 1200, "1200", 1200, "1200"},
        {0, 5000, 1200.7f, "1200", 1200.7f, "1200"},
        {0, 5000, 1200, "3000", 3000, "3,000"},
    };
    for (const auto& c : cases) {
        Couple(c.min, c.max, c.value);
        EXPECT_EQ(input_->text(), zolt::UI::FormatSliderValue(c.value)) << "on wake";
        Type(c.typed);
        EXPECT_FLOAT_EQ(slider_->value(), c.slider) << c.typed << " into " << c.min << ".." << c.max;
        EXPECT_EQ(input_->text(), c.text) << c.typed << " into " << c.min << ".." << c.max;
    }
}

TEST_F(SliderHelpersTest, DraggingTheSliderWritesTheWholeValue) {
    Couple(0, 10000, 0);
    slider_->SetValue(2345.9f);
    // The fraction is cut, not rounded: 2345.9 gives 2,345 rather than 2,346.
    EXPECT_EQ(input_->text(), "2,345");
}

TEST_F(SliderHelpersTest, PlusAndMinusStopAtTheBounds) {
    Slider* slider = MakeControl<Slider>("Slider", canvas_);
    slider->maxValue = 10;
    auto* steps = slider->Object().AddComponent<AddSubstractSliderHelper>();
    EXPECT_EQ(steps->AttachedSlider(), slider);
    // Starts outside the slider's 0..10, so reading 10 later proves that the step notified the
    // listeners.
    float changed = -1;
    slider->onValueChanged.AddListener([&](float v) { changed = v; });
    slider->SetValueWithoutNotify(9.5f);
    steps->Add();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(changed, 10);
    slider->SetValueWithoutNotify(0.5f);
    steps->Substract();
    EXPECT_FLOAT_EQ(slider->value(), 0);
    steps->deltaValue = 3;
    steps->Add();
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST_F(SliderHelpersTest, HideTellsListenersAndLeavesTheObjectToThem) {
    SceneObject* object = SceneObject::Create("SearchButton");
    auto* component = object->AddComponent<ShowHideComponent>();
    int shown = 0;
    int hidden = 0;
    component->onShow.AddListener([&] { ++shown; });
    component->onHide.AddListener([&] { ++hidden; });
    component->Hide();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(component->IsShown());
    EXPECT_EQ(hidden, 1);

    // Put to sleep by hand, because Hide left the object active; Show has to wake it, and the
    // waking and the call together raise onShow once.
    object->SetActive(false);
    component->Show();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(component->IsShown());
    EXPECT_EQ(shown, 1);

    component->onEnabledState = ShowHideComponent::ShowHideState::Hidden;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(component->IsShown());
}

TEST_F(SliderHelpersTest, TheGreyLookCoversTheImagesFoundFirst) {
    SceneObject* element = MakeImage("VipButton", canvas_, {200, 100});
    SceneObject* hiddenIcon = MakeImage("Icon", element, {50, 50});
    hiddenIcon->SetActive(false);
    auto* helper = element->AddComponent<DisabledElementHelper>();
    helper->disabledMaterial = "UIGreyscale";
    helper->SetAsDisabled(true);
    EXPECT_EQ(element->GetComponent<Image>()->material, "UIGreyscale");
    EXPECT_EQ(hiddenIcon->GetComponent<Image>()->material, "UIGreyscale");

    // The first SetAsDisabled fixed the set of images, inactive ones included. This badge comes
    // after it, so a second call leaves its material empty.
    Image* later = MakeImage("Badge", element, {20, 20})->GetComponent<Image>();
    helper->SetAsDisabled(true);
    EXPECT_EQ(later->material, "");
    Destroy(hiddenIcon);
    // The frame lets the destruction finish, so the next call meets a listed image that is gone.
    // The list keeps its size of 2: the element's own image and the lost icon.
    Steps(1);
    helper->SetAsDisabled(false);
    EXPECT_EQ(element->GetComponent<Image>()->material, "");
    EXPECT_EQ(helper->ChildrenImages().size(), 2u);
}

}  // namespace
}  // namespace bluegray
