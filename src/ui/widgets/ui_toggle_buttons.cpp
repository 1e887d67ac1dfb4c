/*
 * Tints both state sprites from the toggle's present value, so repeated calls do no harm; without
 * a toggle both keep the colours they have.
 */
#include "ui/widgets/ui_toggle_buttons.hpp"

#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_toggle.hpp"

namespace bluegray {

void UIToggleButtons::CheckState() {
    const WidgetToggle* source = toggle.Get();
    if (!source) return;
    const bool on = source->value;
    if (WidgetSprite* sprite = onState.Get()) sprite->color = on ? selectedColor : disabledColor;
    if (WidgetSprite* sprite = offState.Get()) sprite->color = on ? disabledColor : selectedColor;
}

}  // namespace bluegray
