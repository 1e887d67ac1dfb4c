// The interactive controls of the canvas interface: button, toggle and toggle group, slider, input
// field and scroll view. Each keeps the state the game reads and writes and answers the pointer and
// key events of the event system as a player's touches would drive it.
//
// Points of attention:
// - A control reacts only while it is interactable, its component enabled, its object active in the
//   hierarchy and every canvas group above it interactable (`IsInteractable`).
// - Setting a value from code (`SetIsOnWithoutNotify`, `SetValueWithoutNotify`, `SetTextWithoutNotify`)
//   fires nothing; the plain setters fire the change event when the value changes.
// - Main thread only.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/ui_event.hpp"

namespace bluegray {

class Graphic;
class RectTransform;

// The colour states of a control's target graphic.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ICopyRetargetable {
  public:
    enum class State { Normal, Pressed, Selected, Disabled };

    bool interactable = true;
    ColorBlock colors;
    Weak<Graphic> targetGraphic;  // takes the colour of the state

    bool IsInteractable() const;
    void SetInteractable(bool value);
    State CurrentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void OnEnable() override;
    void ApplyColor();

  private:
    bool pressed_ = false;
    bool selected_ = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    // What a click does, for code that presses a button on the player's behalf.
    void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    UiEvent<bool> onValueChanged;
    Weak<ToggleGroup> group;
    Weak<SceneObject> graphic;  // the check mark, shown while on

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    bool isOn_ = false;
};

// At most one toggle of a group is on; with `allowSwitchOff` false a click on the one that is on keeps it on.
class ToggleGroup : public Component {
  public:
    ToggleGroup() = default;
    // A copied group starts empty: its copied toggles register themselves when retargeted.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle& toggle, bool notify);
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;

  private:
    std::vector<Weak<Toggle>> toggles_;
};

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    Weak<RectTransform> fillRect;  // the filled part of the bar, whose image takes the bar's colour
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    // A press or drag sets the value from where the pointer is along the slider's rectangle.
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screenPoint);
    float value_ = 0;
};

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;
    int characterLimit = 0;  // 0: none
    bool readOnly = false;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }

    // The keyboard: focus, type characters (UTF-8), erase the last character, and finish.
    void ActivateInputField();
    void TypeText(const std::string& characters);
    void Backspace();
    // Ends editing: fires onEndEdit; with `submitted` also onSubmit.
    void DeactivateInputField(bool submitted = false);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void OnDeselect() override;

  private:
    void Set(const std::string& value, bool notify);
    std::string text_;
    bool focused_ = false;
};

// A scrolled view: content moved inside a viewport. The normalised position is 0 at the left and
// bottom, 1 at the right and top; a drag moves the content with the pointer.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public ICopyRetargetable {
  public:
    Weak<RectTransform> content;
    Weak<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;
    // A finger starts dragging the content, and lifts off after dragging it.
    UiEvent<> onBeginDrag;
    UiEvent<> onEndDrag;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    RectTransform* ViewRect() const;
    // How far the content can move on each axis (content size beyond the viewport).
    Vector2 Range() const;
};

}  // namespace bluegray
