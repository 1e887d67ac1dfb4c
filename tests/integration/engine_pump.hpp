// Steps a real engine against a real server: 20 ms of engine time per step, a short real pause between
// steps so the receive threads get their turn, until a condition holds or the time limit has passed.
//
// The limit counts twice, so that it holds on a loaded machine as on a quiet one: the wait gives up
// only once `timeout` has passed in real time (what the server and the threads take) and the engine
// has stepped through `timeout` of its own time (what tweens, animations and frame-stepped routines
// take). On a loaded machine a step takes longer, so a wait for an animation lasts more real time.
#pragma once

#include "platform/loop/engine.hpp"

#include <chrono>
#include <thread>

namespace bluegray::integration {

inline constexpr double kPumpStepSeconds = 0.02;

template <typename Condition>
bool PumpUntil(Engine& engine, Condition done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const double engineSeconds = std::chrono::duration<double>(timeout).count();
    double stepped = 0.0;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline && stepped >= engineSeconds) return false;
        engine.Step(kPumpStepSeconds);
        stepped += kPumpStepSeconds;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace bluegray::integration
