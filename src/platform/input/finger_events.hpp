// The engine's finger events: a finger going down, moving and coming up, in screen pixels, as the
// interface's input module receives them (a device's touch, the window's mouse, a driven tap), so
// that a component can follow a gesture beside the interface. Main thread only.
//
// A component that reads these events and decides on its own what a touch lands on (the map's
// tiles and marches, which have no interface colliders) sets a probe: what a tap at a point would
// take, asked by whatever drives taps (the terminal's finger) to tell where a touch lands.
#pragma once

#include <functional>

#include "platform/reactive/event.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

struct FingerEvents {
    using Probe = std::function<SceneObject*(Vector2 screenPoint)>;

    static Event<Vector2>& Down();
    static Event<Vector2>& Move();
    static Event<Vector2>& Up();

    // The listener's probe, replacing any earlier one (an empty one clears it); `owner` names who set
    // it, so that only its owner's ClearProbe takes it away.
    static void SetProbe(const void* owner, Probe probe);
    static void ClearProbe(const void* owner);
    // What the probe's listener would take a tap at the point for; none without a probe.
    static SceneObject* ProbeAt(Vector2 screenPoint);
};

}  // namespace bluegray
