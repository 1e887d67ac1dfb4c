// The heartbeat of one connection: a package every interval, and the time-out when nothing at all
// has been received for more than nine intervals.
//
// Points of attention:
// - Ticks run on the timer's thread; resets come from the receive thread; stop from any thread.
//   Once stopped it never starts again.
// - The time-out is reported through `onTimeout` from the tick, which must not expect the timer to
//   run afterwards (the owner disposes the connection there).
// - A tick holds its owner alive. The owner's end waits for a tick still running (waitForTick), so
//   that the owner never ends on the timer's thread, which nobody waits for once it stopped itself.
#pragma once

#include "core/net/net_clock.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace bluegray {

class HeartBeatService {
  public:
    HeartBeatService(NetClock& clock, std::function<void()> sendHeartbeat, std::function<void()> onTimeout);
    ~HeartBeatService();

    // Starts the timer when `intervalSeconds` is at least 1. `keepAlive` is the owner that must stay
    // alive for the length of each tick.
    void start(std::int64_t intervalSeconds, std::weak_ptr<void> keepAlive);
    // Something arrived: the time-out starts over.
    void resetTimeout();
    void stop();
    void tick();
    // Waits until no tick runs (at once on the timer's own thread) and lets none start afterwards.
    void waitForTick();

    // The local time of the last received heartbeat or data (or of the start); the earliest
    // representable time before either.
    NetClock::TimePoint lastTime() const;
    std::int64_t interval() const { return interval_; }
    std::int64_t timeout() const { return timeout_; }

  private:
    NetClock& clock_;
    std::function<void()> sendHeartbeat_;
    std::function<void()> onTimeout_;
    std::atomic<std::int64_t> interval_{0};  // milliseconds
    std::atomic<std::int64_t> timeout_{0};   // milliseconds, as last measured
    std::atomic<NetClock::TimePoint::rep> lastTime_{NetClock::TimePoint::min().time_since_epoch().count()};
    std::mutex timerMutex_;
    bool stopped_ = false;
    std::unique_ptr<RepeatingTimer> timer_;
    // Whether a tick runs, and on which thread; shared with the timer's thread, which still signals
    // after its tick has let go of the owner.
    struct TickGate;
    std::shared_ptr<TickGate> gate_;
};

}  // namespace bluegray
