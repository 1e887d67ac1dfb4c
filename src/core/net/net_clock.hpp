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
    // A reading that may lag Now by a few milliseconds and costs much less, for marks taken at every
    // arrival (the heartbeat's last time). The same as Now unless a clock has such a cheaper one.
    virtual TimePoint RecentNow() const { return Now(); }
    // Calls `tick` every `period`, the first time one period from now.
    virtual std::unique_ptr<RepeatingTimer> StartRepeating(std::chrono::milliseconds period,
                                                           std::function<void()> tick) = 0;

    // The device clock, with one thread per timer.
    static NetClock& System();
};

}  // namespace bluegray
