// Steps a real engine against a real server: 20 ms of engine time per step, a short real pause between
// steps so the receive threads get their turn, until a condition holds or a real-time limit passes.
#pragma once

#include "platform/loop/engine.hpp"

#include <chrono>
#include <thread>

namespace bluegray::integration {

template <typename Condition>
bool PumpUntil(Engine& engine, Condition done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.Step(0.02);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace bluegray::integration
