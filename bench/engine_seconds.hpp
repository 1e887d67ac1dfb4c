// The cost of one engine second on a test clock, for the benchmarks of what ticks once a second
// (countdowns, timers): only the seconds are timed, and the mean allocations and microseconds of
// one of them go to the counters "allocsPerTick" and "usPerTick".
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "allocation_counter.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "stopwatch.hpp"

namespace bluegray::bench {

// Steps `engine` through `seconds` seconds of `clock`, one frame each. Called with the timing
// paused, and leaves it paused.
inline void TimeEngineSeconds(benchmark::State& state, ScopedTestClock& clock, Engine& engine, int seconds) {
    const std::size_t before = Allocations();
    const SteadyClock::time_point started = SteadyClock::now();
    state.ResumeTiming();
    for (int second = 0; second < seconds; ++second) {
        clock.Advance(Clock::Ticks(10'000'000));
        engine.Step(1.0);
    }
    state.PauseTiming();
    const double elapsed = SecondsSince(started);
    state.counters["allocsPerTick"] = static_cast<double>(Allocations() - before) / seconds;
    state.counters["usPerTick"] = elapsed * 1e6 / seconds;
}

}  // namespace bluegray::bench
