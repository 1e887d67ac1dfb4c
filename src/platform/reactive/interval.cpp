/*
 * Builds timers as coroutines that wait and then call back, and wraps the running routine in a
 * Subscription. Disposing or destroying that Subscription stops the routine, so a caller must keep
 * it for as long as the timer should run.
 */
#include "platform/reactive/interval.hpp"

#include "platform/loop/engine.hpp"

namespace bluegray {

namespace {

// Parameters are taken by value because the coroutine outlives the call that made it. With
// tickAtStart, tick 0 comes before the first wait and tick 1 after it; otherwise tick 0 follows
// the first wait.
Routine Ticks(double period, std::function<void(std::int64_t)> onTick, TimeMode mode, bool tickAtStart) {
    std::int64_t tick = 0;
    if (tickAtStart) onTick(tick++);
    for (;;) {
        if (mode == TimeMode::Scaled) {
            co_await WaitSeconds(period);
        } else {
            co_await WaitRealtime(period);
        }
        onTick(tick++);
    }
}

Routine Once(double delay, std::function<void()> onDone, TimeMode mode) {
    if (mode == TimeMode::Scaled) {
        co_await WaitSeconds(delay);
    } else {
        co_await WaitRealtime(delay);
    }
    onDone();
}

Subscription Run(Routine routine, const TimerOptions& options) {
    RoutineHandle handle =
        Engine::Current().StartRoutine(std::move(routine), {options.owner, options.stopOnDisable});
    return Subscription([handle]() mutable { handle.Stop(); });
}

}  // namespace

Subscription Interval(double periodSeconds, std::function<void(std::int64_t)> onTick, TimerOptions options) {
    return Run(Ticks(periodSeconds, std::move(onTick), options.time, options.tickAtStart), options);
}

Subscription After(double delaySeconds, std::function<void()> onDone, TimerOptions options) {
    return Run(Once(delaySeconds, std::move(onDone), options.time), options);
}

}  // namespace bluegray
