// Drives the canvas interface as a player would, for tests: finds an object by its path in the tree
// and taps, types into or drags it through the event system, so whatever lies on top at that spot
// (a blocker, a popup) receives the touch instead, exactly as on a device.
// Main thread only; needs an enabled EventSystem in the scene (std::logic_error otherwise).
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

    // The centre of the object's rectangle on the screen.
    static Vector2 ScreenCenter(const SceneObject& object);
    // The object that a touch at the object's centre would hit (topmost), or none.
    static SceneObject* TopmostAt(Vector2 screenPoint);

    // Press and release at the object's centre. True when the touch reached the object or one of its
    // descendants (false: something else is on top, or nothing catches touches there).
    static bool Tap(SceneObject& object);
    static bool Tap(std::string_view path) { return Tap(Get(path)); }

    // Taps the input field, types the text character by character and, with `submit`, presses the
    // submit key (ending the edit); without it the field keeps the focus.
    static bool Type(SceneObject& inputField, const std::string& text, bool submit = true);
    static bool Type(std::string_view path, const std::string& text, bool submit = true) {
        return Type(Get(path), text, submit);
    }

    // Presses at the object's centre, moves by `delta` pixels in `steps` moves, and releases.
    static bool Drag(SceneObject& object, Vector2 delta, int steps = 5);
    static bool Drag(std::string_view path, Vector2 delta, int steps = 5) { return Drag(Get(path), delta, steps); }

    // Two fingers on a horizontal line through `center`, `fromDistance` pixels apart, spread (or
    // closed) to `toDistance` in `steps` even moves, one frame of `dt` seconds each, and lifted: the
    // engine is stepped steps + 2 times (down, the moves, up). Touch input reaches the components
    // that read it (pinch recognizers, zoom controls), not the event system.
    static void Pinch(Vector2 center, float fromDistance, float toDistance, int steps = 5, double dt = 1.0 / 30);
    // Turns the mouse wheel by `amount` with the pointer at `at` and steps one frame of `dt` seconds.
    static void Scroll(Vector2 at, float amount, double dt = 1.0 / 30);

    // The back key and the submit key, sent to the selected object.
    static void Cancel();
    static void Submit();
};

}  // namespace bluegray
