// The countdowns of 1,000 rally members and 500 marches coming at the player over a minute (the
// members' marches and the incoming marches share one record): a timer for each that counts its
// seconds down every tick (the baseline) beside the records' deadlines read on demand, once a
// second, for the longest time left (the start timer's refresh, the watchtower's rows). Both give
// the same values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "model/state/incoming_march.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

constexpr int kMembers = 1000;
constexpr int kIncoming = 500;
constexpr int kCountdowns = kMembers + kIncoming;
constexpr int kSeconds = 60;

std::int32_t RallyBenchTimeLeft(int member) {
    return 30 + member % 90;
}

void BM_RallyTimerEachMember(benchmark::State& state) {
    std::int64_t longest = 0;
    for (auto _ : state) {
        std::vector<std::int32_t> left(kCountdowns);
        for (int m = 0; m < kCountdowns; ++m) left[m] = RallyBenchTimeLeft(m);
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
    for (int m = kMembers; m < kCountdowns; ++m) {
        const std::string json = fmt::format(
            R"({{"id": {}, "type": 1, "time_left": {}, "real_time": 200, "playerName": "P{}",
                "troops": {{"1": {{"1": 100}}}}, "playerCoordinates": {{"x": 10, "y": 20}}}})",
            m, RallyBenchTimeLeft(m), m);
        marches.push_back(std::make_shared<IncomingMarch>(boost::json::parse(json)));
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
