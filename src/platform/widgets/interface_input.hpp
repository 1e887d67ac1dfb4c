// The interface's one input module: every touch and the back key reach both interface layers, in
// this order: the canvas layer (its event system) first, then the widget kit's cameras. Nothing here
// decides which layer a touch is meant for: each layer keeps touches away from the one beneath it
// with its own blockers (full-screen colliders in the widget layer, a blocking canvas and the
// widget-aware hit tester in the canvas layer), so a missing blocker shows as a touch that both
// layers answer, exactly as on a device. Main thread only.
//
// Points of attention:
// - Of the widget cameras, the one of the highest depth that has a collider under the point takes
//   the touch (its press and its release); the others do not see it. Equal depths keep the order
//   the cameras were enabled in.
// - The back key is Escape: the widget layer reads it during the frame (KeyInput), and the module's
//   component sends the event system's cancel to the selected object in the frame the key goes down.
// - Points are screen pixels, the lower-left corner at the origin; the widget kit's root space uses
//   the same pixels.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;
class WidgetCameraInput;

class InterfaceInput final : public Component {
  public:
    // A finger going down, moving and coming up at a screen point; a tap is a press and a release
    // at one point.
    static void Press(Vector2 screenPoint);
    static void Move(Vector2 screenPoint);
    static void Release(Vector2 screenPoint);
    static void Tap(Vector2 screenPoint);
    // One press of the back key, answered in the next frame.
    static void Back();

    // The widget camera that would take a touch at the point, and the object it would hit.
    struct WidgetHit {
        WidgetCameraInput* camera = nullptr;
        SceneObject* object = nullptr;
    };
    static WidgetHit WidgetAt(Vector2 screenPoint);

  protected:
    void Update() override;
};

}  // namespace bluegray
