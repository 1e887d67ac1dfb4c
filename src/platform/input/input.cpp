/*
 * Turns finger changes made between frames into the touch list a frame reads. The device side only
 * edits the fingers and the pending wheel; NextFrame compares them with the previous touches to
 * choose phases, then replaces the list. The static readers go to the current engine's device, and
 * those built on TryCurrent fall back to a neutral answer without an engine.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/loop/engine.hpp"

namespace bluegray {

void InputDevice::SetFinger(int fingerId, Vector2 position) {
    for (Finger& finger : fingers_) {
        if (finger.id == fingerId && finger.down) {
            finger.position = position;
            return;
        }
    }
    const bool another =
        std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.down && !f.ignored; });
    // The ignored mark is decided once, at the press, and stays with the finger until it is lifted
    // and erased.
    fingers_.push_back({fingerId, position, true, !multiTouch_ && another});
}

void InputDevice::LiftFinger(int fingerId) {
    for (Finger& finger : fingers_) {
        if (finger.id == fingerId) finger.down = false;
    }
}

void InputDevice::LiftAllFingers() {
    for (Finger& finger : fingers_) finger.down = false;
}

void InputDevice::NextFrame() {
    std::vector<Touch> next;
    next.reserve(fingers_.size());
    bool counted = false;
    for (Finger& finger : fingers_) {
        if (finger.ignored) continue;
        // Multi-touch off: every finger after the first that counts is let go.
        const bool dropped = !multiTouch_ && counted;
        if (dropped) finger.ignored = true;
        // A lifted finger does not count, so with multi-touch off one touch can end and another
        // begin in the same frame.
        if (finger.down) counted = true;
        // `touches_` still holds the previous frame here. Ended and canceled entries are passed
        // over, so an id used again starts as Began.
        const auto before = std::find_if(touches_.begin(), touches_.end(), [&finger](const Touch& t) {
            return t.fingerId == finger.id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        Touch touch{finger.id, finger.position, {}, TouchPhase::Began};
        if (before != touches_.end()) {
            if (dropped) {
                touch.phase = TouchPhase::Canceled;
            } else if (!finger.down) {
                touch.phase = TouchPhase::Ended;
            } else {
                // From (10, 10) to (14, 10) the delta is (4, 0) and the phase Moved.
                touch.deltaPosition = finger.position - before->position;
                touch.phase = touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        } else if (!finger.down || dropped) {
            continue;  // put down and lifted between two frames, or let go before it was seen
        }
        next.push_back(touch);
    }
    // Erased only after the loop, which needs the lifted fingers to report Ended.
    std::erase_if(fingers_, [](const Finger& f) { return !f.down; });
    touches_ = std::move(next);
    wheel_ = pendingWheel_;
    pendingWheel_ = 0;
}

InputDevice& Input::Device() {
    return Engine::Current().Input();
}

int Input::touchCount() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? static_cast<int>(engine->Input().Touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const auto& touches = Device().Touches();
    // The index is checked while still signed, before the cast would turn a negative one into a
    // huge position.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Input::GetTouch: no such touch");
    return touches[static_cast<std::size_t>(index)];
}

Vector2 Input::mousePosition() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->Input().MousePosition() : Vector2{};
}

bool Input::multiTouchEnabled() {
    Engine* engine = Engine::TryCurrent();
    return engine == nullptr || engine->Input().MultiTouchEnabled();
}

void Input::SetMultiTouchEnabled(bool on) {
    if (Engine* engine = Engine::TryCurrent()) engine->Input().SetMultiTouchEnabled(on);
}

float Input::MouseScrollWheel() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->Input().WheelAxis() : 0.0f;
}

}  // namespace bluegray
