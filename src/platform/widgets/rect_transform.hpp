// The rectangle of an interface object: anchors in the parent's rectangle, pivot, anchored position,
// size delta, edge offsets, scale and rotation, and the world corners they give.
//
// Points of attention:
// - An object's rectangle is measured against its parent's rectangle; an object whose parent has no
//   rectangle (a canvas root) is placed in world space by its anchored position and sized by its size
//   delta alone. Canvas roots in screen space therefore use world units equal to screen pixels, with
//   the origin at the lower-left corner of the screen.
// - Nothing is cached: every read walks up to the root, so a change anywhere shows at once.
// - Main thread only.
#pragma once

#include <array>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    float localZ = 0;
    Vector3 localScale = Vector3::One();
    Quaternion localRotation = Quaternion::Identity();

    // The rectangle of the parent object, or none for a root.
    RectTransform* ParentRect() const;

    // The rectangle in its own coordinates: origin at the pivot.
    Rect rect() const;

    // Edge offsets: lower-left corner from the lower-left anchor, upper-right corner from the
    // upper-right anchor. Setting one keeps the other edges where they are.
    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2{1, 1} - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Stretches to fill the parent (anchors 0..1, offsets 0).
    void Stretch();

    // The pivot's position in the parent's coordinates.
    Vector3 localPosition() const;
    // The pivot's position in world coordinates, and setting it (the anchored position and z move).
    Vector3 position() const;
    void SetPosition(Vector3 world);
    // Rotation in world coordinates, and setting it.
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    // The scale in world coordinates (product of local scales up the tree, rotation ignored).
    Vector3 lossyScale() const;

    // A point of this rectangle's coordinates in world coordinates, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // World corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a screen point falls inside the rectangle as drawn (rotation and scale applied), for
    // a screen-space canvas; a world-space canvas maps the pixel first (Canvas::ScreenToWorld).
    bool ContainsScreenPoint(Vector2 screenPoint) const {
        return ContainsWorldPoint({screenPoint.x, screenPoint.y, 0});
    }
    // Whether a world point, projected along z onto the rectangle's plane, falls inside it.
    bool ContainsWorldPoint(Vector3 world) const;

  private:
    Vector2 AnchorReference() const;
};

}  // namespace bluegray
