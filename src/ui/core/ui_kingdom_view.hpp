// The kingdom view's own component, on its widget panel: makes the kingdom the active view while
// enabled and keeps the map's quick-search popup closed around it. Main thread only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray {

class WidgetPanel;

class UIKingdomView final : public Component {
  public:
    WidgetPanel* kingdomPanel = nullptr;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bluegray
