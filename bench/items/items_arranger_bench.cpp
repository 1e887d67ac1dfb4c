// The resources window's two searches per wanted amount: 15 owned packs, then 15 store packs for
// what the owned ones leave uncovered, over 1,000 wanted amounts; packs of 1 to 1,000,000. Reports
// the slowest and the 99th-percentile time of one wanted amount (both searches), beside the plain
// search that copies its lists and compares every new combination with every kept one. The
// arranger chooses exactly what the plain search chooses (the items tests check it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "../../tests/items/items_arranger_reference.hpp"
#include "items/model/items_arranger.hpp"

namespace bluegray {
namespace {

using State = ItemsArranger::ItemState;

struct Packs {
    std::vector<State> owned;
    std::vector<State> store;
    std::vector<std::int64_t> wanted;
};

Packs MakePacks() {
    std::mt19937_64 random(42);
    std::uniform_int_distribution<std::int64_t> quantity(1, 1'000'000);
    std::uniform_int_distribution<std::int64_t> amount(1, 20);
    std::uniform_int_distribution<std::int64_t> price(1, 500);
    Packs packs;
    for (int i = 0; i < 15; ++i) {
        packs.owned.push_back({100 + i, quantity(random), 0, amount(random)});
        packs.store.push_back({200 + i, quantity(random), price(random), 0});
    }
    const auto largestFirst = [](const State& a, const State& b) { return a.Quanity > b.Quanity; };
    std::sort(packs.owned.begin(), packs.owned.end(), largestFirst);
    std::sort(packs.store.begin(), packs.store.end(), largestFirst);
    std::uniform_int_distribution<std::int64_t> wanted(1, 40'000'000);
    for (int i = 0; i < 1000; ++i) packs.wanted.push_back(wanted(random));
    return packs;
}

template <typename Arranger>
void RunWindowSearches(benchmark::State& state) {
    const Packs packs = MakePacks();
    Arranger owned(packs.owned);
    Arranger store(packs.store);
    std::vector<double> times;
    times.reserve(packs.wanted.size());
    for (auto _ : state) {
        times.clear();
        for (const std::int64_t wanted : packs.wanted) {
            const auto start = std::chrono::steady_clock::now();
            const auto fromOwned = owned.GetArrangement(wanted, -1);
            if (fromOwned.TotalQuantity < wanted) {
                benchmark::DoNotOptimize(store.GetArrangement(wanted - fromOwned.TotalQuantity, 50'000));
            }
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
    state.counters["amounts"] = static_cast<double>(packs.wanted.size());
}

void BM_ArrangerWindowSearches(benchmark::State& state) {
    RunWindowSearches<ItemsArranger>(state);
}
void BM_PlainSearchWindowSearches(benchmark::State& state) {
    RunWindowSearches<reference::Arranger>(state);
}

BENCHMARK(BM_ArrangerWindowSearches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSearchWindowSearches)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
