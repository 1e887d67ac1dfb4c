// Scales a widget-layer widget so that it covers its parent's widget while keeping its proportions,
// on each of its first ten frames (the count is never reset, not even when enabled again). A parent
// without a widget leaves it as it is. Main thread only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray {

class CropWidgetToFit : public Component {
  public:
    static constexpr int kFrames = 10;
    int i = 0;  // frames already adjusted

  protected:
    void Update() override;
};

}  // namespace bluegray
