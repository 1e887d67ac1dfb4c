// On a widget window: hides the HUD canvases that must not show while the window is open, and
// takes that back when it closes. If another window's handler reopened the HUD meanwhile, the next
// frame hides them again. Main thread only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray {

class UIComponentWidgetWindowHandler final : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace bluegray
