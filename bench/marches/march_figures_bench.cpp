// 1,000 march figures moved at 60 frames a second while 5,000 "refreshMarch" objects arrive: the
// figure of each march found by the linear scan of the figures beside the id index the manager
// keeps (the frame's budget is 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "marches/core/march_figure.hpp"
#include "marches/core/march_manager.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::march_figures {
namespace {

constexpr int kFigures = 1000;
constexpr int kRefreshes = 5000;

// Ids 500 apart share a start column, as id % 500 gives 1 for both 1 and 501, so only the id tells
// their records apart.
std::shared_ptr<MarchCacheResource> BenchMarch(int id, const char* stamp) {
    const std::string json =
        "{\"id\": " + std::to_string(id) + R"(, "type": 1, "xStart": )" + std::to_string(id % 500) +
        R"(, "yStart": 10, "xFinish": 6400, "yFinish": 512, "real_time": 36000, "time_left": 30000,
                             "updatedAt": ")" +
        stamp + "\"}";
    return std::make_shared<MarchCacheResource>(boost::json::parse(json), nullptr);
}

// The engine is a member, so it is already constructed when the constructor body creates the scene
// objects and adds the marches. The manager pointer is borrowed from its layer and is not deleted
// here.
struct FigureScene {
    FigureScene() {
        SceneObject* layer = SceneObject::Create("March Layer");
        auto* rect = layer->AddComponent<RectTransform>();
        manager = layer->AddComponent<MarchManager>();
        manager->kingdomContainer = rect;
        for (int id = 1; id <= kFigures; ++id) manager->AddMarch(BenchMarch(id, "a"));
    }
    Engine engine;
    MarchManager* manager = nullptr;
};

void BM_MarchFigures_Frame(benchmark::State& state) {
    FigureScene scene;
    // One iteration is one frame, so the reported time compares directly with the frame budget,
    // while the item rate counts figures.
    for (auto _ : state) scene.engine.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_MarchFigures_Frame)->Unit(benchmark::kMicrosecond);

March* LinearFind(const MarchManager& manager, std::uint64_t id) {
    for (March* march : manager.Marches()) {
        // A figure without a record is passed over, since its id can't be read.
        if (march->cacheResource && march->cacheResource->MarchID == id) return march;
    }
    return nullptr;
}

template <typename Find>
void Refreshes(benchmark::State& state, Find find) {
    FigureScene scene;
    std::size_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRefreshes; ++i) {
            // 37 shares no factor with 1000, so i = 0, 1, 28 ask for ids 1, 38, 37 and each id
            // comes up once per 1,000 lookups, five times per iteration. The scan therefore meets
            // near and far figures equally often.
            if (find(*scene.manager, static_cast<std::uint64_t>(1 + (i * 37) % kFigures))) ++found;
        }
        // Keeps the count observable, so the optimizer can't drop the lookups.
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kRefreshes);
}

void BM_MarchFigures_RefreshLookup_LinearScan(benchmark::State& state) {
    Refreshes(state, &LinearFind);
}
BENCHMARK(BM_MarchFigures_RefreshLookup_LinearScan);

void BM_MarchFigures_RefreshLookup_IdIndex(benchmark::State& state) {
    Refreshes(state, [](const MarchManager& manager, std::uint64_t id) { return manager.FindMarch(id); });
}
BENCHMARK(BM_MarchFigures_RefreshLookup_IdIndex);

}  // namespace
}  // namespace bluegray::march_figures
