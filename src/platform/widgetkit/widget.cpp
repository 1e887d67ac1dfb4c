#include "platform/widgetkit/widget.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {

WidgetPanel* Widget::Panel() const {
    return WidgetPanel::Find(Object());
}

float Widget::FinalAlpha() const {
    const WidgetPanel* panel = Panel();
    return alpha * (panel != nullptr ? panel->FinalAlpha() : 1.0f);
}

Rect Widget::WorldBounds() const {
    const Vector3 centre = WidgetTransform::WorldPosition(Object());
    const Vector3 scale = WidgetTransform::WorldScale(Object());
    const float w = static_cast<float>(width_) * scale.x;
    const float h = static_cast<float>(height_) * scale.y;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

Rect Widget::BoundsRelativeTo(const SceneObject* ancestor) const {
    const Rect world = WorldBounds();
    if (ancestor == nullptr) return world;
    const Vector3 origin = WidgetTransform::WorldPosition(*ancestor);
    const Vector3 scale = WidgetTransform::WorldScale(*ancestor);
    const float sx = scale.x == 0 ? 1 : scale.x;
    const float sy = scale.y == 0 ? 1 : scale.y;
    return {(world.x - origin.x) / sx, (world.y - origin.y) / sy, world.width / sx, world.height / sy};
}

}  // namespace bluegray
