// The countdowns of 1,000 rally members over a minute: a timer for each member that counts its
// seconds down every tick (the baseline) beside the members' deadlines read on demand, once a
// second, for the longest time left (the start timer's refresh). Both give the same values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "model/state/rally.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

constexpr int kMembers = 1000;
constexpr int kSeconds = 60;

std::int32_t RallyBenchTimeLeft(int member) {
    return 30 + member % 90;
}

void BM_RallyTimerEachMember(benchmark::State& state) {
    std::int64_t longest = 0;
    for (auto _ : state) {
        std::vector<std::int32_t> left(kMembers);
        for (int m = 0; m < kMembers; ++m) left[m] = RallyBenchTimeLeft(m);
        for (int s = 0; s < kSeconds; ++s) {
            for (std::int32_t& value : left) value = std::max(0, value - 1);
            longest += *std::max_element(left.begin(), left.end());
        }
        benchmark::DoNotOptimize(left.data());
    }
    state.counters["longest"] = static_cast<double>(longest) / static_cast<double>(state.iterations());
}

void BM_RallyDeadlineOnDemand(benchmark::State& state) {
    ScopedTestClock clock(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56));
    std::vector<std::shared_ptr<BaseIncomingMarch>> marches;
    for (int m = 0; m < kMembers; ++m) {
        const std::string json = "{\"id\": " + std::to_string(m) +
                                 ", \"time_left\": " + std::to_string(RallyBenchTimeLeft(m)) + "}";
        marches.push_back(std::make_shared<BaseIncomingMarch>(boost::json::parse(json)));
    }
    std::int64_t longest = 0;
    for (auto _ : state) {
        for (int s = 0; s < kSeconds; ++s) {
            clock.Advance(std::chrono::seconds(1));
            std::int32_t most = 0;
            for (const auto& march : marches) most = std::max(most, march->TimeLeft());
            longest += most;
        }
        clock.Advance(-std::chrono::seconds(kSeconds));
    }
    state.counters["longest"] = static_cast<double>(longest) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_RallyTimerEachMember)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyDeadlineOnDemand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bluegray
