/*
 * Advances both motions by the engine's frame time: the spring from its component update, the
 * tween from a routine that waits for each next frame. The spring switches itself off on arrival,
 * and Begin switches it on again.
 */
#include "platform/widgetkit/widget_motion.hpp"

#include <cmath>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {

SpringPosition& SpringPosition::Begin(SceneObject& object, Vector3 position, float strength) {
    SpringPosition* spring = object.GetComponent<SpringPosition>();
    if (!spring) spring = object.AddComponent<SpringPosition>();
    spring->target = position;
    spring->strength = strength;
    spring->SetEnabled(true);
    return *spring;
}

void SpringPosition::Update() {
    WidgetTransform& t = WidgetTransform::Of(Object());
    const float dt = static_cast<float>(Engine::Current().DeltaTime());
    // An exponential share of the way left, so the path does not depend on the frame rate. With
    // strength 10 and 0.1 s it is 1 - 1/e, about 0.63, and for a positive strength it never passes
    // 1, so the spring cannot overshoot.
    const float pull = 1.0f - std::exp(-strength * dt);
    t.localPosition = t.localPosition + (target - t.localPosition) * pull;
    const Vector3 left = target - t.localPosition;
    // Compares the squared distance, so the spring snaps within 0.001 units; the shrinking steps
    // alone would only approach the target.
    if (left.x * left.x + left.y * left.y + left.z * left.z < 1e-6f) {
        t.localPosition = target;
        SetEnabled(false);
    }
}

void TweenRotation::Play(bool forward) {
    forward_ = forward;
    // Stops the earlier run first, so that two routines do not both write the angle.
    routine_.Stop();
    const float end = forward ? to : from;
    // The time left is the share of the way still to go, as a reversed tween continues from where it is.
    const float span = std::fabs(to - from);
    // With the default 0 to 180 in 0.3 s, reversing at 45 degrees takes 0.3 * 45 / 180 = 0.075 s.
    const float seconds = span > 0 ? duration * std::fabs(end - angle) / span : 0;
    if (seconds <= 0 || !Object().ActiveInHierarchy()) {
        angle = end;
        return;
    }
    routine_ = StartRoutine(Run(Weak<TweenRotation>(this), angle, end, seconds));
}

Routine TweenRotation::Run(Weak<TweenRotation> self, float start, float end, float seconds) {
    double elapsed = 0;
    while (elapsed < seconds) {
        co_await NextFrame{};
        // Looked up again after each wait, as the tween may be destroyed between frames.
        TweenRotation* tween = self.Get();
        if (!tween) co_return;
        elapsed += Engine::Current().DeltaTime();
        const float f = static_cast<float>(std::min(1.0, elapsed / seconds));
        tween->angle = start + (end - start) * f;
    }
}

}  // namespace bluegray
