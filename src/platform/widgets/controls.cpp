/*
 * Turns pointer, submit and selection events into state changes and callbacks for buttons,
 * toggles, sliders, input fields and scroll areas. Toggle, Slider and InputField pass their
 * changes to a Set with a notify flag, which returns early for an unchanged value, stores a new
 * one and then runs the callbacks. Toggles in a group also change each other's state through
 * ToggleGroup. ScrollRect stores no position: it derives one from the content and viewport
 * rectangles whenever asked. Selectable supplies the interactable test and the tint that follows
 * the control's state.
 */
#include "platform/widgets/controls.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_action.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

// ---- Selectable ----

bool Selectable::IsInteractable() const {
    // The groups are combined afresh on each call, so switching off a group above disables the
    // control without touching its own flag.
    return interactable && IsActiveAndEnabled() && CanvasGroup::For(Object()).interactable;
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyColor();
}

Selectable::State Selectable::CurrentState() const {
    // The checks run in order of precedence: a control both selected and pressed shows Pressed,
    // and one that is not interactable shows Disabled whatever its flags say.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (selected_) return State::Selected;
    return State::Normal;
}

// Replaces the graphic's whole colour, alpha included, so a colour written there by other code
// lasts only until the next call.
void Selectable::ApplyColor() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    switch (CurrentState()) {
        case State::Normal:
            graphic->color = colors.normalColor;
            break;
        case State::Pressed:
            graphic->color = colors.pressedColor;
            break;
        case State::Selected:
            graphic->color = colors.selectedColor;
            break;
        case State::Disabled:
            graphic->color = colors.disabledColor;
            break;
    }
}

// Whether the component is enabled is part of CurrentState, so the tint has to be worked out again
// here.
void Selectable::OnEnable() {
    ApplyColor();
}

void Selectable::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(targetGraphic, originalRoot, copyRoot);
}

// The press is recorded even while the control is not interactable; CurrentState then reports
// Disabled, so the flag does not show.
void Selectable::OnPointerDown(PointerEventData& /*e*/) {
    pressed_ = true;
    ApplyColor();
}

void Selectable::OnPointerUp(PointerEventData& /*e*/) {
    pressed_ = false;
    ApplyColor();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyColor();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyColor();
}

// ---- Button ----

void Button::OnPointerClick(PointerEventData& /*e*/) {
    Press();
}
void Button::OnSubmit(PointerEventData& /*e*/) {
    Press();
}

// Clicks and submits both come through here, so the interactable test holds for either. The stamp
// is made before the callbacks, which therefore run with it already in place.
void Button::Press() {
    if (!IsInteractable()) return;
    PlayerAction::Stamp();
    onClick.Invoke();
}

// ---- Toggle ----

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

// Leaves the old group before joining the new one, so the toggle is not left on two lists. A
// toggle that is already on when it joins switches the others off without running their callbacks.
void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get()) old->Unregister(*this);
    group = Weak<ToggleGroup>(newGroup);
    if (newGroup) {
        newGroup->Register(*this);
        if (isOn_) newGroup->NotifyToggleOn(*this, false);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Written before the group is asked: AnyTogglesOn must see this toggle as off to tell whether
    // it was the last one on.
    isOn_ = value;
    ToggleGroup* g = group.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle that is on stays on unless the group allows none.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            // The others are switched off, and their callbacks run, before this toggle's mark and
            // callback. When switching off is refused, the code below still runs and passes true
            // to the callback.
            g->NotifyToggleOn(*this, notify);
        }
    }
    if (SceneObject* mark = graphic.Get()) mark->SetActive(isOn_);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    // The base call handles targetGraphic, which would otherwise be left out of the retargeting.
    Selectable::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(graphic, originalRoot, copyRoot);
    RetargetToCopy(group, originalRoot, copyRoot);
    // Holding a reference to the group is not enough: NotifyToggleOn reaches only toggles on the
    // group's own list.
    if (ToggleGroup* g = group.Get()) g->Register(*this);
}

