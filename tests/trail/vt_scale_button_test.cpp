// The trail's press-scaling button: a press shrinks it and plays the tap sound but never a haptic
// pattern, whatever pattern is set; its two states run their own actions.
#include "trail/ui/vt_scale_button.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/interface_hooks.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Puts a button on a canvas and drives it with pointer events and engine frames, so a test covers
// input, button and tweens together. Sound and haptics go into the one list calls_, which shows
// what was played and in which order.
class VTScaleButtonTest : public ::testing::Test {
  protected:
    VTScaleButtonTest() {
        InterfaceHooks& hooks = InterfaceHooks::Instance();
        hooks.playTapSound = [this] { calls_.push_back("tap"); };
        hooks.playHaptics = [this](HapticKind kind) {
            calls_.push_back("haptic " + std::to_string(static_cast<int>(kind)));
        };
        system_ = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
        // The raycaster and the 200 by 100 image below give the pointer something to hit.
        canvas->AddComponent<GraphicRaycaster>();
        SceneObject* object = SceneObject::Create("Close", canvas);
        object->AddComponent<RectTransform>()->sizeDelta = {200, 100};
        Image* image = object->AddComponent<Image>();
        button_ = object->AddComponent<VTScaleButton>();
        button_->targetGraphic = Weak<Graphic>(image);
    }
    // The hooks are global and their lambdas hold this, so they are replaced while the fixture
    // still exists; a later sound would otherwise write into a destroyed calls_. Clearing the
    // runner keeps an unfinished tween out of the next test.
    ~VTScaleButtonTest() override {
        InterfaceHooks::Instance() = InterfaceHooks{};
        TweenRunner::Instance().Clear();
    }
    void Steps(int frames) {
        // A frame is 0.02 s, so Steps(10) gives the scale tween 0.2 s to reach its end.
        for (int i = 0; i < frames; ++i) engine_.Step(0.02);
    }

    Engine engine_;
    EventSystem* system_ = nullptr;
    VTScaleButton* button_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(VTScaleButtonTest, APressShrinksItAndPlaysTheTapSoundWithoutHaptics) {
    button_->HapticEffect = HapticEffect::Error;
    const Vector2 at = PlayerInput::ScreenCenter(button_->Object());
    system_->PointerDown(at);
    Steps(10);
    EXPECT_NEAR(button_->ScaledTransform()->localScale.x, ScaleButton::kPressedScale, 1e-4f);
    system_->PointerUp(at);
    Steps(10);
    EXPECT_NEAR(button_->ScaledTransform()->localScale.x, 1.0f, 1e-4f);
    // The whole list is compared, so a second sound on release or a haptic entry would fail here.
    EXPECT_EQ(calls_, (std::vector<std::string>{"tap"}));
}

TEST_F(VTScaleButtonTest, EachStateRunsItsOwnAction) {
    std::vector<std::string> ran;
    button_->SetButtonActions([&ran] { ran.push_back("enabled"); }, [&ran] { ran.push_back("disabled"); });
    const std::vector<std::pair<bool, std::string>> cases = {{true, "enabled"}, {false, "disabled"}};
    for (const auto& [enabled, action] : cases) {
        // Emptied for each case, so an action left from the enabled state cannot pass for the
        // disabled one.
        ran.clear();
        button_->SetState(enabled, false);
        ASSERT_TRUE(PlayerInput::Tap(button_->Object())) << action;
        EXPECT_EQ(ran, std::vector<std::string>{action});
    }
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
