// A camera: where a view is seen from (its object's position), how wide it sees (field of view, or
// half the view's height for an orthographic camera), its clip range, drawing depth and masks, and
// the mapping between screen pixels, viewport fractions and world points that input, zoom and hit
// tests use. The display (platform/display) draws what each camera sees. Main thread only.
//
// Points of attention:
// - A camera looks along +z with +y up; its position is its object's position in the widget kit's
//   world (WidgetTransform), so moving the object moves the view.
// - Screen points are pixels with the origin at the lower-left corner of the screen; a screen
//   point's z is the distance in front of the camera.
// - The width of the view follows the screen's proportions (aspect = width / height of the camera's
//   pixel rectangle).
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Drawing order among cameras: higher depth draws later (on top).
    float depth = 0;
    int cullingMask = -1;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    // The part of the screen the camera draws into, in viewport fractions.
    Rect rect{0, 0, 1, 1};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    Rect pixelRect() const;
    float aspect() const;

    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The ray from the near plane through the screen point.
    Ray ScreenPointToRay(Vector2 screen) const;

    // Listed while enabled, so that finding the cameras needs no walk of the scenes (a kind derived
    // from Camera that overrides them calls these).
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* main();
    // Every enabled camera on an active object, by depth (equal depths in creation order).
    static std::vector<Camera*> allCameras();

  private:
    // Half the view's extent at `distance` in front of the camera.
    Vector2 HalfExtent(float distance) const;
};

}  // namespace bluegray
