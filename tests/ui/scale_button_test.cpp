/*
 * Checks the button that shrinks while pressed, and two small helpers beside it. A press goes
 * through the input system to the button, which marks itself pressed in the shared registry, plays
 * the tap sound and haptic through the global hooks, and scales down. A click then runs the action
 * of the current state, or the general click event while no actions are set. State changes alter
 * the look either through colours, which wait for the next frame, or through sprites, which change
 * at once. The hooks are replaced by recorders, so sound and haptics can be compared as an ordered
 * list.
 */
#include "ui/widgets/scale_button.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "canvas_fixture.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {
namespace {

constexpr Color kRed{1, 0, 0, 1};

// Builds the same text as the fixture's haptic hook records, so expected and recorded calls
// compare as strings.
std::string Haptic(HapticKind kind) {
    return "haptic " + std::to_string(static_cast<int>(kind));
}
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

class ScaleButtonTest : public testing::CanvasTest {
  protected:
    ScaleButtonTest() {
        InterfaceHooks& hooks = InterfaceHooks::Instance();
        // Records whether the button was already marked pressed when the sound played. "pressed
        // tap" therefore pins the order: mark first, then sound.
        hooks.playTapSound = [this] { calls_.push_back(Pressed() ? "pressed tap" : "tap"); };
        hooks.playHaptics = [this](HapticKind kind) {
            calls_.push_back("haptic " + std::to_string(static_cast<int>(kind)));
        };
        // The tap hook reads this pointer through Pressed(), so it must be set before the first
        // press.
        registry_ = SceneObject::Create("UIManager")->AddComponent<UIManager>();

        SceneObject* object = MakeRect("Button", canvas_, {300, 100});
        image_ = object->AddComponent<Image>();
        label_ = MakeText("Label", object);
        spinner_ = MakeRect("Spinner", object, {50, 50});
        button_ = object->AddComponent<ScaleButton>();
        button_->targetGraphic = Weak<Graphic>(image_);
        button_->LoadingIndicator = Weak<SceneObject>(spinner_);
        // A grey normal colour makes it visible when an unset state colour falls back to the
        // button's own.
        button_->colors.normalColor = kGrey;
    }
    // The hooks are global and their lambdas capture this fixture, so they are reset before it
    // goes away.
    ~ScaleButtonTest() override { InterfaceHooks::Instance() = InterfaceHooks{}; }
    bool Pressed() const { return registry_->ScaleButtonIsPressed; }

    bool Tap() { return PlayerInput::Tap(button_->Object()); }
    // Holds the button down for `frames` frames, then lets go.
    float ScaleWhileHeld(int frames) {
        const Vector2 at = PlayerInput::ScreenCenter(button_->Object());
        system_->PointerDown(at);
        Steps(frames, 0.02);
        // Read while the pointer is still down, since the release starts the way back to full
        // size. Ten frames of 0.02 make 0.2 seconds.
        const float held = button_->ScaledTransform()->localScale.x;
        system_->PointerUp(at);
        return held;
    }

