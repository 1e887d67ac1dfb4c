/*
 * Crossfades label and spinner by tweening their alpha, skipping whichever reference is gone.
 */
#include "ui/widget_layer/ui_preloader_button.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_tween.hpp"

namespace bluegray {

void UIPreloaderButton::SetPreloader() {
    if (SceneObject* spinner = preloader.Get()) {
        // Zeroed before activation so the spinner does not flash at the alpha it last had.
        SetWidgetAlpha(*spinner, 0);
        spinner->SetActive(true);
    }
    if (WidgetLabel* label = buttonLabel.Get()) TweenAlpha(label->Object(), 0, 0.1f);
    if (SceneObject* spinner = preloader.Get()) TweenAlpha(*spinner, 1, 0.1f);
}

void UIPreloaderButton::SetInitialState() {
    if (WidgetLabel* label = buttonLabel.Get()) TweenAlpha(label->Object(), 1, 0.1f);
    if (SceneObject* spinner = preloader.Get(); spinner != nullptr && spinner->ActiveInHierarchy()) {
        TweenAlpha(*spinner, 0, 0.1f);
    } else if (spinner != nullptr) {
        // An inactive spinner is not visible, so its alpha is set at once instead of tweened.
        SetWidgetAlpha(*spinner, 0);
    }
}

}  // namespace bluegray
