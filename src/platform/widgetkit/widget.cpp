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

WidgetBounds Widget::WorldBounds() const {
    const WidgetVector3 centre = WidgetTransform::WorldPosition(Object());
    const WidgetVector3 scale = WidgetTransform::WorldScale(Object());
    const float halfW = static_cast<float>(width_) * scale.x / 2;
    const float halfH = static_cast<float>(height_) * scale.y / 2;
    return {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
}

WidgetBounds Widget::BoundsRelativeTo(const SceneObject* ancestor) const {
    WidgetBounds world = WorldBounds();
    if (ancestor == nullptr) return world;
    const WidgetVector3 origin = WidgetTransform::WorldPosition(*ancestor);
    const WidgetVector3 scale = WidgetTransform::WorldScale(*ancestor);
    const float sx = scale.x == 0 ? 1 : scale.x;
    const float sy = scale.y == 0 ? 1 : scale.y;
    return {(world.minX - origin.x) / sx, (world.minY - origin.y) / sy, (world.maxX - origin.x) / sx,
            (world.maxY - origin.y) / sy};
}

}  // namespace bluegray
