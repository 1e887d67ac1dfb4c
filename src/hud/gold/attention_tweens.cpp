/*
 * Animates a RectTransform through getter and setter lambdas and chains six such tweens into the
 * wiggle. The lambdas hold a raw pointer, so each tween and the sequence are linked to a weak
 * check on the owning object.
 */
#include "hud/gold/attention_tweens.hpp"

#include <cmath>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// For a pure z turn, z is sin(a/2) and w is cos(a/2), so the angle is twice the atan2: equal z and
// w give 90 degrees.
float ZDegrees(const Quaternion& q) {
    return std::atan2(q.z, q.w) * 360.0f / 3.14159265358979f;
}

std::function<bool()> AliveWhile(RectTransform& rect) {
    Weak<SceneObject> object(&rect.Object());
    return [object] { return object.Get() != nullptr; };
}

}  // namespace

TweenPtr ScaleTween(RectTransform& rect, float to, float seconds) {
    RectTransform* r = &rect;
    auto tween = TweenTo([r] { return r->localScale; }, [r](Vector3 v) { r->localScale = v; },
                         Vector3{to, to, to}, seconds);
    tween->SetLink(AliveWhile(rect));
    return tween;
}

TweenPtr RotateZTween(RectTransform& rect, float degrees, float seconds) {
    RectTransform* r = &rect;
    auto tween = TweenTo([r] { return ZDegrees(r->localRotation); },
                         [r](float v) { r->localRotation = Quaternion::AboutZ(v); }, degrees, seconds);
    tween->SetLink(AliveWhile(rect));
    return tween;
}

std::shared_ptr<Sequence> MakeWiggle(RectTransform& rect) {
    auto sequence = MakeSequence();
    sequence->Append(ScaleTween(rect, 1.1f, 0.3f)->SetEase(Ease::InOutQuad).shared_from_this());
    sequence->Append(ScaleTween(rect, 1.0f, 0.3f)->SetEase(Ease::InOutQuad).shared_from_this());
    // The last target is 0, so a finished wiggle leaves the rectangle upright.
    for (float z : {-2.0f, 2.0f, -2.0f, 0.0f})
        sequence->Append(RotateZTween(rect, z, 0.1f)->SetEase(Ease::InSine).shared_from_this());
    sequence->SetLink(AliveWhile(rect));
    return sequence;
}

}  // namespace bluegray
