/*
 * Supplies the system clock and timers that each run their tick on a thread of their own. The
 * timer object and its thread share a stop flag, a mutex and a condition variable; destroying the
 * timer sets the flag and wakes the thread.
 */
#include "core/net/net_clock.hpp"

#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace bluegray {

namespace {

class ThreadTimer final : public RepeatingTimer {
  public:
    ThreadTimer(std::chrono::milliseconds period, std::function<void()> tick)
        : shared_(std::make_shared<Shared>()) {
        // The thread holds its own reference to the shared state, since after a detach it outlives
        // the timer object.
        thread_ = std::thread([shared = shared_, period, tick = std::move(tick)] {
            auto due = std::chrono::steady_clock::now() + period;
            std::unique_lock lock(shared->mutex);
            while (!shared->stopped) {
                if (shared->wake.wait_until(lock, due, [&] { return shared->stopped; })) break;
                // Released during the tick, because a tick that destroys its own timer takes this
                // mutex in the destructor.
                lock.unlock();
                try {
                    tick();
                } catch (const std::exception& e) {
                    log::Error("Timer tick failed: {}", e.what());
                }
                lock.lock();
                // Counted from the previous due time, so delays do not add up. With a 100 ms
                // period, a tick running from 100 to 350 is followed at once by the one due at
                // 200.
                due += period;
            }
        });
    }

    ~ThreadTimer() override {
        {
            std::lock_guard lock(shared_->mutex);
            shared_->stopped = true;
        }
        shared_->wake.notify_all();
        if (thread_.get_id() == std::this_thread::get_id()) {
            thread_.detach();  // stopped from its own tick; the loop ends when the tick returns
        } else {
            // Waits for a running tick to finish, so the caller must not hold a lock that the tick
            // needs.
            thread_.join();
        }
    }

  private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;
        bool stopped = false;
    };
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

class SystemClock final : public NetClock {
  public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
    TimePoint RecentNow() const override { return CoarseSystemTime(); }
    std::unique_ptr<RepeatingTimer> StartRepeating(std::chrono::milliseconds period,
                                                   std::function<void()> tick) override {
        return std::make_unique<ThreadTimer>(period, std::move(tick));
    }
};

}  // namespace

NetClock& NetClock::System() {
    static SystemClock clock;
    return clock;
}

}  // namespace bluegray
