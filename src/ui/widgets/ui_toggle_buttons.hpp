// Colours the on and off sprites of a widget-kit toggle: the sprite of the current side gets the
// selected colour, the other the disabled colour. Bound to the toggle's clicks in the templates;
// the options screen calls CheckState after it sets a value. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class WidgetSprite;
class WidgetToggle;

class UIToggleButtons : public Component {
  public:
    Weak<WidgetSprite> onState;
    Weak<WidgetSprite> offState;
    Weak<WidgetToggle> toggle;
    Color selectedColor{181 / 255.0f, 236 / 255.0f, 75 / 255.0f, 1};
    Color disabledColor{133 / 255.0f, 133 / 255.0f, 133 / 255.0f, 1};

    void CheckState();
    void OnClick() { CheckState(); }

  protected:
    void OnEnable() override { CheckState(); }
};

}  // namespace bluegray
