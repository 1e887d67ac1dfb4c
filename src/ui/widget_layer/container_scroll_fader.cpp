#include "ui/widget_layer/container_scroll_fader.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"

namespace bluegray {

float ContainerScrollFader::AlphaAt(float y) const {
    if (y < yStartFade) return startAlphaValue;
    if (y > yStopFade) return stopAlphaValue;
    // A band of no width is all start or all end: the division would give no number.
    if (yStopFade == yStartFade) return stopAlphaValue;
    return (y - yStartFade) / static_cast<float>(yStopFade - yStartFade);
}

void ContainerScrollFader::SetContainerAlpha(float a) {
    SceneObject* target = thisRect.Get();
    if (target && GetWidgetAlpha(*target) != a) SetWidgetAlpha(*target, a);
}

void ContainerScrollFader::Update() {
    SceneObject* view = scrollView.Get();
    if (!view) return;
    const WidgetTransform* transform = view->GetComponent<WidgetTransform>();
    SetContainerAlpha(AlphaAt(transform ? transform->localPosition.y : 0.0f));
}

}  // namespace bluegray
