/*
 * Runs property tweens as routines and keeps the latest handle for each property in a component on
 * the target. A tween function reads the start value and gives Run a callback that turns a
 * fraction into a value; Run stops the routine in that property's slot, applies the start and
 * launches Animate, which feeds in eased fractions frame by frame. The slots are separate, so a
 * fade and a move can run side by side on one object.
 */
#include "platform/widgetkit/widget_tween.hpp"

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"

#include <functional>

namespace bluegray {
namespace {

// Remembers the running tween of each property so that a new one replaces it.
class WidgetTweenState final : public Component {
  public:
    RoutineHandle alpha;
    RoutineHandle scale;
    RoutineHandle position;
};

// The parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's callback would dangle after the first wait.
Routine Animate(float duration, Ease ease, std::function<void(float)> apply) {
    double elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += Engine::Current().DeltaTime();
        apply(Evaluate(ease, static_cast<float>(elapsed / duration)));
    }
}

RoutineHandle Run(SceneObject& target, RoutineHandle WidgetTweenState::*slot, float duration, Ease ease,
                  std::function<void(float)> apply) {
    auto* state = target.GetComponent<WidgetTweenState>();
    if (state == nullptr) state = target.AddComponent<WidgetTweenState>();
    (state->*slot).Stop();
    // For a duration of 0 the loop in Animate would not run at all, so the end value has to be
    // applied here. The caller gets an empty handle, as nothing is left running.
    if (duration <= 0) {
        apply(1);
        return {};
    }
    // Animate first writes after a frame has passed, so the start value is set now.
    apply(0);
    (state->*slot) = Engine::Current().StartRoutine(Animate(duration, ease, std::move(apply)),
                                                    {.owner = &target, .stopOnDisable = true});
    return state->*slot;
}

}  // namespace

float GetWidgetAlpha(const SceneObject& target) {
    if (const auto* panel = target.GetComponent<WidgetPanel>()) return panel->alpha;
    if (const auto* widget = target.GetComponent<Widget>()) return widget->alpha;
    return 1;
}

void SetWidgetAlpha(SceneObject& target, float alpha) {
    if (auto* panel = target.GetComponent<WidgetPanel>()) {
        panel->alpha = alpha;
    } else if (auto* widget = target.GetComponent<Widget>()) {
        widget->alpha = alpha;
    }
}

RoutineHandle TweenAlpha(SceneObject& target, float to, float duration, Ease ease) {
    // Read before Run stops a running fade, so the new one continues from the opacity reached:
    // replaced at 0.5 on the way out, a fade to 1 is at 0.75 for an eased fraction of 0.5.
    const float from = GetWidgetAlpha(target);
    Weak<SceneObject> weak(&target);
    return Run(target, &WidgetTweenState::alpha, duration, ease, [weak, from, to](float f) {
        if (SceneObject* object = weak.Get()) SetWidgetAlpha(*object, from + (to - from) * f);
    });
}

RoutineHandle TweenScale(SceneObject& target, Vector3 to, float duration, Ease ease) {
    const Vector3 from = WidgetTransform::Of(target).localScale;
    Weak<SceneObject> weak(&target);
    return Run(target, &WidgetTweenState::scale, duration, ease, [weak, from, to](float f) {
        SceneObject* object = weak.Get();
        if (object == nullptr) return;
        WidgetTransform::Of(*object).localScale = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f,
                                                   from.z + (to.z - from.z) * f};
    });
}

RoutineHandle TweenPosition(SceneObject& target, Vector3 to, float duration, Ease ease) {
    const Vector3 from = WidgetTransform::Of(target).localPosition;
    Weak<SceneObject> weak(&target);
    return Run(target, &WidgetTweenState::position, duration, ease, [weak, from, to](float f) {
        SceneObject* object = weak.Get();
        if (object == nullptr) return;
        WidgetTransform::Of(*object).localPosition = {
            from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z + (to.z - from.z) * f};
    });
}

}  // namespace bluegray
