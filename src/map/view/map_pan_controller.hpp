// The kingdom map's pan controller: a drag anywhere on the map moves the tile container with the
// finger (by the drag times the camera's size, so that a zoomed-out map follows the finger); the
// zoom control's moves of the camera are handed to the container each frame, so that the camera
// stays put and the view centre is always the container's negated position. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Camera;
class RectTransform;

class MapPanController : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
  public:
    Weak<RectTransform> container;
    // The map's clipping viewport: it always covers what the camera sees (the screen's view units
    // times the camera's size), so that a zoomed-out map fills the screen.
    Weak<RectTransform> viewport;
    Vector2 screenViewUnits{};
    Weak<Camera> camera;
    // The camera's resting place in the world (where it stands on the first frame); the zoom
    // control's moves are taken back to it.
    Vector3 cameraHome{};
    bool cameraHomeSet = false;
    // The world units of one view unit (the view's canvas scale).
    float worldPerViewUnit = 1;
    bool enabledByMap = true;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    bool IsDragging() const { return dragging_; }

  protected:
    void LateUpdate() override;

  private:
    bool dragging_ = false;
};

}  // namespace bluegray
