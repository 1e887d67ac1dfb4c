// The local clock and the repeating timers of the protocol client. The system one ticks each timer on
// its own thread; tests drive a fake one by hand.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace bluegray {

// A running timer; destroying it stops it. Destroying it from inside its own tick is allowed: the
// tick finishes and no further tick follows.
class RepeatingTimer {
  public:
    virtual ~RepeatingTimer() = default;
};

class NetClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~NetClock() = default;
    virtual TimePoint Now() const = 0;
    // Calls `tick` every `period`, the first time one period from now.
    virtual std::unique_ptr<RepeatingTimer> StartRepeating(std::chrono::milliseconds period,
                                                           std::function<void()> tick) = 0;

    // The device clock, with one thread per timer.
    static NetClock& System();
};

}  // namespace bluegray
