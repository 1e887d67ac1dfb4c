// A desktop's mouse and keyboard as the engine's player input, so that what the tests' input
// driver (PlayerInput) does a person at a window can do: the mouse is one finger (press, drag,
// release) that reaches both interface layers through their one input module (InterfaceInput: the
// event system's raycasters, then the widget kit's cameras) and the engine's touches and pointer; the wheel
// turns the engine's wheel (zoom controls read it) and scrolls the scroll view under the pointer; Escape is
// the back key; typed text, backspace and Return reach the input field that has the focus. Main thread only,
// between frames; without a current engine every call does nothing.
//
// Points of attention:
// - Points are screen pixels with the origin at the lower-left corner, as everywhere in the engine.
// - Escape sets the back key between frames: the widget layer reads it during the next frame, and
//   the input module sends the event system's cancel.
// - A wheel notch moves a scroll view by kWheelStep pixels; turning towards the player shows what
//   lies further down.
#pragma once

#include <string>

#include "platform/widgets/geometry.hpp"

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
};

}  // namespace bluegray::display
