#include "ui/core/canvas_block_collider.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"

namespace bluegray {

void Canvas_BlockCollider::Awake() {
    collider_ = Object().AddComponent<WidgetCollider>();
}

void Canvas_BlockCollider::OnEnable() {
    StartRoutine(SetCollider());
}

Routine Canvas_BlockCollider::SetCollider() {
    Weak<WidgetCollider> collider(collider_);
    co_await WaitSeconds{1};
    WidgetCollider* box = collider.Get();
    if (box == nullptr) co_return;
    const WidgetBounds& r = rectTransformPanel;
    box->size = {r.Width(), r.Height(), 1};
    box->center = {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2, 0};
}

}  // namespace bluegray
