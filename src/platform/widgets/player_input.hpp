// Drives the interface as a player would, for tests and the terminal: finds an object by its path in
// the tree and taps it through the interface's input module (both layers get the touch, the canvas
// layer first), types into or drags it through the event system, so whatever lies on top at that
// spot (a blocker, a popup) receives the touch instead, exactly as on a device.
// Main thread only. Typing, dragging, the keys and TopmostAt need an enabled EventSystem in the scene
// (std::logic_error otherwise); a tap works with either layer alone.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

class PlayerInput {
  public:
    // An object by its path from a root of the loaded scenes ("Canvas/Screens/Window - Store/Close"),
    // or none.
    static SceneObject* Find(std::string_view path);
    // Like Find, but throws std::logic_error naming the path when nothing is there.
    static SceneObject& Get(std::string_view path);

    // The centre of the object on the screen: of its rectangle (canvas layer), else of its collider
    // or widget (widget layer). Throws std::logic_error for an object that has none of them.
    static Vector2 ScreenCenter(const SceneObject& object);
    // The canvas object that a touch at the point would hit (topmost), or none.
    static SceneObject* TopmostAt(Vector2 screenPoint);

    // Press and release at the object's centre, through the input module. True when the touch
    // reached the object or one of its descendants in its layer (false: something else is on top, or
    // nothing catches touches there).
    static bool Tap(SceneObject& object);
    static bool Tap(std::string_view path) { return Tap(Get(path)); }
    // Taps only when the touch would reach the object; false, with nothing touched, while something
    // else lies on top. The form for a wait that tries again each frame until the object takes the
    // touch: a plain Tap there would touch whatever covers it meanwhile (a closing popup, the city
    // under a window that is still opening) and act on that.
    static bool TapIfReached(SceneObject& object);
    static bool TapIfReached(std::string_view path) { return TapIfReached(Get(path)); }

    // Taps the input field, types the text character by character and, with `submit`, presses the
    // submit key (ending the edit); without it the field keeps the focus.
    static bool Type(SceneObject& inputField, const std::string& text, bool submit = true);
    static bool Type(std::string_view path, const std::string& text, bool submit = true) {
        return Type(Get(path), text, submit);
    }

    // Presses at the object's centre, moves by `delta` pixels in `steps` moves, and releases; a
    // canvas-layer gesture (the event system only).
    static bool Drag(SceneObject& object, Vector2 delta, int steps = 5);
    static bool Drag(std::string_view path, Vector2 delta, int steps = 5) {
        return Drag(Get(path), delta, steps);
    }

    // Two fingers on a horizontal line through `center`, `fromDistance` pixels apart, spread (or
    // closed) to `toDistance` in `steps` even moves, one frame of `dt` seconds each, and lifted: the
    // engine is stepped steps + 2 times (down, the moves, up). Touch input reaches the components
    // that read it (pinch recognizers, zoom controls), not the event system.
    static void Pinch(Vector2 center, float fromDistance, float toDistance, int steps = 5,
                      double dt = 1.0 / 30);
    // Turns the mouse wheel by `amount` with the pointer at `at` and steps one frame of `dt` seconds.
    static void Scroll(Vector2 at, float amount, double dt = 1.0 / 30);

    // The back key and the submit key, sent to the selected object.
    static void Cancel();
    static void Submit();
};

}  // namespace bluegray
