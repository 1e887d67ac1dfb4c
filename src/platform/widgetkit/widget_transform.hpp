// The placement of a widget-kit object: local position and scale relative to its parent. Objects
// without one sit at their parent's origin with scale one; an object laid out by the canvas layer
// (a rect transform and no widget transform) is where its rectangle is. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

class WidgetTransform final : public Component {
  public:
    Vector3 localPosition{};
    Vector3 localScale = Vector3::One();

    // The object's transform, added when it has none.
    static WidgetTransform& Of(SceneObject& object);

    // Position and scale in the kit's root space, composed through every ancestor's transform.
    static Vector3 WorldPosition(const SceneObject& object);
    static Vector3 WorldScale(const SceneObject& object);
};

}  // namespace bluegray
