// The engine's pointer input: touches (finger id, position, movement this frame, phase), the mouse
// position and the mouse wheel, as the frame sees them. The device side (the app's window, the test
// driver PlayerInput) puts fingers down, moves and lifts them and turns the wheel between frames;
// each frame starts by taking that state in. Main thread only.
//
// Points of attention:
// - A finger put down shows in the next frame as Began; then Moved when its position changed since
//   the frame before, else Stationary; a lifted finger shows once more as Ended and is gone the
//   frame after. `deltaPosition` is the movement since the frame before (zero on Began and Ended).
// - The wheel's turns between two frames add up and are read during the next frame only.
// - While a finger is down the pointer position is the first finger's, as on a phone.
// - With multi-touch off only one finger counts: a finger put down while another counts is never
//   seen until it is lifted and put down again, and switching off while several count cancels all
//   but the first (each shows once as Canceled). Switching back on lets fingers put down after it
//   count; one ignored before stays ignored until it is lifted.
// - Each engine has its own input; without an engine there are no touches.
#pragma once

#include <vector>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// One engine's input state.
class InputDevice {
  public:
    // ---- the device side ----
    // Puts the finger down at `position`, or moves it there when it is down.
    void SetFinger(int fingerId, Vector2 position);
    void LiftFinger(int fingerId);
    void LiftAllFingers();
    void SetMousePosition(Vector2 position) { mouse_ = position; }
    // Turns the wheel; positive turns away from the player.
    void Scroll(float amount) { pendingWheel_ += amount; }
    // Whether fingers beyond the first count (on until switched off).
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
    bool MultiTouchEnabled() const { return multiTouch_; }

    // ---- what the frame sees ----
    const std::vector<Touch>& Touches() const { return touches_; }
    Vector2 MousePosition() const { return touches_.empty() ? mouse_ : touches_.front().position; }
    float WheelAxis() const { return wheel_; }

    // Called by the engine at the start of every frame.
    void NextFrame();

  private:
    struct Finger {
        int id;
        Vector2 position;
        bool down;
        bool ignored = false;  // put down while multi-touch was off and another finger counted
    };
    std::vector<Finger> fingers_;  // the device's fingers, in the order they went down
    std::vector<Touch> touches_;
    Vector2 mouse_{};
    float pendingWheel_ = 0;
    float wheel_ = 0;
    bool multiTouch_ = true;
};

// The current engine's input, as the components read it.
struct Input {
    static int touchCount();
    // The touch at `index` (0 to touchCount() - 1), in the order the fingers went down.
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
    // "Mouse ScrollWheel": the wheel's turns since the last frame.
    static float MouseScrollWheel();
    // Whether the current engine's input counts more than one finger; without an engine, true.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    // The current engine's device; throws std::logic_error without an engine.
    static InputDevice& Device();
};

}  // namespace bluegray
