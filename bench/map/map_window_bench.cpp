// 1,000 recomputations of the subscribed window on a 4K screen (a grid buffer of 64 x 128 tiles,
// 19 x 19 cells), the view moving one cell at a time: the window's cells and their difference with
// the subscribed ones, by list membership as the subscription does it, beside the same difference
// through a hash set of cell ids.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "model/map/map_cells.hpp"

namespace bluegray {
namespace {

using map_cells::CellPoint;

constexpr int kRecomputations = 1000;
constexpr GridVector kBuffer{64, 128};

GridVector Centre(int step) {
    // A walk across the map, one cell to the right and one down every other step.
    return {static_cast<float>(4000 + 8 * step), static_cast<float>(4000 + 16 * (step / 2))};
}

map_cells::WindowChange HashDifference(const std::vector<CellPoint>& subscribed,
                                       const std::vector<CellPoint>& window) {
    std::unordered_set<std::int64_t> inSubscribed;
    std::unordered_set<std::int64_t> inWindow;
    for (const CellPoint& c : subscribed) inSubscribed.insert(map_cells::GetCellId(c));
    for (const CellPoint& c : window) inWindow.insert(map_cells::GetCellId(c));
    map_cells::WindowChange change;
    for (const CellPoint& c : window) {
        if (!inSubscribed.contains(map_cells::GetCellId(c))) change.added.push_back(c);
    }
    for (const CellPoint& c : subscribed) {
        if (!inWindow.contains(map_cells::GetCellId(c))) change.removed.push_back(c);
    }
    return change;
}

template <typename Difference>
void Walk(benchmark::State& state, Difference difference) {
    std::size_t changed = 0;
    for (auto _ : state) {
        std::vector<CellPoint> subscribed = map_cells::WindowCells(Centre(0), kBuffer);
        for (int step = 1; step <= kRecomputations; ++step) {
            const std::vector<CellPoint> window = map_cells::WindowCells(Centre(step), kBuffer);
            const map_cells::WindowChange change = difference(subscribed, window);
            changed += change.added.size() + change.removed.size();
            subscribed = window;
        }
        benchmark::DoNotOptimize(changed);
    }
    state.SetItemsProcessed(state.iterations() * kRecomputations);
}

void BM_Window_ListMembership(benchmark::State& state) {
    // The two forms agree, checked once.
    const auto a = map_cells::WindowCells(Centre(0), kBuffer);
    const auto b = map_cells::WindowCells(Centre(3), kBuffer);
    if (map_cells::Difference(a, b).added != HashDifference(a, b).added) std::abort();
    Walk(state, [](const auto& s, const auto& w) { return map_cells::Difference(s, w); });
}
BENCHMARK(BM_Window_ListMembership)->Unit(benchmark::kMillisecond);

void BM_Window_HashSet(benchmark::State& state) {
    Walk(state, [](const auto& s, const auto& w) { return HashDifference(s, w); });
}
BENCHMARK(BM_Window_HashSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
