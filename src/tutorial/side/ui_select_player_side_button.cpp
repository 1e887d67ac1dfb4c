/*
 * Both public operations go through Show, which switches the button at once and lets the fade
 * follow.
 */
#include "tutorial/side/ui_select_player_side_button.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_tween.hpp"

namespace bluegray::tutorial {

void UISelectPlayerSideButton::SetSelected() {
    Show(false, kSelectedAlpha);
}

void UISelectPlayerSideButton::SetActive() {
    Show(true, 1.f);
}

void UISelectPlayerSideButton::Show(bool enabled, float alpha) {
    // An object without a WidgetButton still fades.
    if (WidgetButton* button = Object().GetComponent<WidgetButton>()) button->isEnabled = enabled;
    TweenAlpha(Object(), alpha, kFadeSeconds);
}

}  // namespace bluegray::tutorial
