// The canvas-layer button of nearly every window. On top of the plain button: the button shrinks to
// 95 % while pressed, plays the tap sound and a chosen haptic pattern; it has an enabled and a
// disabled look (by colours or by background sprites) with a separate click action for each, so a
// button in its disabled look still runs its disabled action; and a loading spinner replaces the
// caption while a request runs. Main thread only.
//
// Points of attention:
// - Until SetButtonActions runs, a click fires onButtonClicked and whatever the template bound;
//   afterwards a click runs exactly one of the two state actions and onButtonClicked no longer fires.
// - SetState with the colour look applies the colours on the next frame, and only while the button
//   is active then; the sprite look applies at once and leaves the button interactable.
// - The spinner makes the button non-interactable; enabling the button again hides the spinner and
//   shows the caption but leaves interactability as it was.
// - The press feedback goes through the interface hooks (tap sound, haptics) and the interface
//   registry's ScaleButtonIsPressed (no guide arrow shows while a button is held); each is skipped
//   when absent.
// - The registry's held-down flag drops when the press ends, whether the button then shows its
//   normal or its selected state.
// - A HapticEffect outside its values throws std::out_of_range on press.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/config/project_specific.hpp"
#include "platform/loop/routine.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/ui_event.hpp"

namespace bluegray {

class Image;
class RectTransform;
class Text;

struct ScaleButtonColors {
    Color Enabled{0, 0, 0, 0};
    Color Disabled{0, 0, 0, 0};
};

struct ScaleButtonImages {
    std::string Enabled;  // sprite names
    std::string Disabled;
};

// The haptic pattern a scale button plays on press.
enum class HapticEffect : int { None = 0, Light = 1, Selection = 2, Success = 3, Error = 4 };

class ScaleButton : public Button {
  public:
    enum class ButtonState : int { Enabled = 0, Disabled = 1 };

    static constexpr float kPressedScale = 0.95f;
    static constexpr float kPressDuration = 0.1f;
    static constexpr Color kDisabledLabelColor{103 / 255.0f, 103 / 255.0f, 103 / 255.0f, 1};

    ScaleButtonColors ButtonStateColors;
    ScaleButtonImages ButtonStateImages;
    Color32 LabelColor{0, 0, 0, 200};
    bluegray::HapticEffect HapticEffect = bluegray::HapticEffect::None;
    Weak<RectTransform> MoveTarget;
    Weak<SceneObject> LoadingIndicator;
    Weak<Text> Label;
    Weak<Image> BackgroundImage;
    UiEvent<ScaleButton*> onButtonClicked;

    void SetButtonActions(std::function<void()> enabledAction, std::function<void()> disabledAction);
    void SetState(bool isEnabled, bool useSprite);
    void ToggleDisabledState(bool isDisabled, bool isInteractable);
    void ToggleLoadingIndicator(bool showLoadingIndicator);
    void SetOnClick();
    void SetButtonColor();
    void OnButtonClicked();
    void OnSelect(long /*notUsed*/) {}

    ButtonState State() const { return _buttonState; }
    RectTransform* ScaledTransform() const { return _rectTransform.Get(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    // The visual state transition: entering the pressed state gives the press feedback.
    void TrackState();
    void EnterPressedState();
    Routine ApplyStateColorNextFrame();
    void ScaleTo(float scale);

    Weak<RectTransform> _rectTransform;
    ButtonState _buttonState = ButtonState::Enabled;
    std::function<void()> _enabledAction;
    std::function<void()> _disabledAction;
    UiEvent<>::Id forwardListener_ = 0;
    Selectable::State shownState_ = Selectable::State::Normal;
};

// A press pulse for any touchable object: shrinks the target to (0.95, 0.95, 1) and back.
class ScaleTouchFeedback : public Component, public IPointerDownHandler {
  public:
    Weak<SceneObject> targetSceneObject;  // none: its own object

    void OnPointerDown(PointerEventData& e) override;

  protected:
    void Awake() override;
};

// A widget-layer button that switches another component on, off, or over.
class UIButtonComponent : public Component {
  public:
    enum class Action : int { Enable = 0, Disable = 1, Toggle = 2 };

    Weak<Component> target;
    Action action = Action::Disable;

    void OnClick();
};

// A circle that turns once every `_speed` seconds for ever, from a random start within 0.3 s.
class UIComponentLoadingCircle : public Component {
  public:
    Weak<RectTransform> _circle;
    float _speed = 1;

    static constexpr float kMaxStartDelay = 0.3f;
    // The angle the circle has turned so far, in degrees (negative: clockwise).
    float Angle() const { return angle_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Tween> _tween;
    float angle_ = 0;
};

}  // namespace bluegray
