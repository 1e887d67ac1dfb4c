// The intro battle's figures at 60 frames a second: 20 armies of about 50 figures each stepped by
// their manager (virtual calls through the armies, formations and figures), beside the same walk
// written as plain arrays of positions and speeds; 10,000 figures built from their designs; and the
// seeded generator that picks the figures' tiers beside the standard Mersenne twister (the seeded
// sequence is what the battle needs of it, not its speed). Goal: a frame of the 20 armies within 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "tutorial/intro/intro_random.hpp"
#include "tutorial/intro/map_objects.hpp"
#include "tutorial/intro/x_march.hpp"

namespace bluegray::tutorial::intro {
namespace {

constexpr float kFrame = 1.0f / 60;

// The same answer every time: the benchmark measures the walk, not the jitter.
class SteadyRandom final : public IntroRandom {
  public:
    float Range(float min, float /*max*/) override { return min; }
    int Range(int min, int /*maxExclusive*/) override { return min; }
};

MapObjectsData Asset() {
    MapObjectsData data;
    data.baseTroopSize = {0.2f, 0.2f};
    for (const auto type : {MapObjectsData::Type::Infantry, MapObjectsData::Type::Ranged}) {
        for (int tier = 1; tier <= 3; ++tier)
            data.graphicsData.push_back({type, "anims", tier, type == MapObjectsData::Type::Ranged, false});
        data.sizeData.push_back({type, {1, 1}, 1, false, 0.15f});
    }
    return data;
}

// `armies` designs of 5 rows of 10 figures (infantry in front, ranged behind), side by side.
std::vector<MarchData> Designs(int armies) {
    std::vector<MarchData> designs;
    for (int i = 0; i < armies; ++i) {
        MarchData design;
        design.StartPosition = {static_cast<float>(i) * 3, 0, 0};
        design.EndPosition = {static_cast<float>(i) * 3, 0, 40};
        design.troops = {{0, 1, 50}, {0, 2, 50}};
        design.Rows = 5;
        design.ArmySize = 10;
        designs.push_back(design);
    }
    return designs;
}

std::int64_t FigureCount(const XMarchManager& manager) {
    std::int64_t figures = 0;
    for (const auto& march : manager.Marches())
        for (const auto& [row, definition] : march->groupCreator.troopsGrid)
            figures += static_cast<std::int64_t>(definition.rowObjects.size());
    return figures;
}

void BM_IntroArmiesFrame(benchmark::State& state) {
    SteadyRandom random;
    const MapObjectsData data = Asset();
    XMarchManager manager(data, random);
    manager.SetDesigns(Designs(20));
    manager.GenerateMarches(PlayerSide::North);
    manager.UnPauseTroops();
    for (auto _ : state) manager.DoUpdate(kFrame);
    state.counters["figures"] = static_cast<double>(FigureCount(manager));
    state.SetLabel("goal: a frame within 1 ms");
}
BENCHMARK(BM_IntroArmiesFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the figures' walk as arrays, one straight path each, no calls.
void BM_IntroArmiesFrame_PlainArrays(benchmark::State& state) {
    constexpr int kFigures = 20 * 50;
    std::vector<float> x(kFigures), z(kFigures), speed(kFigures, 0.3f), endZ(kFigures, 40);
    for (int i = 0; i < kFigures; ++i) x[static_cast<std::size_t>(i)] = static_cast<float>(i % 10) * 0.2f;
    for (auto _ : state) {
        for (std::size_t i = 0; i < z.size(); ++i) {
            const float next = z[i] + speed[i] * kFrame;
            z[i] = next < endZ[i] ? next : endZ[i];
        }
        benchmark::DoNotOptimize(z.data());
    }
    state.counters["figures"] = kFigures;
}
BENCHMARK(BM_IntroArmiesFrame_PlainArrays)->Unit(benchmark::kMicrosecond);

// 200 armies of 50: 10,000 figures built with their rows, tiers and places.
void BM_IntroFiguresBuilt(benchmark::State& state) {
    SteadyRandom random;
    const MapObjectsData data = Asset();
    const std::vector<MarchData> designs = Designs(200);
    std::int64_t figures = 0;
    for (auto _ : state) {
        XMarchManager manager(data, random);
        manager.SetDesigns(designs);
        manager.GenerateMarches(PlayerSide::South);
        figures = FigureCount(manager);
        benchmark::DoNotOptimize(figures);
    }
    state.counters["figures"] = static_cast<double>(figures);
}
BENCHMARK(BM_IntroFiguresBuilt)->Unit(benchmark::kMillisecond);

void BM_SeededGenerator(benchmark::State& state) {
    SubtractiveRandom random(1234);
    for (auto _ : state) benchmark::DoNotOptimize(random.Next(3));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeededGenerator);

void BM_SeededGenerator_MersenneTwister(benchmark::State& state) {
    std::mt19937 engine(1234);
    std::uniform_int_distribution<int> pick(0, 2);
    for (auto _ : state) benchmark::DoNotOptimize(pick(engine));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeededGenerator_MersenneTwister);

}  // namespace
}  // namespace bluegray::tutorial::intro
