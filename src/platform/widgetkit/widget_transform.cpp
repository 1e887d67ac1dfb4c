/*
 * Computes world position and scale by walking up the parents whenever asked; nothing is cached,
 * so a moved or rescaled ancestor counts at once. The walk ends early at an object placed by the
 * canvas layer, whose rectangle already answers in world space.
 */
#include "platform/widgetkit/widget_transform.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// An object placed by the canvas layer answers from its rectangle, in world space.
const RectTransform* CanvasPlaced(const SceneObject& object) {
    if (object.GetComponent<WidgetTransform>() != nullptr) return nullptr;
    return object.GetComponent<RectTransform>();
}

}  // namespace

WidgetTransform& WidgetTransform::Of(SceneObject& object) {
    if (auto* own = object.GetComponent<WidgetTransform>()) return *own;
    return *object.AddComponent<WidgetTransform>();
}

Vector3 WidgetTransform::WorldScale(const SceneObject& object) {
    if (const RectTransform* rect = CanvasPlaced(object)) return rect->lossyScale();
    const auto* own = object.GetComponent<WidgetTransform>();
    const Vector3 local = own != nullptr ? own->localScale : Vector3::One();
    return object.Parent() != nullptr ? WorldScale(*object.Parent()) * local : local;
}

Vector3 WidgetTransform::WorldPosition(const SceneObject& object) {
    if (const RectTransform* rect = CanvasPlaced(object)) return rect->position();
    const SceneObject* parent = object.Parent();
    Vector3 position{};
    if (parent != nullptr) position = WorldPosition(*parent);
    if (const auto* t = object.GetComponent<WidgetTransform>()) {
        const Vector3 parentScale = parent != nullptr ? WorldScale(*parent) : Vector3::One();
        // The offset is stretched by the parent's scale, not by the object's own: under a parent
        // at x 10 with scale 2, a local x of 5 lands at 20.
        position = position + t->localPosition * parentScale;
    }
    return position;
}

}  // namespace bluegray
