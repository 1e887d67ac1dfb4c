// A hundred requests for one late atlas in one frame: through the performance manager they make
// one load that answers them all, beside a hundred loads of the catalogue, one each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/local_atlases.hpp"
#include "platform/assets/assets.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/device_figures.hpp"
#include "services/device/performance_manager.hpp"

namespace bluegray::services {
namespace {

constexpr int kRequests = 100;
constexpr const char* kAtlas = "CityMap Buildings";

// The factory holds its own copy of the 200 sprite names, as the local vector is gone once this
// function returns. Both benchmarks register under the same key, so each one unregisters it at its
// end.
void RegisterAtlas() {
    std::vector<std::string> sprites;
    for (int i = 0; i < 200; ++i) sprites.push_back("building_" + std::to_string(i));
    Addressables::Instance().Register<SpriteAtlas>(
        kAtlas, [sprites] { return std::make_shared<SpriteAtlas>(kAtlas, sprites); }, 1);
}

void BM_HundredRequestsOneLoad(benchmark::State& state) {
    Engine engine;
    RegisterAtlas();
    DeviceFigures::SetForTests(DeviceFigures{4096, 50, "", 8192, 8, 3000});
    int answered = 0;
    for (auto _ : state) {
        // Each iteration gets its own manager, started before the first request, so nothing held
        // by the previous one carries over. Its construction and Start are part of the measured
        // time.
        PerformanceManager performance([] { return std::optional<bool>(false); });
        performance.Start();
        for (int i = 0; i < kRequests; ++i)
            local_atlases::LoadLocalAtlas(kAtlas, [&answered](std::shared_ptr<SpriteAtlas>) { ++answered; });
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);
    }
    benchmark::DoNotOptimize(answered);
    DeviceFigures::SetForTests(std::nullopt);
    Addressables::Instance().Unregister(kAtlas);
}
// No iteration count is fixed, so the library may call the function several times to settle on
// one; the registration and clean-up run on each call.
BENCHMARK(BM_HundredRequestsOneLoad);

void BM_HundredLoadsOneEach(benchmark::State& state) {
    Engine engine;
    RegisterAtlas();
    int answered = 0;
    for (auto _ : state) {
        // The handles are kept until both frames have run, and their release at the end of the
        // iteration is measured too.
        std::vector<AssetLoadHandle> loads;
        for (int i = 0; i < kRequests; ++i) {
            loads.push_back(Addressables::Instance().LoadAssetAsync<SpriteAtlas>(kAtlas));
            loads.back()->AddCompleted([&answered](AssetLoad&) { ++answered; });
        }
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);
    }
    benchmark::DoNotOptimize(answered);
    Addressables::Instance().Unregister(kAtlas);
}
BENCHMARK(BM_HundredLoadsOneEach);

}  // namespace
}  // namespace bluegray::services
