// A widget-kit toggle: a click flips its value and runs its change callbacks. Main thread only.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgetkit/widget_button.hpp"

namespace bluegray {

class WidgetToggle final : public Component, public WidgetClickReceiver {
  public:
    bool value = false;
    std::vector<WidgetCallback> onChange;

    // Sets the value; the callbacks run only when it changes.
    void Set(bool state);
    // Flips the value while on an active object, as a tap does.
    void OnClick() override;
};

}  // namespace bluegray
