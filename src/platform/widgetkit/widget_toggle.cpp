/*
 * Clicks and direct calls share one setter, which stores the value before callbacks run.
 */
#include "platform/widgetkit/widget_toggle.hpp"

namespace bluegray {

void WidgetToggle::Set(bool state) {
    if (value == state) return;
    value = state;
    RunWidgetCallbacks(onChange);
}

void WidgetToggle::OnClick() {
    if (IsActiveAndEnabled()) Set(!value);
}

}  // namespace bluegray
