// The widget kit's touch input: a camera component that hit-tests the box colliders of the objects
// it sees and turns a press and release on the same object into a click. It remembers the object
// pressed last and the object selected by the last click, across all cameras, as the kit does.
// Main thread only.
//
// Points of attention:
// - A collider counts only on an object active in the hierarchy, with the collider enabled, and on
//   a layer in both the camera's culling mask and its event-receiver mask.
// - Of several colliders under a point, the one drawn on top wins: higher panel depth first, then
//   higher widget depth, then the later object in the tree (drawn later). A full-screen collider on
//   top is therefore how an input blocker stops the touches of everything below it.
// - Hit testing is in the kit's root space: the point is given in those pixels.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

#include <vector>

namespace bluegray {

class SceneObject;

// A box in the object's own space, centred on `center`.
class WidgetCollider final : public Component {
  public:
    Vector3 center{};
    Vector3 size{};

    Rect WorldBounds() const;
    // Makes the collider cover the object's widget, when it has one.
    void ResizeToWidget();

    // Listed while enabled, so that a hit test looks at the colliders alone.
    void OnEnable() override;
    void OnDisable() override;
};

class WidgetCameraInput final : public Component {
  public:
    static constexpr int kAllLayers = -1;

    int cullingMask = kAllLayers;
    int eventReceiverMask = kAllLayers;
    // How far the camera's touches reach; not positive means the camera's whole range.
    float rangeDistance = -1;
    // Cameras draw in depth order: a touch is offered to the camera of the highest depth first.
    int depth = 0;

    struct Hit {
        SceneObject* object = nullptr;
        WidgetCollider* collider = nullptr;
    };
    // Every collider this camera sees under the point, topmost first.
    std::vector<Hit> RaycastAll(float x, float y) const;
    // The topmost object under the point, or none.
    SceneObject* Raycast(float x, float y) const;

    // A touch going down and coming up; the release clicks the pressed object when the point still
    // lies on it. Tap is both at once.
    void Press(float x, float y);
    void Release(float x, float y);
    void Tap(float x, float y);

    static SceneObject* PressedObject() { return pressed_.Get(); }
    // Where the last touch went down, in the kit's root space.
    static Vector2 LastHitPosition() { return lastHit_; }
    static SceneObject* SelectedObject() { return selected_.Get(); }
    static void SetSelectedObject(SceneObject* object) { selected_ = object; }

  private:
    bool Sees(const SceneObject& object) const;

    static inline Weak<SceneObject> pressed_;
    static inline Vector2 lastHit_{};
    static inline Weak<SceneObject> selected_;
};

}  // namespace bluegray
