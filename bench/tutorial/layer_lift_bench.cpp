// The city tutorial's lift of a control above its overlay: the layer change of the control and its
// children on a control with 2,000 children, beside the module tutorial's recursive change of its
// lifted targets walked through 2,000 descendants (20 rows of 100) and beside a flat list of them
// collected once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/modules/validate_actions.hpp"

namespace bluegray {
namespace {

struct LiftScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    SceneObject* wide = SceneObject::Create("Wide");
    SceneObject* deep = SceneObject::Create("Deep");
    std::vector<SceneObject*> flat;

    LiftScene() {
        for (int i = 0; i < 2000; ++i) SceneObject::Create("Child", wide);
        for (int r = 0; r < 20; ++r) {
            SceneObject* row = SceneObject::Create("Row", deep);
            flat.push_back(row);
            for (int c = 0; c < 99; ++c) flat.push_back(SceneObject::Create("Cell", row));
        }
    }
};

LiftScene& Scene() {
    static LiftScene scene;
    return scene;
}

void BM_LiftWithChildren(benchmark::State& state) {
    LiftScene& scene = Scene();
    int layer = 0;
    for (auto _ : state) {
        tutorial::SetLayerWithChildren(*scene.wide, layer ^= 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LiftWithChildren);

void BM_LiftRecursive(benchmark::State& state) {
    LiftScene& scene = Scene();
    int layer = 0;
    for (auto _ : state) {
        tutorial::SetLayerRecursively(*scene.deep, layer ^= 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LiftRecursive);

// Baseline: the descendants collected once into a flat list.
void BM_LiftFlatList(benchmark::State& state) {
    LiftScene& scene = Scene();
    int layer = 0;
    for (auto _ : state) {
        layer ^= 1;
        for (SceneObject* object : scene.flat) object->SetLayer(layer);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LiftFlatList);

}  // namespace
}  // namespace bluegray
