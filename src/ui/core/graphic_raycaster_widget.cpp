/*
 * Filters the base raycaster's hits so that a canvas does not react to touches covered by scene
 * objects or widget panels. Raycast first rejects points outside the view, then collects the base
 * hits, and only then asks for the blockers. Scene colliders block by distance along the event
 * camera's ray, whereas widget panels block by sorting order, so the two tests are separate.
 * m_BlockingObjects selects which of them apply. Nothing is cached between calls.
 */
#include "ui/core/graphic_raycaster_widget.hpp"

#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/ui_manager.hpp"

#include <algorithm>
#include <limits>

namespace bluegray {
namespace {

// The largest float stands for "nothing in front", so any ordinary distance passes the strict
// comparison in Raycast.
constexpr float kNoBlocker = std::numeric_limits<float>::max();

bool Blocks3D(GraphicRaycasterWidget::BlockingObjects mode) {
    return mode == GraphicRaycasterWidget::BlockingObjects::ThreeD ||
           mode == GraphicRaycasterWidget::BlockingObjects::All;
}
bool Blocks2D(GraphicRaycasterWidget::BlockingObjects mode) {
    return mode == GraphicRaycasterWidget::BlockingObjects::TwoD ||
           mode == GraphicRaycasterWidget::BlockingObjects::All;
}

}  // namespace

WidgetCameraInput* GraphicRaycasterWidget::widgetCamera() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->WidgetCamera.Get() : nullptr;
}

Canvas* GraphicRaycasterWidget::canvas() const {
    return GetComponent<Canvas>();
}

// Null means the canvas is handled as an overlay, with no ray into the scene. Only a canvas in
// neither screen-space mode falls back to the main camera.
Camera* GraphicRaycasterWidget::eventCamera() const {
    const Canvas* own = canvas();
    if (own == nullptr || own->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = own->worldCamera.Get()) return camera;
    // A camera canvas without its camera is drawn as an overlay.
    if (own->renderMode == Canvas::RenderMode::ScreenSpaceCamera) return nullptr;
    return Camera::main();
}

std::vector<const WidgetPanel*> GraphicRaycasterWidget::BlockingWidgetPanels(const WidgetCameraInput& camera,
                                                                             Vector2 screenPoint) {
    std::vector<const WidgetPanel*> panels;
    for (const WidgetCameraInput::Hit& hit : camera.RaycastAll(screenPoint.x, screenPoint.y)) {
        const WidgetPanel* panel = WidgetPanel::Find(*hit.object);
        // Nearly transparent panels do not block. A panel hit through several of its objects is
        // listed more than once, which is harmless because the caller only asks whether any panel
        // is higher.
        if (panel != nullptr && panel->alpha > 0.001f) panels.push_back(panel);
    }
    return panels;
}

float GraphicRaycasterWidget::BlockingDistance(Vector2 screenPoint) const {
    const Canvas* own = canvas();
    if (own == nullptr || own->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return kNoBlocker;
    if (m_BlockingObjects == BlockingObjects::None || m_BlockingObjects == BlockingObjects::Widget)
        return kNoBlocker;
    // Without an event camera there is no ray into the scene, so nothing can lie in front.
    const Camera* camera = eventCamera();
    if (camera == nullptr) return kNoBlocker;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // The ray is as long as the camera's clip range, so colliders beyond that length do not block.
    const float distance = camera->farClipPlane - camera->nearClipPlane;
    float blocking = kNoBlocker;
    if (Blocks3D(m_BlockingObjects)) {
        if (const auto hit = Physics::Raycast(ray, distance, m_BlockingMask)) blocking = hit->distance;
    }
    if (Blocks2D(m_BlockingObjects)) {
        if (const auto hit = Physics2D::GetRayIntersection(ray, distance, m_BlockingMask)) {
            // The 2D hit reports a fraction of the ray, so it is scaled to a distance: 0.25 of a
            // 1000-unit ray is 250.
            blocking = distance * hit->fraction;
        }
    }
    return blocking;
}

void GraphicRaycasterWidget::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) const {
    const Canvas* own = canvas();
    if (own == nullptr) return;
    const Camera* camera = eventCamera();
    // Outside the view the pointer touches nothing of this canvas.
    Vector2 viewport{};
    if (camera == nullptr) {
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        // A screen side of zero yields 0 instead of a division by zero, and that still counts as
        // inside the view.
        viewport = {w > 0 ? screenPoint.x / w : 0.0f, h > 0 ? screenPoint.y / h : 0.0f};
    } else {
        viewport = camera->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0}).xy();
    }
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;

    // A separate list keeps results already in hits from other sources out of the filtering. An
    // empty list ends the call before any physics or widget raycast is made.
    std::vector<RaycastResult> own_hits;
    GraphicRaycaster::Raycast(screenPoint, own_hits);
    if (own_hits.empty()) return;

    const float blocking = BlockingDistance(screenPoint);
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(screenPoint) : Ray{};
    const bool widgetMode =
        m_BlockingObjects == BlockingObjects::Widget || m_BlockingObjects == BlockingObjects::All;
    // This test needs no event camera, so widget panels can block an overlay canvas too.
    const WidgetCameraInput* widgets = widgetMode ? widgetCamera() : nullptr;
    const std::vector<const WidgetPanel*> panels =
        widgets != nullptr ? BlockingWidgetPanels(*widgets, screenPoint) : std::vector<const WidgetPanel*>{};

    for (const RaycastResult& hit : own_hits) {
        const SceneObject* object = hit.object.Get();
        if (object == nullptr) continue;
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (m_IgnoreReversedGraphics && rect != nullptr) {
            const Vector3 facing = rect->rotation().Rotate({0, 0, 1});
            // A graphic turned 180 degrees about y has facing z of -1 and is dropped; one seen
            // exactly edge-on gives 0 and is dropped as well.
            if (Camera::forward().z * facing.z <= 0) continue;  // both look along z: the dot product
        }
        float distance = 0;
        // Overlay hits skip this and keep distance 0. The inner std::max keeps the upper clamp
        // bound from falling below the lower one, which std::clamp requires.
        if (camera != nullptr && own->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) {
            // A camera canvas is drawn within the camera's clip range, so a plane distance of 0
            // puts it on the near plane (where it is still seen and touched).
            const float planeZ =
                own->renderMode == Canvas::RenderMode::ScreenSpaceCamera
                    ? camera->position().z + std::clamp(own->planeDistance, camera->nearClipPlane,
                                                        std::max(camera->nearClipPlane, camera->farClipPlane))
                    : (rect != nullptr ? rect->position().z : 0.0f);
            // Solves for where the ray meets the plane at planeZ. With the camera at z -10, plane
            // distance 100, ray origin z -9.7 and direction z 1, it is 90 + 9.7 = 99.7. A ray
            // parallel to the plane counts as 0, and a plane behind the origin is skipped.
            distance = ray.direction.z != 0 ? (planeZ - ray.origin.z) / ray.direction.z : 0.0f;
            if (distance < 0) continue;
        }
        // A hit exactly as far as the blocker is dropped too. The negated form also rejects a
        // distance that is not a number.
        if (!(distance < blocking)) continue;
        if (std::any_of(panels.begin(), panels.end(), [&hit](const WidgetPanel* panel) {
                // Only a strictly higher panel blocks: against a hit of order 5, a panel of order
                // 6 wins and one of order 5 does not.
                return panel->sortingOrder > hit.sortingOrder;
            })) {
            continue;
        }
        hits.push_back(hit);
    }
}

}  // namespace bluegray
