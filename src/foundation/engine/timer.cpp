/*
 * Runs a callback after a wait through a coroutine that shares its state with the Timer, so
 * stopping, repeating or replacing the callback from outside reaches a running routine.
 */
#include "foundation/engine/timer.hpp"

namespace bluegray {

Timer::Timer(float duration, bool repeat, Callback callback)
    : state_(std::make_shared<State>(State{duration, repeat, false, std::move(callback)})) {}

Routine Timer::Start() {
    return Run(state_);
}

void Timer::Stop() {
    state_->stop = true;
}

void Timer::AddCallback(Callback callback) {
    state_->callback = std::move(callback);
}

bool Timer::Repeat() const {
    return state_->repeat;
}

void Timer::SetRepeat(bool repeat) {
    state_->repeat = repeat;
}

Routine Timer::Start(float duration, Callback callback) {
    // The temporary Timer dies on return; the routine's own pointer keeps the state.
    return Timer(duration, false, std::move(callback)).Start();
}

Routine Timer::Start(float duration, bool repeat, Callback callback) {
    return Timer(duration, repeat, std::move(callback)).Start();
}

Routine Timer::Run(std::shared_ptr<State> state) {
    // `repeat` and `stop` are read afresh at every step, so changes made meanwhile count.
    for (;;) {
        if (state->stop) co_return;
        co_await WaitSeconds(state->duration);
        if (state->callback) state->callback();
        // Checked after the callback too, so a callback can stop its own timer.
        if (!state->repeat || state->stop) co_return;
    }
}

}  // namespace bluegray
