// A screen-sized canvas with an event system, and makers of widgets placed in it, for widget tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::testing {

// The engine is a member, so it is ready before the constructor body creates the first scene
// objects. The two pointers are set there and refer to objects that belong to the scene.
class WidgetTest : public ::testing::Test {
  protected:
    WidgetTest() {
        SceneObject* events = SceneObject::Create("EventSystem");
        system_ = events->AddComponent<EventSystem>();
        canvas_ = MakeCanvas("Canvas", 0);
    }

    // A root canvas with its own raycaster, through which touches find its graphics. Of two
    // canvases on the same sorting layer, the one with the higher order is on top.
    static SceneObject* MakeCanvas(const std::string& name, int sortingOrder) {
        SceneObject* root = SceneObject::Create(name);
        root->AddComponent<RectTransform>();
        Canvas* canvas = root->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        canvas->FitScreen({1080, 1920});
        root->AddComponent<GraphicRaycaster>();
        return root;
    }
    // A rectangle of `size` centred at `center` of its parent (anchors in the middle).
    static SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size,
                                 Vector2 center = {}) {
        SceneObject* object = SceneObject::Create(name, parent);
        RectTransform* rect = object->AddComponent<RectTransform>();
        // While both anchors lie on one point, sizeDelta is the size itself. After Stretch() it is
        // a difference from the parent's size.
        rect->sizeDelta = size;
        rect->anchoredPosition = center;
        return object;
    }
    static SceneObject* MakeImage(const std::string& name, SceneObject* parent, Vector2 size,
                                  Vector2 center = {}) {
        SceneObject* object = MakeRect(name, parent, size, center);
        object->AddComponent<Image>();
        return object;
    }
    template <typename T>
    static T* MakeControl(const std::string& name, SceneObject* parent, Vector2 size = {200, 100},
                          Vector2 center = {}) {
        SceneObject* object = MakeImage(name, parent, size, center);
        T* control = object->AddComponent<T>();
        // The image serves twice: it catches the touches for the control and is the graphic that
        // shows its state.
        control->targetGraphic = Weak<Graphic>(object->GetComponent<Image>());
        return control;
    }
    // The step is in seconds before the engine's time scale is applied.
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }

    Engine engine_;
    EventSystem* system_ = nullptr;
    SceneObject* canvas_ = nullptr;
};

}  // namespace bluegray::testing
