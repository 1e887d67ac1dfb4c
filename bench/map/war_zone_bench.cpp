// 10,000 war-zone forest lookups of distinct positions inside a kingdom, against the forest rings of
// a main wonder (radius 30) and eight mini wonders (radius 7): the list search by position beside the
// bitmap of the kingdom's 512 x 1024 positions that the game keeps. Both give the same answers
// (checked once before timing); the times show what a lookup per drawn tile and march step costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "map/definitions/wonder_footprint.hpp"
#include "map/definitions/wonders.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

constexpr int kLookups = 10000;

struct Fixture {
    Fixture() {
        game.Wonders.push_back(
            std::make_shared<Wonder>(boost::json::parse(R"([1, {"size": 3, "forestRadius": 30}])")));
        game.Wonders.push_back(
            std::make_shared<Wonder>(boost::json::parse(R"([19, {"size": 2, "forestRadius": 7}])")));
        game.WonderTiles.push_back(std::make_shared<WonderTile>(1, boost::json::parse("[256, 512, 1]")));
        for (int i = 0; i < 8; ++i) {
            const JsonNode tile = boost::json::array{64 + 48 * i, 128 + 96 * i, 19};
            game.WonderTiles.push_back(std::make_shared<WonderTile>(1, tile));
        }
        wonder_footprint::Calculate(game);
        // Distinct positions: a stride through the kingdom, and the wonders' own surroundings.
        for (int i = 0; i < kLookups; ++i) {
            const int index = (i * 7919) % (512 * 1024);
            positions.push_back(
                i % 2 == 0
                    ? GridVector{static_cast<float>(index % 512), static_cast<float>(index / 512)}
                    : GridVector{static_cast<float>(200 + i % 113), static_cast<float>(450 + i / 113)});
        }
        for (const GridVector p : positions) {
            const auto& list = game.KingdomForestTiles.Positions();
            if ((std::find(list.begin(), list.end(), p) != list.end()) != game.KingdomForestTiles.Contains(p))
                std::abort();  // the two forms must agree
        }
    }
    Game game;
    std::vector<GridVector> positions;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_ForestListSearch(benchmark::State& state) {
    const Fixture& f = Shared();
    const auto& list = f.game.KingdomForestTiles.Positions();
    for (auto _ : state) {
        int inForest = 0;
        for (const GridVector p : f.positions)
            inForest += std::find(list.begin(), list.end(), p) != list.end();
        benchmark::DoNotOptimize(inForest);
    }
    state.counters["forest tiles"] = static_cast<double>(list.size());
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_ForestListSearch)->Unit(benchmark::kMillisecond);

void BM_ForestBitmap(benchmark::State& state) {
    const Fixture& f = Shared();
    for (auto _ : state) {
        int inForest = 0;
        for (const GridVector p : f.positions) inForest += f.game.KingdomForestTiles.Contains(p);
        benchmark::DoNotOptimize(inForest);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_ForestBitmap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bluegray
