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
    fingers_.push_back({fingerId, position, true});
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
    for (const Finger& finger : fingers_) {
        const auto before = std::find_if(touches_.begin(), touches_.end(), [&finger](const Touch& t) {
            return t.fingerId == finger.id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        Touch touch{finger.id, finger.position, {}, TouchPhase::Began};
        if (before != touches_.end()) {
            if (!finger.down) {
                touch.phase = TouchPhase::Ended;
            } else {
                touch.deltaPosition = finger.position - before->position;
                touch.phase = touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        } else if (!finger.down) {
            continue;  // put down and lifted between two frames: never seen
        }
        next.push_back(touch);
    }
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
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Input::GetTouch: no such touch");
    return touches[static_cast<std::size_t>(index)];
}

Vector2 Input::mousePosition() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->Input().MousePosition() : Vector2{};
}

float Input::MouseScrollWheel() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->Input().WheelAxis() : 0.0f;
}

}  // namespace bluegray
