/*
 * Moves the tile container for both drags and camera moves, so the camera keeps its resting x and
 * y. Drags apply at once, camera moves in LateUpdate.
 */
#include "map/view/map_pan_controller.hpp"

#include "core/game/metric_components.hpp"

#include "platform/render/camera.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void MapPanController::OnBeginDrag(PointerEventData& /*e*/) {
    dragging_ = enabledByMap;
    if (MetricsDrag* metrics = GetComponent<MetricsDrag>()) metrics->OnDragBegan();
}

void MapPanController::OnDrag(PointerEventData& e) {
    RectTransform* moved = container.Get();
    if (!dragging_ || moved == nullptr) return;
    const Camera* view = camera.Get();
    const float size = view != nullptr ? view->orthographicSize : 1;
    // At a camera size of 2, a drag of 10 moves the map by 20 view units.
    moved->anchoredPosition = moved->anchoredPosition + e.delta * size;
}

void MapPanController::OnEndDrag(PointerEventData& /*e*/) {
    dragging_ = false;
}

void MapPanController::LateUpdate() {
    Camera* view = camera.Get();
    RectTransform* moved = container.Get();
    if (view == nullptr || moved == nullptr || worldPerViewUnit <= 0) return;
    if (RectTransform* clip = viewport.Get()) clip->sizeDelta = screenViewUnits * view->orthographicSize;
    const Vector3 at = view->position();
    // The first frame only records the resting place; there is no move to hand over yet.
    if (!cameraHomeSet) {
        cameraHome = at;
        cameraHomeSet = true;
        return;
    }
    const float dx = at.x - cameraHome.x;
    const float dy = at.y - cameraHome.y;
    if (dx == 0 && dy == 0) return;
    // The map goes the opposite way to the camera: at 0.002 world units per view unit, a camera
    // move of 0.01 to the right shifts the container 5 to the left.
    moved->anchoredPosition = moved->anchoredPosition - Vector2{dx, dy} * (1 / worldPerViewUnit);
    view->SetPosition({cameraHome.x, cameraHome.y, at.z});
}

}  // namespace bluegray
