// A widget-kit anchor: keeps its object at one side or corner of the screen, shifted by a pixel
// offset (positive x to the right, positive y upwards). The kit places the object there when it
// draws; the interface reads and adjusts the side and offset (the safe area shifts them).
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class WidgetAnchor final : public Component {
  public:
    enum class Side : int {
        BottomLeft = 0,
        Left = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Right = 5,
        BottomRight = 6,
        Bottom = 7,
        Center = 8,
    };

    Side side = Side::Center;
    Vector2 pixelOffset{};
};

}  // namespace bluegray
