// Masks of the canvas interface: a Mask clips its children to its graphic, a RectMask2D to its
// rectangle. Headless nothing is clipped as drawn; components that clip on their own (particles in
// a scrolling list) look for the nearest mask above them. Main thread only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray {

class Mask final : public Component {
  public:
    bool showMaskGraphic = true;
};

class RectMask2D final : public Component {};

}  // namespace bluegray
