// The engine's finger events: a finger going down, moving and coming up, in screen pixels, as the
// interface's input module receives them (a device's touch, the window's mouse, a driven tap), so
// that a component can follow a gesture beside the interface. Main thread only.
#pragma once

#include "platform/reactive/event.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

struct FingerEvents {
    static Event<Vector2>& Down();
    static Event<Vector2>& Move();
    static Event<Vector2>& Up();
};

}  // namespace bluegray
