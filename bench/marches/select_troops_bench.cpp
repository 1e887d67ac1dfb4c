// The select-troops window's sliders: 1,000 seeded random moves over 20 rows with a march size of
// 3,000, each linked back to the march size (the excess taken from the other rows), beside the
// baseline of the same moves that only count the rows. The linked run checks after every move that
// the selected total stays within the march size; the march details are not part of it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "marches/ui/select_troops_state.hpp"

namespace bluegray {
namespace {

using select_troops::SelectTroopsState;
using select_troops::TroopRow;

constexpr std::uint32_t kMarchSize = 3000;
constexpr int kMoves = 1000;

SelectTroopsState TwentyRows() {
    std::vector<TroopRow> home;
    for (std::uint32_t tier = 1; tier <= 5; ++tier) {
        for (std::uint32_t type = 1; type <= 4; ++type) {
            TroopRow row;
            row.TroopTier = tier;
            row.TroopType = type;
            row.totalTroopCount = 2000;
            home.push_back(row);
        }
    }
    SelectTroopsState state;
    state.BuildRows(March::Type::Attack, kMarchSize, home);
    state.SetInitialValues(nullptr, false, 0, {});
    return state;
}

void BM_SelectTroopsLinkedMoves(benchmark::State& bench) {
    for (auto _ : bench) {
        SelectTroopsState state = TwentyRows();
        std::mt19937 random(20261229);
        std::uniform_int_distribution<std::size_t> row(0, state.Rows().size() - 1);
        std::uniform_int_distribution<std::int64_t> count(0, 2000);
        for (int i = 0; i < kMoves; ++i) {
            const std::size_t moved = row(random);
            state.Rows()[moved].SetTroopCount(count(random));
            state.OnUserChangedTroopCount(moved);
            if (state.SumOfRows() > kMarchSize) {
                bench.SkipWithError("the selected total passed the march size");
                return;
            }
        }
        benchmark::DoNotOptimize(state.SelectedMarchSize());
    }
    bench.SetItemsProcessed(bench.iterations() * kMoves);
}
BENCHMARK(BM_SelectTroopsLinkedMoves);

// The baseline: the same moves, only counted.
void BM_SelectTroopsCountedMoves(benchmark::State& bench) {
    for (auto _ : bench) {
        SelectTroopsState state = TwentyRows();
        std::mt19937 random(20261229);
        std::uniform_int_distribution<std::size_t> row(0, state.Rows().size() - 1);
        std::uniform_int_distribution<std::int64_t> count(0, 2000);
        std::uint64_t total = 0;
        for (int i = 0; i < kMoves; ++i) {
            state.Rows()[row(random)].SetTroopCount(count(random));
            total += state.SumOfRows();
        }
        benchmark::DoNotOptimize(total);
    }
    bench.SetItemsProcessed(bench.iterations() * kMoves);
}
BENCHMARK(BM_SelectTroopsCountedMoves);

}  // namespace
}  // namespace bluegray
