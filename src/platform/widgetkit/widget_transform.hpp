// The placement of a widget-kit object: local position and scale relative to its parent. Objects
// without one sit at their parent's origin with scale one. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgetkit/widget_geometry.hpp"

namespace bluegray {

class SceneObject;

class WidgetTransform final : public Component {
  public:
    WidgetVector3 localPosition{};
    WidgetVector3 localScale = WidgetVector3::One();

    // The object's transform, added when it has none.
    static WidgetTransform& Of(SceneObject& object);

    // Position and scale in the kit's root space, composed through every ancestor's transform.
    static WidgetVector3 WorldPosition(const SceneObject& object);
    static WidgetVector3 WorldScale(const SceneObject& object);
};

}  // namespace bluegray
