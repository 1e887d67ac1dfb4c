// The widget kit's drag camera: dragging on the screen pans the camera on its object, by the drag
// times `scale` on each axis (so a zoomed-in orthographic camera pans by fewer world units). The
// headless kit keeps the settings; a zoom control switches it off during pinches. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class WidgetDragCamera final : public Component {
  public:
    Vector2 scale{1, 1};
};

}  // namespace bluegray
