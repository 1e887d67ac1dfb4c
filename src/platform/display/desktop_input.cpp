/*
 * Turns desktop mouse, wheel and keyboard events into the input the game reads. The left-over
 * state is whether the button is down and the last point seen; while it is down, the mouse also
 * acts as one finger. Pointer events update the engine's input first and then go to the interface,
 * and they do nothing without a current engine. Text keys go to the focused input field.
 */
#include "platform/display/desktop_input.hpp"

#include "platform/input/input.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/interface_input.hpp"

namespace bluegray::display {
namespace {

// Searches anew on each call, so no pointer to a field is kept that could go stale.
InputField* FocusedField() {
    for (InputField* field : FindObjectsOfType<InputField>()) {
        if (field->isFocused()) return field;
    }
    return nullptr;
}

// Finds the nearest active and enabled T, starting at the object itself and climbing its parents.
// A disabled one is passed over and the climb goes on; a null object gives null.
template <typename T>
T* Above(SceneObject* object) {
    for (SceneObject* at = object; at; at = at->Parent()) {
        if (T* found = at->GetComponent<T>(); found && found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}

}  // namespace

void DesktopInput::Press(Vector2 screenPoint) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    // A second press without a release first ends the old one at its last point, so presses and
    // releases stay paired.
    if (pressed_) Release(last_);
    pressed_ = true;
    last_ = screenPoint;
    engine->Input().SetMousePosition(screenPoint);
    engine->Input().SetFinger(kMouseFinger, screenPoint);
    InterfaceInput::Press(screenPoint);
}

void DesktopInput::Move(Vector2 screenPoint) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    last_ = screenPoint;
    engine->Input().SetMousePosition(screenPoint);
    // With the button up there is no finger to move: hovering changes the mouse position alone.
    if (!pressed_) return;
    engine->Input().SetFinger(kMouseFinger, screenPoint);
    InterfaceInput::Move(screenPoint);
}

void DesktopInput::Release(Vector2 screenPoint) {
    Engine* engine = Engine::TryCurrent();
    // A release without a press is ignored, so the finger is not lifted twice.
    if (!engine || !pressed_) return;
    pressed_ = false;
    last_ = screenPoint;
    engine->Input().SetMousePosition(screenPoint);
    engine->Input().LiftFinger(kMouseFinger);
    InterfaceInput::Release(screenPoint);
}

void DesktopInput::Wheel(Vector2 screenPoint, float notches) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || notches == 0) return;
    engine->Input().SetMousePosition(screenPoint);
    // The engine gets the notches even when a scroll view below also uses them.
    engine->Input().Scroll(notches);
    const float step = notches * kWheelStep;
    if (EventSystem* system = EventSystem::current()) {
        const auto hits = system->RaycastAll(screenPoint);
        if (!hits.empty()) {
            // Just the first hit counts; the list under it may still be found through a parent, as
            // when the pointer is over a button inside a scrolling list.
            if (ScrollRect* scroll = Above<ScrollRect>(hits.front().object.Get())) {
                // The wheel drags the content: away from the player shows what lies above.
                PointerEventData data;
                data.position = screenPoint;
                data.delta = scroll->vertical ? Vector2{0, -step} : Vector2{step, 0};
                scroll->OnDrag(data);
                return;
            }
            return;  // the canvas layer has the pointer: nothing below it scrolls
        }
    }
    // Reached when there is no event system or its raycast hits nothing.
    if (WidgetScrollView* view = Above<WidgetScrollView>(InterfaceInput::WidgetAt(screenPoint).object))
        view->Scroll(-step);
}

void DesktopInput::Back(bool down) {
    KeyInput::SetKey(Key::Escape, down);
}

void DesktopInput::TypeText(const std::string& utf8) {
    if (InputField* field = FocusedField()) field->TypeText(utf8);
}

void DesktopInput::Backspace() {
    if (InputField* field = FocusedField()) field->Backspace();
}

void DesktopInput::Submit() {
    // A focused field takes the key for itself: it is deactivated and the event system does not
    // see the submit.
    if (InputField* field = FocusedField()) {
        field->DeactivateInputField(true);
        return;
    }
    if (EventSystem* system = EventSystem::current()) system->Submit();
}

}  // namespace bluegray::display
