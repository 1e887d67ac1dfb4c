#include "platform/input/finger_events.hpp"

namespace bluegray {

Event<Vector2>& FingerEvents::Down() {
    static Event<Vector2> event;
    return event;
}

Event<Vector2>& FingerEvents::Move() {
    static Event<Vector2> event;
    return event;
}

Event<Vector2>& FingerEvents::Up() {
    static Event<Vector2> event;
    return event;
}

}  // namespace bluegray
