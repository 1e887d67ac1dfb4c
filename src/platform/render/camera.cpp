/*
 * Converts points between screen pixels, viewport fractions and world space for a camera, and
 * gives the enabled cameras in drawing order. Screen and world conversions both pass through
 * viewport space, so the pixel rectangle matters on one side and HalfExtent on the other. The
 * screen size is read anew on each call, so nothing here has to be refreshed after a resize.
 * Enabling and disabling maintain a shared live list, which allCameras() sorts and main() then
 * searches.
 */
#include "platform/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/live_list.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// A zero vector has no direction, so it becomes +z and the result keeps unit length.
// ScreenPointToRay meets this case when a perspective camera's near plane is 0.
Vector3 Normalized(Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0 ? v * (1.0f / length) : Vector3{0, 0, 1};
}

}  // namespace

Vector3 Camera::position() const {
    return WidgetTransform::WorldPosition(Object());
}

void Camera::SetPosition(Vector3 world) {
    WidgetTransform& transform = WidgetTransform::Of(Object());
    const SceneObject* parent = Object().Parent();
    if (parent == nullptr) {
        transform.localPosition = world;
        return;
    }
    // Undoes the parent's offset first, then its scale: world x 110 under a parent at x 100 with
    // scale 2 gives local x 5. An axis scaled to 0 cannot be inverted, so its local value becomes
    // 0 instead of infinity or NaN.
    const Vector3 origin = WidgetTransform::WorldPosition(*parent);
    const Vector3 scale = WidgetTransform::WorldScale(*parent);
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    const Vector3 local = world - origin;
    transform.localPosition = {divide(local.x, scale.x), divide(local.y, scale.y), divide(local.z, scale.z)};
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vector2 Camera::HalfExtent(float distance) const {
    // The orthographic extent ignores distance, while the perspective one grows with it: at 60
    // degrees and distance 10 the half height is 10 * tan(30 degrees), about 5.77.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegreesToRadians / 2);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {divide(screen.x - pixels.x, pixels.width), divide(screen.y - pixels.y, pixels.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtent(viewport.z);
    const Vector3 at = position();
    // Fractions 0..1 become -1..1 around the view's centre. With a half width of 10 and the camera
    // at x 0, viewport x 0.75 gives 0.5 * 10 = 5.
    return {at.x + (viewport.x * 2 - 1) * half.x, at.y + (viewport.y * 2 - 1) * half.y, at.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 at = position();
    // The distance must come first because HalfExtent depends on it. At distance 0 a perspective
    // view has no extent, and the guarded division puts the point at viewport 0.5, 0.5.
    const float distance = world.z - at.z;
    const Vector2 half = HalfExtent(distance);
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {(divide(world.x - at.x, half.x) + 1) / 2, (divide(world.y - at.y, half.y) + 1) / 2, distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays run parallel; perspective rays fan out from the camera's position.
    if (orthographic) return {onNear, forward()};
    return {onNear, Normalized(onNear - position())};
}

void Camera::OnEnable() {
    LiveList<Camera>::Of().Add(*this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Of().Remove(*this);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return cameras;
    // By depth, and in the order of the walk of the scenes at equal depths.
    std::vector<std::pair<std::vector<std::size_t>, Camera*>> placed;
    LiveList<Camera>::Of().ForEach([&](Camera& camera) {
        std::vector<std::size_t> place = engine->Scenes().WalkPlace(camera);
        // A camera with an empty place is left out, although it is in the live list.
        if (!place.empty()) placed.emplace_back(std::move(place), &camera);
    });
    // std::sort keeps no order among equals, so the places settle ties, compared element by
    // element: {0, 2} comes before {1, 0}.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (a.second->depth != b.second->depth) return a.second->depth < b.second->depth;
        return a.first < b.first;
    });
    for (const auto& [place, camera] : placed) cameras.push_back(camera);
    return cameras;
}

Camera* Camera::main() {
    // Among several tagged cameras the one with the lowest depth wins. Each call builds and sorts
    // the list again.
    for (Camera* camera : allCameras()) {
        if (camera->Object().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace bluegray
