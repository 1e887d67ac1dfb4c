/*
 * Sends a heartbeat on each timer tick, or reports a time-out once the connection has been silent
 * too long. start sets the time base and the timer, resetTimeout moves the time base forward, and
 * tick compares it with the clock; these values are atomics because the calls come from different
 * threads. The TickGate is held by both the service and the timer's callback, so a tick can still
 * signal its end after the service is gone.
 */
#include "core/net/heart_beat_service.hpp"

#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace bluegray {

struct HeartBeatService::TickGate {
    std::mutex mutex;
    std::condition_variable idle;
    bool running = false;
    bool closed = false;
    std::thread::id thread;
};

HeartBeatService::HeartBeatService(NetClock& clock, std::function<void()> sendHeartbeat,
                                   std::function<void()> onTimeout)
    : clock_(clock),
      sendHeartbeat_(std::move(sendHeartbeat)),
      onTimeout_(std::move(onTimeout)),
      gate_(std::make_shared<TickGate>()) {}

HeartBeatService::~HeartBeatService() {
    stop();
}

void HeartBeatService::start(std::int64_t intervalSeconds, std::weak_ptr<void> keepAlive) {
    if (intervalSeconds < 1) return;
    // Declared before the lock so that an earlier timer is destroyed after the unlock: that waits
    // for a running tick, which may itself need timerMutex_ if it leads to stop().
    std::unique_ptr<RepeatingTimer> previous;
    std::lock_guard lock(timerMutex_);
    if (stopped_) return;
    previous = std::move(timer_);
    interval_ = intervalSeconds * 1000;
    timeout_ = 0;
    // Set before the timer starts, or the first tick would measure from the earliest representable
    // time.
    lastTime_ = clock_.Now().time_since_epoch().count();
    timer_ = clock_.StartRepeating(
        std::chrono::milliseconds(interval_.load()), [this, gate = gate_, keepAlive = std::move(keepAlive)] {
            {
                std::lock_guard tickLock(gate->mutex);
                if (gate->closed) return;
                gate->running = true;
                gate->thread = std::this_thread::get_id();
            }
            {
                const auto owner = keepAlive.lock();
                if (owner) tick();
            }  // the owner is let go of before the gate opens: its end never falls to this thread
            {
                std::lock_guard tickLock(gate->mutex);
                gate->running = false;
                gate->thread = {};
            }
            gate->idle.notify_all();
        });
}

void HeartBeatService::resetTimeout() {
    // Reading first spares an atomic write when the value is already zero, as it is between ticks
    // after the first reset.
    if (timeout_.load(std::memory_order_relaxed) != 0) timeout_ = 0;
    // Called for every read of the socket: the cheap reading is close enough for a limit of
    // several seconds.
    lastTime_.store(clock_.RecentNow().time_since_epoch().count(), std::memory_order_release);
}

void HeartBeatService::stop() {
    std::unique_ptr<RepeatingTimer> timer;
    {
        std::lock_guard lock(timerMutex_);
        stopped_ = true;
        timer = std::move(timer_);
    }
    // Destroyed outside the lock: it waits for a running tick to finish.
}

void HeartBeatService::waitForTick() {
    std::unique_lock tickLock(gate_->mutex);
    gate_->closed = true;
    // On the timer's own thread the running tick is the caller itself, so waiting for it would
    // never end.
    if (gate_->thread == std::this_thread::get_id()) return;
    gate_->idle.wait(tickLock, [this] { return !gate_->running; });
}

void HeartBeatService::tick() {
    const auto last = NetClock::TimePoint(NetClock::TimePoint::duration(lastTime_.load()));
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock_.Now() - last).count();
    timeout_ = elapsed;
    // With a 30 second interval the limit is 270000 ms: at exactly 270000 a heartbeat is still
    // sent, at 270001 the time-out is reported.
    const auto limit = 9 * interval_.load();
    if (elapsed > limit) {
        const std::string text = fmt::format("User timeout send heartbeat:  {} > {}", elapsed, limit);
        CrashReporter::Instance().Log(text);
        log::Error("{}", text);
        CrashReporter::Instance().RecordException(text);
        onTimeout_();
        return;
    }
    sendHeartbeat_();
}

NetClock::TimePoint HeartBeatService::lastTime() const {
    return NetClock::TimePoint(NetClock::TimePoint::duration(lastTime_.load()));
}

}  // namespace bluegray