void Toggle::OnPointerClick(PointerEventData& /*e*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}
void Toggle::OnSubmit(PointerEventData& /*e*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle& toggle) {
    // Removing the toggle first keeps it on the list once however often it registers; entries of
    // destroyed toggles are dropped in the same pass. A toggle that registers again moves to the
    // end.
    std::erase_if(toggles_, [&](const Weak<Toggle>& t) { return !t || t.Get() == &toggle; });
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Weak<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Loops over a copy because a callback may register or unregister toggles, which would
    // invalidate iterators into the member list. The weak references still show when a callback
    // has destroyed a later toggle.
    for (const auto& weak : std::vector<Weak<Toggle>>(toggles_)) {
        Toggle* other = weak.Get();
        if (other && other != &toggle && other->isOn_) {
            // Written directly, not through Set, whose group rule could turn the toggle on again
            // and notify the group from within this loop.
            other->isOn_ = false;
            if (SceneObject* mark = other->graphic.Get()) mark->SetActive(false);
            if (notify) other->onValueChanged.Invoke(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    // The first match in registration order wins.
    for (const auto& weak : toggles_) {
        if (Toggle* t = weak.Get(); t && t->isOn()) return t;
    }
    return nullptr;
}

// ---- Slider ----

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its lower bound first, so the limits are sorted; a slider with minValue 10
    // and maxValue 0 is therefore valid.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so a drag that stays within one whole step runs no
    // callback.
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float v) {
    // With limits 10 and 20, 0.25 gives 12.5, which Set rounds to 13 when only whole numbers are
    // allowed.
    SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    const RectTransform* rect = Object().GetComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->rect();
    const Vector2 local = rect->InverseTransformPoint({screenPoint.x, screenPoint.y, 0}).xy();
    const bool horizontalAxis = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // The fraction is measured from the rectangle's left or bottom edge: with r.x at -100 and a
    // width of 200, a local x of 50 gives 0.75, or 0.25 once flipped for RightToLeft. Positions
    // beyond the edges are clamped in SetNormalizedValue.
    float t = horizontalAxis ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                             : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base records the press and tints the control; the value then jumps to the pointer
    // without waiting for a drag.
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}
void Slider::OnBeginDrag(PointerEventData& e) {
    SetFromPointer(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    Selectable::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(fillRect, originalRoot, copyRoot);
}

// ---- InputField ----

namespace {
// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. The two
// bytes C3 A9 count as one character.
std::size_t CodePoints(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

void InputField::SetText(const std::string& value) {
    Set(value, true);
}
void InputField::SetTextWithoutNotify(const std::string& value) {
    Set(value, false);
}

void InputField::Set(const std::string& value, bool notify) {
    if (value == text_) return;
    text_ = value;
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::TypeText(const std::string& characters) {
    if (!focused_) ActivateInputField();
    // Activation fails on a control that is not interactable, so focus is tested again after the
    // attempt.
    if (!focused_ || readOnly) return;
    for (std::size_t i = 0; i < characters.size();) {
        // Takes a lead byte with its continuation bytes, so a multi-byte character is added whole
        // or not at all.
        std::size_t len = 1;
        while (i + len < characters.size() && (characters[i + len] & 0xC0) == 0x80) ++len;
        // Checked for each character: with a limit of 5 and 3 characters present, typing 4 more
        // adds the first 2. A limit of 0 or less means no limit.
        if (characterLimit > 0 && CodePoints(text_) >= static_cast<std::size_t>(characterLimit)) return;
        // Runs the callback once per character. text_ is read anew on each pass, so a change the
        // callback makes is kept and counted.
        Set(text_ + characters.substr(i, len), true);
        i += len;
    }
}

void InputField::Backspace() {
    if (!focused_ || readOnly || text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so the last character goes as a whole;
    // cutting a single byte could leave broken UTF-8.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (text_[cut] & 0xC0) == 0x80) --cut;
    Set(text_.substr(0, cut), true);
}

void InputField::DeactivateInputField(bool submitted) {
    if (!focused_) return;
    // Cleared before the callbacks, so a call to this method from inside one returns at once and
    // onEndEdit does not run twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
    if (submitted) onSubmit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*e*/) {
    ActivateInputField();
}

