// One frame of the interface: 50 open screens with 500 widgets under tween, beside an empty frame of
// the same engine (the baseline). The frame is 1/60 s; screen ticks fall on every sixth frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

constexpr double kFrame = 1.0 / 60;

// The engine is the first member, so it exists before the constructor body creates any scene
// object, and it is destroyed only after the destructor body has run. The two raw pointers only
// refer to objects in the scene; nothing here deletes them.
struct Interface {
    Engine engine;
    SceneObject* screens = nullptr;
    ScreenManager* manager = nullptr;

    Interface() {
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
        canvas->AddComponent<GraphicRaycaster>();
        screens = SceneObject::Create("Screens", canvas);
        screens->AddComponent<RectTransform>()->Stretch();
    }
    // The runner is reached through a static instance and would keep its tweens after this struct
    // is gone. Clearing them here, while the engine still lives, also lets the next run of a
    // benchmark start from a count of zero.
    ~Interface() { TweenRunner::Instance().Clear(); }

    // The widgets are shared out by whole division: 500 over 50 screens gives 10 each, and a
    // remainder would be dropped. With no screens the loop body is not entered, so the division by
    // zero is not reached.
    void Open(int screenCount, int widgetCount) {
        for (int i = 0; i < screenCount; ++i) {
            SceneObject* root = SceneObject::Create("Screen " + std::to_string(i), screens);
            root->AddComponent<RectTransform>()->Stretch();
            root->AddComponent<CanvasGroup>();
            auto* screen = root->AddComponent<BaseScreen>();
            screen->hideCurrent = false;  // every screen stays open and drawn
            for (int w = 0; w < widgetCount / screenCount; ++w) {
                SceneObject* widget = SceneObject::Create("Widget " + std::to_string(w), root);
                auto* rect = widget->AddComponent<RectTransform>();
                rect->sizeDelta = {100, 100};
                widget->AddComponent<Image>();
            }
        }
        manager = screens->AddComponent<ScreenManager>();
        for (BaseScreen* screen : screens->GetComponentsInChildren<BaseScreen>(true)) {
            manager->ShowScreen(screen, true);
            // A step of 0.1 s is as long as six frames of 1/60 s, the distance between two screen
            // ticks.
            engine.Step(0.1);  // one tick each: it becomes current and the one below stays drawn
        }
        // Two tweens for each image, so 500 widgets give the 1,000 that the benchmark checks for.
        // They loop with -1 so that the load does not run out while frames are being measured.
        for (Image* image : screens->GetComponentsInChildren<Image>()) {
            Fade(*image, 0.2f, 0.5f)->SetLoops(-1, LoopType::Yoyo);
            Scale(*image->rectTransform(), 1.2f, 0.7f)->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        }
    }
};

void BM_EmptyFrame(benchmark::State& state) {
    Interface ui;
    // Open() is not called here, so the manager is added by hand: the baseline has the same canvas
    // and manager, but no screens, widgets or tweens.
    ui.manager = ui.screens->AddComponent<ScreenManager>();
    for (auto _ : state) ui.engine.Step(kFrame);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWith50ScreensAnd500TweenedWidgets(benchmark::State& state) {
    Interface ui;
    ui.Open(50, 500);
    // A scene that did not build as planned would still give a time, only for a different load.
    // The run is therefore marked as failed and left before the measured loop.
    if (ui.manager->Breadcrumbs().size() != 50 || TweenRunner::Instance().Count() != 1000) {
        state.SkipWithError(
            ("the scene is not as described: " + std::to_string(ui.manager->Breadcrumbs().size()) +
             " screens, " + std::to_string(TweenRunner::Instance().Count()) + " tweens")
                .c_str());
        return;
    }
    for (auto _ : state) ui.engine.Step(kFrame);
}
BENCHMARK(BM_FrameWith50ScreensAnd500TweenedWidgets);

}  // namespace
}  // namespace bluegray
