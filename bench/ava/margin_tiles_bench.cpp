// The battlefield's margin tiles as the kingdom map tests them: 2,000 drawn tiles a frame against
// the tiles of the buildings (800 margin entries). The kept form asks the event's set of packed
// (x, y); the baseline scans the list of tiles, as a map would without the set. Both must give the
// same answers, checked before timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "../stopwatch.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/ava_map_data.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;

constexpr int kDrawnTiles = 2000;

// Buildings of size 3 (nine tiles each) on a grid, apart enough not to overlap: 89 of them give
// 801 tiles; the first 800 are kept.
AvAGameEvent Battlefield() {
    AvAGameEvent event;
    std::string coordinates;
    for (int i = 0; i < 89; ++i) {
        if (i > 0) coordinates += ',';
        coordinates += "{\"x\":" + std::to_string(100 + (i % 10) * 8) +
                       ",\"y\":" + std::to_string(300 + (i / 10) * 8) + "}";
    }
    event.CalculateBuildingMarginTiles(AvABuilding(
        AvABuildingType::TownHall, boost::json::parse("{\"size\":3,\"coordinates\":[" + coordinates + "]}")));
    event.BuildingsMarginTiles.resize(800);
    return event;
}

// The drawn tiles of one frame: a 50 x 40 window over the buildings.
std::vector<std::pair<int, int>> DrawnTiles() {
    std::vector<std::pair<int, int>> tiles;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) tiles.emplace_back(95 + x * 2, 295 + y * 2);
    return tiles;
}

bool InList(const std::vector<GridVector>& list, int x, int y) {
    for (const GridVector& tile : list)
        if (static_cast<int>(tile.x) == x && static_cast<int>(tile.y) == y) return true;
    return false;
}

void BM_MarginTilesBySetBesideListScan(benchmark::State& state) {
    AvAGameEvent event = Battlefield();
    // The set keeps every computed tile; the list the 800 of the workload: test both on those.
    AvAGameEvent kept;
    for (const GridVector& tile : event.BuildingsMarginTiles) {
        kept.CalculateBuildingMarginTiles(AvABuilding(
            AvABuildingType::Bank, boost::json::parse("{\"size\":1,\"coordinates\":[{\"x\":" +
                                                      std::to_string(static_cast<int>(tile.x)) + ",\"y\":" +
                                                      std::to_string(static_cast<int>(tile.y)) + "}]}")));
    }
    const auto drawn = DrawnTiles();
    static_assert(kDrawnTiles == 50 * 40);
    int hits = 0;
    for (const auto& [x, y] : drawn) {
        if (kept.IsBuildingMarginTile(x, y) != InList(kept.BuildingsMarginTiles, x, y)) {
            state.SkipWithError("the set and the list answer differently");
            return;
        }
        hits += kept.IsBuildingMarginTile(x, y) ? 1 : 0;
    }
    double setTotal = 0, scanTotal = 0;
    for (auto _ : state) {
        int found = 0;
        SteadyClock::time_point start = SteadyClock::now();
        for (const auto& [x, y] : drawn) found += kept.IsBuildingMarginTile(x, y) ? 1 : 0;
        const double setTime = SecondsSince(start);
        start = SteadyClock::now();
        for (const auto& [x, y] : drawn) found -= InList(kept.BuildingsMarginTiles, x, y) ? 1 : 0;
        const double scanTime = SecondsSince(start);
        benchmark::DoNotOptimize(found);
        setTotal += setTime;
        scanTotal += scanTime;
        state.SetIterationTime(setTime);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["set_us"] = setTotal * 1e6 / n;
    state.counters["list_scan_us"] = scanTotal * 1e6 / n;
    state.counters["ratio"] = scanTotal / setTotal;
    state.counters["hits"] = hits;
    state.counters["entries"] = static_cast<double>(kept.BuildingsMarginTiles.size());
}
BENCHMARK(BM_MarginTilesBySetBesideListScan)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace bluegray
