// Wall-clock timing for the benchmarks that time phases of one iteration by hand.
#pragma once

#include <chrono>

namespace bluegray::bench {

using SteadyClock = std::chrono::steady_clock;

// Seconds of steady time since `from`.
inline double SecondsSince(SteadyClock::time_point from) {
    return std::chrono::duration<double>(SteadyClock::now() - from).count();
}

}  // namespace bluegray::bench
