// The frame-stepped routines one services manager runs, all stopped when the manager goes, so that
// none outlives the object it works on. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::services {

class Routines {
  public:
    Routines() = default;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() { StopAll(); }

    // Starts the routine on the current engine; nothing without one.
    void Start(Routine routine) {
        Engine* engine = Engine::TryCurrent();
        if (engine == nullptr) return;
        std::erase_if(handles_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
        handles_.push_back(engine->StartRoutine(std::move(routine), {}));
    }
    void StopAll() {
        for (RoutineHandle& handle : handles_) handle.Stop();
        handles_.clear();
    }

  private:
    std::vector<RoutineHandle> handles_;
};

// The current engine's unscaled time in seconds (0 without an engine), for waits and taps measured
// in real time.
inline double UnscaledNow() {
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->UnscaledTime() : 0.0;
}

// Runs `then` after that many seconds of real time (unless the routine is stopped first).
inline Routine AfterSeconds(double seconds, std::function<void()> then) {
    co_await WaitRealtime{seconds};
    then();
}

}  // namespace bluegray::services