void InputField::OnSubmit(PointerEventData& /*e*/) {
    if (focused_) {
        DeactivateInputField(true);
    } else {
        ActivateInputField();
    }
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // Losing the selection ends the edit and runs onEndEdit but not onSubmit; a field that
    // OnSubmit has already closed is left alone.
    DeactivateInputField(false);
}

// ---- ScrollRect ----

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return Object().GetComponent<RectTransform>();
}

namespace {
// The content's bounds in the viewport's coordinates.
Rect ContentBounds(const RectTransform& view, const RectTransform& content) {
    // Two opposite corners are enough to give the bounds. The minimum and absolute difference keep
    // the size positive even if a negative scale swaps them.
    const auto corners = content.GetWorldCorners();
    const Vector2 a = view.InverseTransformPoint(corners[0]).xy();
    const Vector2 b = view.InverseTransformPoint(corners[2]).xy();
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
}  // namespace

Vector2 ScrollRect::Range() const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    if (!view || !c) return {};
    const Rect bounds = ContentBounds(*view, *c);
    const Rect v = view->rect();
    // The distance the content can travel on each axis: content 500 wide in a view of 200 gives
    // 300. Content that fits gives 0, which the other methods treat as an axis that does not
    // scroll.
    return {std::max(0.0f, bounds.width - v.width), std::max(0.0f, bounds.height - v.height)};
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    if (!view || !c) return {};
    const Rect bounds = ContentBounds(*view, *c);
    const Rect v = view->rect();
    const Vector2 range = Range();
    // 0 means the left or bottom edges line up, 1 the right or top ones. With v.x at -100,
    // bounds.x at -250 and a range of 300, the result is 0.5.
    return {range.x > 0 ? (v.x - bounds.x) / range.x : 0, range.y > 0 ? (v.y - bounds.y) / range.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    const Vector2 before = normalizedPosition();
    const Rect bounds = ContentBounds(*view, *c);
    const Rect v = view->rect();
    const Vector2 range = Range();
    // The inverse of normalizedPosition: for 0.5, a v.x of -100 and a range of 300, the content's
    // left edge belongs at -250.
    const Vector2 wanted{v.x - std::clamp(value.x, 0.0f, 1.0f) * range.x,
                         v.y - std::clamp(value.y, 0.0f, 1.0f) * range.y};
    Vector2 move = wanted - bounds.min();
    // Without this, content smaller than the view would be pulled to the left or bottom edge; it
    // keeps its place instead.
    if (range.x <= 0) move.x = 0;
    if (range.y <= 0) move.y = 0;
    c->anchoredPosition = c->anchoredPosition + move;
    // Compares the measured positions, so a request that clamping turns into no movement runs no
    // callback.
    if (!(normalizedPosition() == before)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(content, originalRoot, copyRoot);
    RetargetToCopy(viewport, originalRoot, copyRoot);
}

void ScrollRect::OnBeginDrag(PointerEventData& /*e*/) {
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    // The delta is divided by the range to become a fraction: 30 to the right over a range of 300
    // lowers the position by 0.1. The horizontal and vertical switches limit drags only;
    // SetNormalizedPosition does not look at them.
    const Vector2 range = Range();
    Vector2 pos = normalizedPosition();
    // Moving the content right shows more of its left side: the position falls.
    if (horizontal && range.x > 0) pos.x -= e.delta.x / range.x;
    if (vertical && range.y > 0) pos.y -= e.delta.y / range.y;
    SetNormalizedPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) {
    onEndDrag.Invoke();
}

}  // namespace bluegray
