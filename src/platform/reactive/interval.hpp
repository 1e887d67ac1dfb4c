// Intervals and one-shot timers run by the frame loop on the main thread, optionally tied to an
// object's life. They tick in the routine phase of a frame, so a period shorter than a frame ticks
// once a frame.
#pragma once

#include "platform/reactive/subscription.hpp"

#include <cstdint>
#include <functional>

namespace bluegray {

class SceneObject;

enum class TimeMode { Scaled, Unscaled };

struct TimerOptions {
    TimeMode time = TimeMode::Scaled;  // game time, or real time that ignores the time scale
    bool tickAtStart = false;          // an interval's first tick at once, on subscription
    SceneObject* owner = nullptr;      // ends when this object is destroyed
    bool stopOnDisable = false;        // ... or deactivated
};

// Calls `onTick` with 0, 1, 2, ... every `periodSeconds` until disposed or its owner ends.
Subscription Interval(double periodSeconds, std::function<void(std::int64_t)> onTick,
                      TimerOptions options = {});
// Calls `onDone` once after `delaySeconds` unless disposed first or its owner ends.
Subscription After(double delaySeconds, std::function<void()> onDone, TimerOptions options = {});

}  // namespace bluegray
