// A desktop's mouse and keyboard as the engine's player input, so that what the tests' input
// driver (PlayerInput) does a person at a window can do: the mouse is one finger (press, drag,
// release) that reaches the canvas layer through the event system's raycasters and the widget kit
// through its cameras, and the engine's touches and pointer; the wheel turns the engine's wheel
// (zoom controls read it) and scrolls the scroll view under the pointer; Escape is the back key;
// typed text, backspace and Return reach the input field that has the focus. Main thread only,
// between frames; without a current engine every call does nothing.
//
// Points of attention:
// - Points are screen pixels with the origin at the lower-left corner, as everywhere in the engine.
// - A touch goes to the canvas layer first, then to the widget camera with a collider under the
//   point (the first such camera takes its press and its release), as on a device; each layer keeps
//   touches from the one below with its own blockers.
// - A wheel notch moves a scroll view by kWheelStep pixels; turning towards the player shows what
//   lies further down.
#pragma once

#include <string>

#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
class WidgetCameraInput;
}

namespace bluegray::display {

class DesktopInput {
  public:
    static constexpr int kMouseFinger = 0;
    static constexpr float kWheelStep = 60;

    void Press(Vector2 screenPoint);
    void Move(Vector2 screenPoint);
    void Release(Vector2 screenPoint);
    bool IsPressed() const { return pressed_; }
    // `notches` > 0: turned away from the player.
    void Wheel(Vector2 screenPoint, float notches);
    // The back key going down (true) or up.
    void Back(bool down);
    void TypeText(const std::string& utf8);
    void Backspace();
    // Return: ends the focused field's edit as submitted, else submits the selected object.
    void Submit();

  private:
    bool pressed_ = false;
    Vector2 last_{};
    Weak<WidgetCameraInput> pressCamera_;
};

}  // namespace bluegray::display
