#include "platform/widgetkit/widget_transform.hpp"

#include "platform/scene/scene_object.hpp"

namespace bluegray {

WidgetTransform& WidgetTransform::Of(SceneObject& object) {
    if (auto* own = object.GetComponent<WidgetTransform>()) return *own;
    return *object.AddComponent<WidgetTransform>();
}

WidgetVector3 WidgetTransform::WorldScale(const SceneObject& object) {
    WidgetVector3 scale = WidgetVector3::One();
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* t = at->GetComponent<WidgetTransform>()) scale = scale * t->localScale;
    }
    return scale;
}

WidgetVector3 WidgetTransform::WorldPosition(const SceneObject& object) {
    WidgetVector3 position{};
    const SceneObject* parent = object.Parent();
    if (parent != nullptr) position = WorldPosition(*parent);
    if (const auto* t = object.GetComponent<WidgetTransform>()) {
        const WidgetVector3 parentScale = parent != nullptr ? WorldScale(*parent) : WidgetVector3::One();
        position = position + t->localPosition * parentScale;
    }
    return position;
}

}  // namespace bluegray
