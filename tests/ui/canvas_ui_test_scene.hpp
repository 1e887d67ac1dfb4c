// The widget tests' screen-sized canvas with a screen manager's root, screens made the way the
// game's builders make them, and a clock stepped by hand (0.1 s: one screen tick).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets_test_scene.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::testing {

inline SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size = {},
                             bool stretch = false) {
    SceneObject* object = SceneObject::Create(name, parent);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    if (stretch) rect->Stretch();
    return object;
}

// A screen as the builders make it: a full-screen object with a canvas group and the screen
// component, a background that catches touches (child 0), and a body (child 1) with an Ok and a
// Close button.
template <typename T>
T* BuildScreen(SceneObject& parent, const std::string& name, LayerPriority priority = LayerPriority::Normal,
               bool hideCurrent = true) {
    SceneObject* root = MakeRect(name, &parent, {}, true);
    root->AddComponent<CanvasGroup>();
    MakeRect("Background", root, {}, true)->AddComponent<Image>();
    SceneObject* body = MakeRect("Body", root, {800, 600});
    for (const char* button : {"Ok", "Close"}) {
        SceneObject* object = MakeRect(button, body, {300, 100});
        object->GetComponent<RectTransform>()->anchoredPosition = {button[0] == 'O' ? -200.0f : 200.0f, 0};
        object->AddComponent<Image>();
        object->AddComponent<Button>();
    }
    T* screen = root->AddComponent<T>();
    screen->layerPriority = priority;
    screen->hideCurrent = hideCurrent;
    return screen;
}

// The game as these tests need it: records screen views, runs the tutorial when asked to, and
// counts the queue display's collapses.
struct RecordingGame : AnalyticsPort, TutorialPort, HudPort {
    std::vector<std::string> screenViews;
    bool tutorialActive = false;
    bool tutorialCompleted = false;
    int collapses = 0;
    void LogScreen(const std::string& name) override { screenViews.push_back(name); }
    bool IsTutorialActive() const override { return tutorialActive; }
    bool IsTutorialPresent() const override { return tutorialActive; }
    bool IsTutorialCompleted() const override { return tutorialCompleted; }
    void CollapseQueueDisplay() override { ++collapses; }
};

class CanvasUiTest : public WidgetTest {
  protected:
    CanvasUiTest() {
        Ports::Provide<AnalyticsPort>(game_);
        Ports::Provide<TutorialPort>(game_);
        Ports::Provide<HudPort>(game_);
        screens_ = MakeRect("Screens", canvas_, {}, true);
    }
    ~CanvasUiTest() override {
        Ports::Withdraw<AnalyticsPort>(game_);
        Ports::Withdraw<TutorialPort>(game_);
        Ports::Withdraw<HudPort>(game_);
        ScreenBuilders::Instance().Clear();
        InterfaceHooks::Instance() = InterfaceHooks{};
        TweenRunner::Instance().Clear();
    }
    using WidgetTest::MakeRect;
    static SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size, bool stretch) {
        return testing::MakeRect(name, parent, size, stretch);
    }

    template <typename T = BaseScreen>
    T* AddScreen(const std::string& name, LayerPriority priority = LayerPriority::Normal,
                 bool hideCurrent = true) {
        return BuildScreen<T>(*screens_, name, priority, hideCurrent);
    }
    // The manager wakes on the screens built so far, as in the main scene.
    ScreenManager* StartManager() {
        manager_ = screens_->AddComponent<ScreenManager>();
        return manager_;
    }
    // One screen tick: 0.1 s of real time.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) engine_.Step(0.1);
    }
    void Frames(int frames, double dt) { Steps(frames, dt); }
    std::string Names() const {
        std::string names;
        for (BaseScreen* screen : manager_->Breadcrumbs()) {
            if (!names.empty()) names += ",";
            names += screen ? screen->Object().Name() : "<none>";
        }
        return names;
    }
    std::string CurrentName() const {
        BaseScreen* current = manager_->Current.Get();
        return current ? current->Object().Name() : "<none>";
    }
    BaseScreen* Screen(const std::string& name) const { return manager_->Screens().at(name).Get(); }

    RecordingGame game_;
    SceneObject* screens_ = nullptr;
    ScreenManager* manager_ = nullptr;
};

}  // namespace bluegray::testing
