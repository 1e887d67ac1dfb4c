// 1,000,000 instant-finish price look-ups on a 30-row price table: the row-by-row scan beside the
// halving search of the monotone table (the one getGoldNeeded uses on such a table). Seconds are
// drawn across the whole table and a little past it, so every row and the extrapolation are hit;
// both look-ups give the same price for every one of them (checked before timing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "city/model/instant_build_costs.hpp"

namespace bluegray {
namespace {

constexpr int kLookups = 1'000'000;

InstantBuildCosts ThirtyRows() {
    JsonArray rows;
    for (int i = 1; i <= 30; ++i) rows.push_back(JsonObject{{"time", i * i * 120}, {"amount", i * 9}});
    return InstantBuildCosts(JsonNode(rows));
}

std::vector<std::int32_t> Seconds(const InstantBuildCosts& table) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> draw(0, table.Seconds().back() + 5000);
    std::vector<std::int32_t> seconds(kLookups);
    for (auto& s : seconds) s = draw(random);
    for (std::int32_t s : seconds) {
        if (table.ScanGoldNeeded(s) != table.SearchGoldNeeded(s))
            throw std::logic_error("the look-ups disagree");
    }
    return seconds;
}

template <std::int32_t (InstantBuildCosts::*Lookup)(std::int32_t) const>
void BM_Lookups(benchmark::State& state) {
    const InstantBuildCosts table = ThirtyRows();
    const std::vector<std::int32_t> seconds = Seconds(table);
    for (auto _ : state) {
        std::int64_t total = 0;
        for (std::int32_t s : seconds) total += (table.*Lookup)(s);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void BM_InstantPriceScan(benchmark::State& state) {
    BM_Lookups<&InstantBuildCosts::ScanGoldNeeded>(state);
}
void BM_InstantPriceHalvingSearch(benchmark::State& state) {
    BM_Lookups<&InstantBuildCosts::SearchGoldNeeded>(state);
}

BENCHMARK(BM_InstantPriceScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantPriceHalvingSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
