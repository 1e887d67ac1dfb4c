/*
 * Awake adds the collider and keeps the rectangle; each enable then starts a routine that copies
 * the rectangle's size and centre into the collider.
 */
#include "ui/core/canvas_block_collider.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void Canvas_BlockCollider::Awake() {
    collider_ = Object().AddComponent<WidgetCollider>();
    rect_ = GetComponent<RectTransform>();
}

void Canvas_BlockCollider::OnEnable() {
    StartRoutine(SetCollider());
}

Routine Canvas_BlockCollider::SetCollider() {
    // The object may be destroyed during the wait, so the routine resumes on weak handles and ends
    // if either is gone.
    Weak<WidgetCollider> collider(collider_);
    Weak<RectTransform> rect(rect_);
    co_await WaitSeconds{1};
    WidgetCollider* box = collider.Get();
    const RectTransform* transform = rect.Get();
    if (box == nullptr || transform == nullptr) co_return;
    const Rect r = transform->rect();
    box->size = {r.width, r.height, 1};
    box->center = {r.center().x, r.center().y, 0};
}

}  // namespace bluegray
