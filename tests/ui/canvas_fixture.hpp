// A screen-sized canvas with an event system and a clock stepped by hand, and makers of the
// widgets the shared interface pieces are built from.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray::testing {

class CanvasTest : public ::testing::Test {
  protected:
    CanvasTest() {
        SceneObject* events = SceneObject::Create("EventSystem");
        system_ = events->AddComponent<EventSystem>();
        canvas_ = SceneObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>()->FitScreen({1080, 1920});
        canvas_->AddComponent<GraphicRaycaster>();
    }
    // The tween runner is shared by the whole process, so tweens left running would carry over
    // into the next test.
    ~CanvasTest() override { TweenRunner::Instance().Clear(); }

    // The anchors keep their defaults, so the center is an offset from the anchor point in the
    // parent, not a screen position.
    static SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size,
                                 Vector2 center = {}) {
        SceneObject* object = SceneObject::Create(name, parent);
        RectTransform* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = center;
        return object;
    }
    static Text* MakeText(const std::string& name, SceneObject* parent) {
        SceneObject* object = MakeRect(name, parent, {100, 40});
        Text* text = object->AddComponent<Text>();
        // A label takes no touches, so one laid over a button does not block it.
        text->raycastTarget = false;
        return text;
    }
    // Steps `frames` frames of `dt` seconds.
    void Steps(int frames, double dt = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the engine exists both while the scene objects are created and while the tweens are cleared.
    Engine engine_;
    EventSystem* system_ = nullptr;
    SceneObject* canvas_ = nullptr;
};

}  // namespace bluegray::testing
