// The trail's landscape per frame: one engine frame with eight parallax strips following a moving
// camera (the party walking), beside the same frame with no strips, so the difference is what the
// strips cost (it should stay far under 0.05 ms).
#include <benchmark/benchmark.h>

#include "foundation/engine/service_locator.hpp"
#include "landscape_strips.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// A walking frame: the camera a little further left each time.
void RunFrames(benchmark::State& state, int strips) {
    Engine engine;
    SceneObject* camera = SceneObject::Create("Camera");
    bench::BuildLandscapeStrips(*camera, strips);
    PartyMotion::IsMoving = true;
    engine.Step(0.02);
    float x = 0;
    for (auto _ : state) {
        x -= 0.05f;
        WidgetTransform::Of(*camera).localPosition.x = x;
        engine.Step(0.02);
    }
    PartyMotion::IsMoving = false;
}

void BM_FrameWithEightStrips(benchmark::State& state) {
    RunFrames(state, 8);
}
BENCHMARK(BM_FrameWithEightStrips);

// Baseline: the same frame without strips.
void BM_FrameWithoutStrips(benchmark::State& state) {
    RunFrames(state, 0);
}
BENCHMARK(BM_FrameWithoutStrips);

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
