/*
 * Handles buttons that shrink while pressed, a tap feedback effect, a component switch and a
 * turning loading circle. In ScaleButton the pointer and selection handlers first let Button
 * update its state, then TrackState compares it with the last one seen and runs the press effects
 * on a change. SetButtonActions installs a single click listener that picks an action by
 * _buttonState, which SetState changes along with the look. Tween callbacks hold their rectangles
 * weakly, because these can be destroyed while a tween runs.
 */
#include "ui/widgets/scale_button.hpp"

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {
namespace {

void SetScaleButtonPressed(bool pressed) {
    // The pressed flag is shared by all scale buttons through the UIManager; without one the call
    // does nothing.
    if (UIManager* registry = UIManager::Instance()) registry->ScaleButtonIsPressed = pressed;
}

// Stands for "no colour set". Alpha counts too, so opaque black (0, 0, 0, 1) sums to 1 and is a
// set colour, while fully transparent black is not.
bool IsZero(Color c) {
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f;
}

}  // namespace

// ---- ScaleButton ----

void ScaleButton::Awake() {
    // Picks what the press scales: the explicit target first, then the graphic's rectangle, then
    // the button's own.
    if (RectTransform* move = MoveTarget.Get()) {
        _rectTransform = Weak<RectTransform>(move);
    } else if (Graphic* graphic = targetGraphic.Get(); graphic && graphic->rectTransform()) {
        _rectTransform = Weak<RectTransform>(graphic->rectTransform());
    } else {
        _rectTransform = Weak<RectTransform>(GetComponent<RectTransform>());
    }
    if (!Label) Label = Weak<Text>(Object().GetComponentInChildren<Text>(true));
    // A copy of the button carries the original's forwarding listener: drop it before adding its own.
    if (forwardListener_ != 0) onClick.RemoveListener(forwardListener_);
    forwardListener_ = onClick.AddListener([this] { OnButtonClicked(); });
}

// Clears a loading display left over from before the object was disabled; without an indicator the
// label's alpha is left alone.
void ScaleButton::OnEnable() {
    if (SceneObject* indicator = LoadingIndicator.Get()) {
        indicator->SetActive(false);
        if (Text* label = Label.Get()) label->SetAlpha(1);
    }
    Button::OnEnable();
}

void ScaleButton::OnButtonClicked() {
    onButtonClicked.Invoke(this);
}

void ScaleButton::ScaleTo(float scale) {
    if (RectTransform* rect = _rectTransform.Get()) Scale(*rect, scale, kPressDuration);
}

void ScaleButton::OnPointerDown(PointerEventData& e) {
    if (interactable) ScaleTo(kPressedScale);
    Button::OnPointerDown(e);
    // Must follow the Button call, which brings the state up to date.
    TrackState();
}

void ScaleButton::OnPointerUp(PointerEventData& e) {
    if (interactable) ScaleTo(1);
    Button::OnPointerUp(e);
    TrackState();
}

void ScaleButton::OnSelect() {
    Button::OnSelect();
    TrackState();
}

void ScaleButton::OnDeselect() {
    Button::OnDeselect();
    TrackState();
}

void ScaleButton::TrackState() {
    const Selectable::State state = CurrentState();
    // Four handlers call this, and one press can pass through several; returning on an unchanged
    // state keeps sound and haptics to one per press.
    if (state == shownState_) return;
    const Selectable::State before = std::exchange(shownState_, state);
    if (state == Selectable::State::Pressed) {
        EnterPressedState();
    } else if (before == Selectable::State::Pressed || state == Selectable::State::Normal) {
        // A released button stays selected under touch input; it is no longer held down, so the
        // registry's flag drops whichever state follows the press.
        SetScaleButtonPressed(false);
    }
}

// The flag and the tap sound come before the switch, so they happen with HapticEffect None as
// well.
void ScaleButton::EnterPressedState() {
    SetScaleButtonPressed(true);
    const InterfaceHooks& hooks = InterfaceHooks::Instance();
    hooks.TapSound();
    switch (HapticEffect) {
        case bluegray::HapticEffect::None:
            break;
        case bluegray::HapticEffect::Light:
            hooks.Haptics(HapticKind::Light);
            break;
        case bluegray::HapticEffect::Selection:
            hooks.Haptics(HapticKind::Selection);
            break;
        case bluegray::HapticEffect::Success:
            hooks.Haptics(HapticKind::Success);
            break;
        case bluegray::HapticEffect::Error:
            hooks.Haptics(HapticKind::Error);
            break;
        default:
            throw std::out_of_range("HapticEffect out of range: " +
                                    std::to_string(static_cast<int>(HapticEffect)));
    }
}

// Empty actions become no-ops. State colours left unset are taken from the button's own colours;
// once filled with a nonzero colour they stay, so a later call does not mistake a tint applied by
// ApplyStateColorNextFrame for the enabled colour.
void ScaleButton::SetButtonActions(std::function<void()> enabledAction,
                                   std::function<void()> disabledAction) {
    _enabledAction = enabledAction ? std::move(enabledAction) : [] {};
    _disabledAction = disabledAction ? std::move(disabledAction) : [] {};
    if (IsZero(ButtonStateColors.Enabled)) ButtonStateColors.Enabled = colors.normalColor;
    if (IsZero(ButtonStateColors.Disabled)) ButtonStateColors.Disabled = colors.disabledColor;
    SetOnClick();
}

void ScaleButton::SetOnClick() {
    // This also drops the forwarding listener from Awake, so clicks now go to the two actions and
    // no longer to onButtonClicked. Its id is zeroed because it no longer names a listener.
    onClick.RemoveAllListeners();
    forwardListener_ = 0;
    onClick.AddListener([this] {
        // The state is read at the click, so SetState needs no new listener.
        const auto& action = _buttonState == ButtonState::Disabled ? _disabledAction : _enabledAction;
        if (action) action();
    });
}

void ScaleButton::SetState(bool isEnabled, bool useSprite) {
    _buttonState = isEnabled ? ButtonState::Enabled : ButtonState::Disabled;
    if (useSprite) {
        // Passing true keeps a disabled-looking button clickable, which is what lets
        // _disabledAction run. The colour path below does not touch interactability.
        ToggleDisabledState(!isEnabled, true);
    } else {
        SetButtonColor();
    }
}

void ScaleButton::ToggleDisabledState(bool isDisabled, bool isInteractable) {
    Image* background = BackgroundImage.Get();
    // Without a background image nothing changes, neither the label nor interactability.
    if (!background) return;
    Text* label = Label.Get();
    if (isDisabled) {
        background->spriteName = ButtonStateImages.Disabled;
        if (label) label->color = kDisabledLabelColor;
        SetInteractable(isInteractable);
    } else {
        background->spriteName = ButtonStateImages.Enabled;
        // LabelColor holds channels from 0 to 255, the label wants 0 to 1: 128 becomes about 0.5.
        if (label)
            label->color = {LabelColor.r / 255.0f, LabelColor.g / 255.0f, LabelColor.b / 255.0f,
                            LabelColor.a / 255.0f};
        SetInteractable(true);
    }
}

void ScaleButton::SetButtonColor() {
    // Like the engine, a routine cannot start on an inactive object: the colour is then not applied.
    if (!Object().ActiveInHierarchy()) return;
    StartRoutine(ApplyStateColorNextFrame());
}

Routine ScaleButton::ApplyStateColorNextFrame() {
    co_await NextFrame{};
    // The button may have been disabled during the wait. The state is read after it, so of two
    // SetState calls in one frame the last decides the colour.
    if (!IsActiveAndEnabled()) co_return;
    const Color c =
        _buttonState == ButtonState::Disabled ? ButtonStateColors.Disabled : ButtonStateColors.Enabled;
    // One colour for all four states keeps hovering, pressing and selecting from changing the
    // tint.
    colors.normalColor = c;
    colors.highlightedColor = c;
    colors.pressedColor = c;
    colors.selectedColor = c;
    ApplyColor();
}

// Hides the label through its alpha, leaving its object active. Ending the loading makes the
// button interactable whatever it was before.
void ScaleButton::ToggleLoadingIndicator(bool showLoadingIndicator) {
    if (SceneObject* indicator = LoadingIndicator.Get()) indicator->SetActive(showLoadingIndicator);
    if (Text* label = Label.Get()) label->SetAlpha(showLoadingIndicator ? 0.0f : 1.0f);
    SetInteractable(!showLoadingIndicator);
}

// A new reference to an object inside the button needs its own line here, or a copy of the button
// would go on acting on the original's object.
void ScaleButton::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    Button::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(MoveTarget, originalRoot, copyRoot);
    RetargetToCopy(LoadingIndicator, originalRoot, copyRoot);
    RetargetToCopy(Label, originalRoot, copyRoot);
    RetargetToCopy(BackgroundImage, originalRoot, copyRoot);
    RetargetToCopy(_rectTransform, originalRoot, copyRoot);
}

