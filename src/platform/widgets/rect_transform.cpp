// Rectangle maths: anchors, pivot and offsets against the parent rectangle.
#include "platform/widgets/rect_transform.hpp"

#include <boost/container/small_vector.hpp>

#include "platform/scene/scene_object.hpp"

namespace bluegray {

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

namespace {

// A rectangle's levels up to its root, each with its size, found in one walk: a read that goes
// through every level (a world point, the world corners) then costs one step per level, where
// asking each level for its parent's rectangle again would walk to the root once per level.
class Chain {
  public:
    explicit Chain(const RectTransform& leaf) {
        for (const RectTransform* level = &leaf; level != nullptr; level = level->ParentRect())
            levels_.push_back(level);
        sizes_.resize(levels_.size());
        for (std::size_t i = levels_.size(); i-- > 0;) {
            const RectTransform& level = *levels_[i];
            sizes_[i] = i + 1 < levels_.size()
                            ? level.sizeDelta + sizes_[i + 1] * (level.anchorMax - level.anchorMin)
                            : level.sizeDelta;
        }
    }

    Rect RectOf(std::size_t i) const {
        const Vector2 size = sizes_[i];
        const Vector2 pivot = levels_[i]->pivot;
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }

    Vector3 ToWorld(Vector3 point) const {
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            const RectTransform& level = *levels_[i];
            // Most levels neither scale nor rotate; skipping those steps gives the same point.
            if (!(level.localScale == Vector3::One())) point = point * level.localScale;
            if (!(level.localRotation == Quaternion::Identity())) point = level.localRotation.Rotate(point);
            point = Origin(i) + point;
        }
        return point;
    }

    // The inverse of ToWorld, root first: a world point in the leaf's own space. A level scaled to
    // nothing on an axis gives 0 on that axis.
    Vector3 ToLocal(Vector3 point) const {
        auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
        for (std::size_t i = levels_.size(); i-- > 0;) {
            const RectTransform& level = *levels_[i];
            const Vector3 origin = Origin(i);
            point = level.localRotation.Inverse().Rotate(point - origin);
            point = {divide(point.x, level.localScale.x), divide(point.y, level.localScale.y),
                     divide(point.z, level.localScale.z)};
        }
        return point;
    }

  private:
    // Where level i's pivot lies in its parent's space (its local position).
    Vector3 Origin(std::size_t i) const {
        const RectTransform& level = *levels_[i];
        Vector2 xy = level.anchoredPosition;
        if (i + 1 < levels_.size()) {
            const Rect parent = RectOf(i + 1);
            const Vector2 anchor = level.anchorMin + (level.anchorMax - level.anchorMin) * level.pivot;
            xy = parent.min() + parent.size() * anchor + level.anchoredPosition;
        }
        return {xy.x, xy.y, level.localZ};
    }

    boost::container::small_vector<const RectTransform*, 16> levels_;
    boost::container::small_vector<Vector2, 16> sizes_;
};

}  // namespace

Rect RectTransform::rect() const {
    return Chain(*this).RectOf(0);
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
    return Chain(*this).ToWorld(local);
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    return Chain(*this).ToLocal(world);
}

Vector3 RectTransform::position() const {
    return TransformPoint({});
}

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
    const Chain chain(*this);
    const Rect r = chain.RectOf(0);
    return {chain.ToWorld({r.x, r.y, 0}), chain.ToWorld({r.x, r.y + r.height, 0}),
            chain.ToWorld({r.x + r.width, r.y + r.height, 0}), chain.ToWorld({r.x + r.width, r.y, 0})};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    // One walk for both the point and the rectangle: hit tests ask this of every graphic.
    const Chain chain(*this);
    return chain.RectOf(0).Contains(chain.ToLocal(world).xy());
}

}  // namespace bluegray
