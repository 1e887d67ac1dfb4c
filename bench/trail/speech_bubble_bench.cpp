// The speech bubble following its speaker per frame: one engine frame with the trail's eight
// parallax strips and the bubble placed over a walking figure through the trail view, beside the
// same frame with the bubble hidden, so the difference is what the projection costs (the strips
// and the bubble together should stay far under 0.05 ms).
#include <benchmark/benchmark.h>

#include "landscape_strips.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/geometry.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

void RunFrames(benchmark::State& state, bool speaking) {
    Engine engine;
    VeldtrekCameraManager* cameras = VeldtrekCameraManager::Build();
    SceneObject* camera = &cameras->TrailCamera->Object();
    bench::BuildLandscapeStrips(*camera, 8);
    SceneObject* canvas = views::MakeRect("VT Canvas", nullptr, {1080, 1920});
    UIComponentSpeechBubble* bubble = UIComponentSpeechBubble::Build(*canvas);
    SceneObject* figure = SceneObject::Create("Figure");
    if (speaking)
        bubble->Set(figure, UIComponentSpeechBubble::SpeechBubbleType::CustomText, "On we go.", Vector2{});
    PartyMotion::IsMoving = true;
    engine.Step(0.02);
    float x = 0;
    for (auto _ : state) {
        x -= 0.05f;
        WidgetTransform::Of(*figure).localPosition.x = x;
        engine.Step(0.02);
        benchmark::DoNotOptimize(bubble->Position());
    }
    PartyMotion::IsMoving = false;
}

void BM_FrameWithStripsAndTheBubble(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_FrameWithStripsAndTheBubble);

// Baseline: the same frame with the bubble hidden.
void BM_FrameWithStripsAlone(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_FrameWithStripsAlone);

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