    ScaleButton* button_ = nullptr;
    Image* image_ = nullptr;
    Text* label_ = nullptr;
    SceneObject* spinner_ = nullptr;
    std::vector<std::string> calls_;
    UIManager* registry_ = nullptr;
};

TEST_F(ScaleButtonTest, BeforeActionsAreSetAClickFiresOnButtonClicked) {
    ScaleButton* clicked = nullptr;
    button_->onButtonClicked.AddListener([&](ScaleButton* b) { clicked = b; });
    EXPECT_TRUE(Tap());
    EXPECT_EQ(clicked, button_);
    // The fixture never assigns the label; the button found it by itself.
    EXPECT_EQ(button_->Label.Get(), label_);  // found among the children
}

TEST_F(ScaleButtonTest, EachStateRunsItsOwnActionAndOnButtonClickedNoLongerFires) {
    std::vector<std::string> ran;
    int forwarded = 0;
    button_->onButtonClicked.AddListener([&](ScaleButton*) { ++forwarded; });
    button_->SetButtonActions([&] { ran.push_back("enabled"); }, [&] { ran.push_back("disabled"); });
    struct Case {
        bool enabled;
        bool useSprite;
        const char* expected;
    };
    // Both looks are crossed with both states, to show that the action depends on the state and
    // not on how it is drawn.
    for (const Case c : {Case{true, false, "enabled"}, Case{false, false, "disabled"},
                         Case{false, true, "disabled"}, Case{true, true, "enabled"}}) {
        ran.clear();
        button_->SetState(c.enabled, c.useSprite);
        // The colour look is applied on the next frame, so the tap waits for it.
        Steps(1);
        EXPECT_TRUE(Tap());
        EXPECT_EQ(ran, std::vector<std::string>{c.expected}) << c.enabled << c.useSprite;
    }
    // Setting actions replaces the general event for the disabled state as well: four taps, no
    // call.
    EXPECT_EQ(forwarded, 0);
}

TEST_F(ScaleButtonTest, MissingActionsDoNothing) {
    button_->SetButtonActions(nullptr, nullptr);
    EXPECT_NO_THROW(Tap());
    button_->SetState(false, false);
    Steps(1);
    EXPECT_NO_THROW(Tap());
}

TEST_F(ScaleButtonTest, TheColourLookAppliesTheStateColourOnTheNextFrame) {
    button_->ButtonStateColors.Disabled = kRed;  // Enabled left at zero: the button's own normal colour
    button_->SetButtonActions([] {}, [] {});
    // Setting the actions filled the unset Enabled colour from the normal colour.
    EXPECT_EQ(button_->ButtonStateColors.Enabled, kGrey);

    const Color before = image_->color;
    button_->SetState(false, false);
    EXPECT_EQ(image_->color, before);  // not yet
    Steps(1);
    // The four colours are set alike, so hovering, pressing or selecting does not bring the old
    // colour back.
    EXPECT_EQ(button_->colors.normalColor, kRed);
    EXPECT_EQ(button_->colors.highlightedColor, kRed);
    EXPECT_EQ(button_->colors.pressedColor, kRed);
    EXPECT_EQ(button_->colors.selectedColor, kRed);
    EXPECT_EQ(image_->color, kRed);
    // The disabled state is a look with its own action. The button must stay interactable, or that
    // action could never be tapped.
    EXPECT_TRUE(button_->interactable);
    EXPECT_LT(ScaleWhileHeld(10), 0.96f);  // still shrinks on press

    button_->SetState(true, false);
    button_->SetEnabled(false);  // disabled before the next frame: the colour change is dropped
    Steps(1);
    // Still red: the change to grey was pending when the button was disabled, and it did not run
    // later.
    EXPECT_EQ(button_->colors.normalColor, kRed);
}

TEST_F(ScaleButtonTest, TheSpriteLookSwapsBackgroundAndCaptionColour) {
    button_->BackgroundImage = Weak<Image>(image_);
    button_->ButtonStateImages = {"btn_green", "btn_grey"};
    // The first sprite is for the enabled state, the second for the disabled one.
    button_->SetState(false, true);
    // No frame has passed: unlike the colour look, the sprite look is applied within SetState.
    EXPECT_EQ(image_->spriteName, "btn_grey");
    EXPECT_EQ(label_->color, ScaleButton::kDisabledLabelColor);
    EXPECT_TRUE(button_->interactable);
    button_->SetState(true, true);
    EXPECT_EQ(image_->spriteName, "btn_green");
    EXPECT_EQ(label_->color, (Color{0, 0, 0, 200 / 255.0f}));
    button_->ToggleDisabledState(true, false);
    // Here the button does stop taking input, which SetState(false, ...) leaves alone.
    EXPECT_FALSE(button_->interactable);
    EXPECT_EQ(button_->State(), ScaleButton::ButtonState::Enabled);  // the look alone
}

TEST_F(ScaleButtonTest, ThePressShrinksPlaysTapSoundAndHapticAndTheReleaseRestores) {
    button_->HapticEffect = HapticEffect::Success;
    EXPECT_NEAR(ScaleWhileHeld(10), ScaleButton::kPressedScale, 1e-4);
    EXPECT_EQ(calls_, (std::vector<std::string>{"pressed tap", Haptic(HapticKind::Success)}));
    EXPECT_FALSE(Pressed());  // released, though still selected
    Steps(10, 0.02);
    // The release takes no longer than the press: 0.2 seconds bring the scale back to 1.
    EXPECT_NEAR(button_->ScaledTransform()->localScale.x, 1.0f, 1e-4);
}

TEST_F(ScaleButtonTest, EveryHapticEffectPlaysItsPattern) {
    const struct {
        HapticEffect effect;
        std::vector<std::string> expected;
    } cases[] = {
        {HapticEffect::None, {"pressed tap"}},
        {HapticEffect::Light, {"pressed tap", Haptic(HapticKind::Light)}},
        {HapticEffect::Selection, {"pressed tap", Haptic(HapticKind::Selection)}},
        {HapticEffect::Error, {"pressed tap", Haptic(HapticKind::Error)}},
    };
    for (const auto& c : cases) {
        // Taps of earlier rounds would otherwise stay in the list.
        calls_.clear();
        button_->HapticEffect = c.effect;
        Tap();
        EXPECT_EQ(calls_, c.expected) << static_cast<int>(c.effect);
    }
    // A value outside the known effects has no pattern, and the press throws instead of staying
    // silent.
    button_->HapticEffect = static_cast<HapticEffect>(9);
    EXPECT_THROW(button_->OnPointerDown(*std::make_unique<PointerEventData>()), std::out_of_range);
}

TEST_F(ScaleButtonTest, ANonInteractableButtonNeitherShrinksNorGivesFeedback) {
    button_->HapticEffect = HapticEffect::Light;
    // Contrast with the disabled state, which still shrinks: without interactability there is no
    // scaling, no sound and no haptic.
    button_->SetInteractable(false);
    EXPECT_NEAR(ScaleWhileHeld(10), 1.0f, 1e-4);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(ScaleButtonTest, TheLoadingIndicatorReplacesTheCaptionAndBlocksClicks) {
    int clicks = 0;
    button_->SetButtonActions([&] { ++clicks; }, nullptr);
    button_->ToggleLoadingIndicator(true);
    EXPECT_TRUE(spinner_->ActiveSelf());
    // The caption is hidden through its alpha; its object is not what gets switched off.
    EXPECT_EQ(label_->alpha(), 0);
    Tap();
    EXPECT_EQ(clicks, 0);

    button_->Object().SetActive(false);
    button_->Object().SetActive(true);  // enabling hides the spinner and restores the caption
    EXPECT_FALSE(spinner_->ActiveSelf());
    EXPECT_EQ(label_->alpha(), 1);

    button_->ToggleLoadingIndicator(false);
    Tap();
    // One click in total, so the tap made during loading was swallowed and not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScaleButtonTest, ButtonComponentSwitchesItsTarget) {
    SceneObject* holder = MakeRect("Holder", canvas_, {10, 10});
    auto* target = holder->AddComponent<Image>();
    auto* switcher = holder->AddComponent<UIButtonComponent>();
    switcher->target = Weak<Component>(target);
    // Toggle is tried from both starting values; Enable and Disable start from the opposite of
    // what they must produce.
    const struct {
        UIButtonComponent::Action action;
        bool before;
        bool after;
    } cases[] = {
        {UIButtonComponent::Action::Toggle, true, false},
        {UIButtonComponent::Action::Toggle, false, true},
        {UIButtonComponent::Action::Disable, true, false},
        {UIButtonComponent::Action::Enable, false, true},
    };
    for (const auto& c : cases) {
        target->SetEnabled(c.before);
        switcher->action = c.action;
        switcher->OnClick();
        EXPECT_EQ(target->Enabled(), c.after);
    }
}

TEST_F(ScaleButtonTest, TouchFeedbackPulsesItsTarget) {
    // The card spans 300 to 500 above the centre and the button only 50, so the press cannot land
    // on the button.
    SceneObject* card = MakeRect("Card", canvas_, {200, 200}, {0, 400});
    card->AddComponent<Image>();
    card->AddComponent<ScaleTouchFeedback>();
    system_->PointerDown(PlayerInput::ScreenCenter(*card));
    Steps(5, 0.02);
    EXPECT_NEAR(card->GetComponent<RectTransform>()->localScale.x, 0.95f, 1e-4);
    EXPECT_NEAR(card->GetComponent<RectTransform>()->localScale.z, 1.0f, 1e-4);
    Steps(6, 0.02);
    // The pointer was never released: the pulse goes down to 0.95 in 0.1 seconds and returns by
    // itself within another 0.12.
    EXPECT_NEAR(card->GetComponent<RectTransform>()->localScale.x, 1.0f, 1e-4);
}

}  // namespace
}  // namespace bluegray
