/*
 * Walks up the scene tree to combine panel opacities or to find an object's panel.
 */
#include "platform/widgetkit/widget_panel.hpp"

#include "platform/scene/scene_object.hpp"

namespace bluegray {

float WidgetPanel::FinalAlpha() const {
    float result = alpha;
    // Starts at the parent, as this panel's alpha is already in the result.
    for (const SceneObject* at = Object().Parent(); at != nullptr; at = at->Parent()) {
        if (const auto* outer = at->GetComponent<WidgetPanel>()) result *= outer->alpha;
    }
    return result;
}

WidgetPanel* WidgetPanel::Find(const SceneObject& object) {
    return object.GetComponentInParent<WidgetPanel>();
}

}  // namespace bluegray
