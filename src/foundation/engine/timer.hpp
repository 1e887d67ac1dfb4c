// A wait-then-callback routine, once or repeatedly, in game time. The caller runs the routine on a
// component of its own: `host->StartRoutine(Timer::Start(2, [] { ... }));`. Main thread only.
//
// Points of attention:
// - Stop() takes effect at the routine's next step: a wait in progress is not cut short and its
//   callback still runs; a timer stopped before its routine starts never calls back.
// - Copies of a Timer share one timer, and the routine keeps it alive as long as it runs.
#pragma once

#include "platform/loop/routine.hpp"

#include <functional>
#include <memory>

namespace bluegray {

class Timer {
  public:
    using Callback = std::function<void()>;

    Timer(float duration, bool repeat, Callback callback);

    Routine Start();
    void Stop();
    // Replaces the callback.
    void AddCallback(Callback callback);
    bool Repeat() const;
    void SetRepeat(bool repeat);

    // A one-shot timer's routine.
    static Routine Start(float duration, Callback callback);
    static Routine Start(float duration, bool repeat, Callback callback);

  private:
    struct State {
        float duration;
        bool repeat;
        bool stop = false;
        Callback callback;
    };
    static Routine Run(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace bluegray
