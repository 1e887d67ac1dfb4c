// Rectangle maths: anchors, pivot and offsets against the parent rectangle.
#include "platform/widgets/rect_transform.hpp"

#include "platform/scene/scene_object.hpp"

namespace bluegray {

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta;
    if (const RectTransform* parent = ParentRect()) {
        const Rect p = parent->rect();
        size = size + p.size() * (anchorMax - anchorMin);
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    sizeDelta = sizeDelta - change;
    anchoredPosition = anchoredPosition + change * (Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    sizeDelta = sizeDelta + change;
    anchoredPosition = anchoredPosition + change * pivot;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect p = parent->rect();
    const Vector2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return p.min() + p.size() * anchor;
}

Vector3 RectTransform::localPosition() const {
    const Vector2 xy = AnchorReference() + anchoredPosition;
    return {xy.x, xy.y, localZ};
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition() + localRotation.Rotate(local * localScale);
    const RectTransform* parent = ParentRect();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    const RectTransform* parent = ParentRect();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation.Inverse().Rotate(inParent - localPosition());
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {divide(unrotated.x, localScale.x), divide(unrotated.y, localScale.y), divide(unrotated.z, localScale.z)};
}

Vector3 RectTransform::position() const { return TransformPoint({}); }

void RectTransform::SetPosition(Vector3 world) {
    const RectTransform* parent = ParentRect();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    anchoredPosition = inParent.xy() - AnchorReference();
    localZ = inParent.z;
}

Quaternion RectTransform::rotation() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->rotation() * localRotation : localRotation;
}

void RectTransform::SetRotation(Quaternion world) {
    const RectTransform* parent = ParentRect();
    localRotation = parent ? parent->rotation().Inverse() * world : world;
}

Vector3 RectTransform::lossyScale() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->lossyScale() * localScale : localScale;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y + r.height, 0}), TransformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    const Vector3 local = InverseTransformPoint(world);
    return rect().Contains(local.xy());
}

}  // namespace bluegray