// ---- ScaleTouchFeedback ----

void ScaleTouchFeedback::Awake() {
    // Without an assigned target the component scales its own object.
    if (!targetSceneObject) targetSceneObject = Weak<SceneObject>(&Object());
}

void ScaleTouchFeedback::OnPointerDown(PointerEventData& /*e*/) {
    SceneObject* target = targetSceneObject.Get();
    RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    Weak<RectTransform> weak(rect);
    // The way back starts when the shrinking ends, not when the finger lifts, so a tap gives a
    // pulse of 0.2 s in all.
    Scale(*rect, Vector3{0.95f, 0.95f, 1}, 0.1f)->OnComplete([weak] {
        if (RectTransform* r = weak.Get()) Scale(*r, Vector3{1, 1, 1}, 0.1f);
    });
}

// ---- UIButtonComponent ----

void UIButtonComponent::OnClick() {
    // Does nothing when no target is set or it has been destroyed.
    Component* component = target.Get();
    if (!component) return;
    switch (action) {
        case Action::Enable:
            component->SetEnabled(true);
            break;
        case Action::Disable:
            component->SetEnabled(false);
            break;
        case Action::Toggle:
            component->SetEnabled(!component->Enabled());
            break;
    }
}

// ---- UIComponentLoadingCircle ----

