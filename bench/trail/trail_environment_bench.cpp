// The trail's landscape per frame: one engine frame with eight parallax strips following a moving
// camera (the party walking), beside the same frame with no strips, so the difference is what the
// strips cost (it should stay far under 0.05 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/engine/service_locator.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/scene/parallax_layer.hpp"
#include "trail/scene/trail_environment.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// A walking frame: the camera a little further left each time.
void RunFrames(benchmark::State& state, int strips) {
    Engine engine;
    SceneObject* camera = SceneObject::Create("Camera");
    SceneObject* root = SceneObject::Create("Environment");
    root->SetActive(false);
    auto* environment = root->AddComponent<TrailEnvironment>();
    for (int i = 0; i < strips; ++i) {
        environment->_environmentSprites[i].Sprites = {"a", "b", "c"};
        SceneObject* object = SceneObject::Create("Layer " + std::to_string(i), root);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->spriteSize = {32, 6};
        auto* layer = object->AddComponent<ParallaxLayer>();
        layer->_layerIndex = i;
        layer->_camera = Weak<SceneObject>(camera);
        layer->_parallaxEffect = static_cast<float>(i) / static_cast<float>(strips + 1);
        layer->_spriteRenderer = Weak<SpriteRenderer>(renderer);
    }
    root->SetActive(true);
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
