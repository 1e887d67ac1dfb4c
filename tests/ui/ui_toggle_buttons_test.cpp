/*
 * Checks that a pair of sprites shows which side of a toggle is current, using one colour for the
 * current side and grey for the other. Colours are refreshed on enabling, on a click through the
 * toggle's callback, and on an explicit CheckState.
 */
#include "ui/widgets/ui_toggle_buttons.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_toggle.hpp"

namespace bluegray {
namespace {

class ToggleButtonsTest : public testing::CanvasTest {
  protected:
    ToggleButtonsTest() {
        SceneObject* object = SceneObject::Create("Music");
        toggle_ = object->AddComponent<WidgetToggle>();
        on_ = SceneObject::Create("On", object)->AddComponent<WidgetSprite>();
        off_ = SceneObject::Create("Off", object)->AddComponent<WidgetSprite>();
        // Deactivated before the component under test is added, so enabling happens inside each
        // test, after it has chosen the toggle's value.
        object->SetActive(false);
        buttons_ = object->AddComponent<UIToggleButtons>();
        buttons_->onState = on_;
        buttons_->offState = off_;
        buttons_->toggle = toggle_;
        // The toggle changes its value before calling back, so OnClick already sees the new side.
        toggle_->onChange.push_back([this] { buttons_->OnClick(); });
        object_ = object;
    }
    const Color selected_{181 / 255.0f, 236 / 255.0f, 75 / 255.0f, 1};
    const Color disabled_{133 / 255.0f, 133 / 255.0f, 133 / 255.0f, 1};
    SceneObject* object_ = nullptr;
    WidgetToggle* toggle_ = nullptr;
    WidgetSprite* on_ = nullptr;
    WidgetSprite* off_ = nullptr;
    UIToggleButtons* buttons_ = nullptr;
};

TEST_F(ToggleButtonsTest, EnablingAndEachClickColourTheCurrentSide) {
    toggle_->value = true;
    object_->SetActive(true);  // enabling checks the state
    EXPECT_EQ(on_->color, selected_);
    EXPECT_EQ(off_->color, disabled_);
    SendWidgetClick(*object_);
    EXPECT_FALSE(toggle_->value);
    EXPECT_EQ(on_->color, disabled_);
    EXPECT_EQ(off_->color, selected_);
    SendWidgetClick(*object_);
    EXPECT_EQ(on_->color, selected_);
    EXPECT_EQ(off_->color, disabled_);
}

TEST_F(ToggleButtonsTest, AValueSetByCodeShowsAfterCheckState) {
    object_->SetActive(true);
    toggle_->value = true;  // set without callbacks, as the options screen does
    // Enabling coloured the sprites for an off toggle, and assigning the value directly changes
    // nothing on screen until CheckState runs.
    EXPECT_EQ(on_->color, disabled_);
    buttons_->CheckState();
    EXPECT_EQ(on_->color, selected_);
    EXPECT_EQ(off_->color, disabled_);
}

}  // namespace
}  // namespace bluegray
