// A straight line between two points of its object's own space, with a colour, a width and a
// texture whose scale and offset scroll along it; the display draws it (as a band of the line's
// colour) where its object lies, under a canvas or a camera. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class LineRenderer final : public Component {
  public:
    Vector3 start{};
    Vector3 end{};
    Color color = Color::White();
    float width = 1;
    // The texture repeats every 1 / scale.x of the line and shifts by offset.x along it.
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{};

    float Length() const;
    // The band's four corners in the object's space: start left, end left, end right, start right
    // (left seen from start to end); all at `start` for a line without length.
    void Corners(Vector3 out[4]) const;
};

}  // namespace bluegray