void UIComponentLoadingCircle::Awake() {
    RectTransform* circle = _circle.Get();
    if (!circle) return;
    const Quaternion q = circle->localRotation;
    // For a turn about Z, z is the sine and w the cosine of half the angle: at 90 degrees both are
    // about 0.707, atan2 gives 45, and doubling restores 90.
    angle_ = 2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265358979f;
    const float start = angle_;
    // One generator serves all circles; the random delay keeps circles that appear together from
    // turning in step.
    static std::minstd_rand random{std::random_device{}()};
    const float delay = std::uniform_real_distribution<float>(0.0f, kMaxStartDelay)(random);
    Weak<RectTransform> weak(circle);
    _tween = TweenTo([this] { return angle_; },
                     [this, weak](float angle) {
                         angle_ = angle;
                         if (RectTransform* r = weak.Get()) r->localRotation = Quaternion::AboutZ(angle);
                     },
                     start - 360.0f, _speed);
    // A full turn per loop: restarting each loop continues the turn without a jump.
    _tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetDelay(delay).SetLink([weak] {
        return static_cast<bool>(weak);
    });
}

// The tween's callbacks use this component's angle_, while its link watches just the circle, which
// may outlive the component; the tween must therefore be ended here.
void UIComponentLoadingCircle::OnDestroy() {
    if (_tween) _tween->Kill(false);
}

}  // namespace bluegray
