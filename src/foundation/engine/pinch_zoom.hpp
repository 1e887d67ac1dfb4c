// Touch and zoom input: components that turn two-finger pinches (and the mouse wheel) into zoom.
// `UIPinchToZoom` moves a camera or changes its field of view or size, `UIPinchToScale` resizes a
// scroll view's clipping area, `UIZoomControl` zooms an orthographic camera of the widget kit around
// the pointer, and `CameraZoomPinch` publishes whether two fingers are down. Main thread only.
//
// Points of attention:
// - Pinches come from a PinchRecognizer on the same object (UIPinchToZoom, UIPinchToScale): its
//   change of the finger distance in centimetres; spreading the fingers is positive. Without a
//   recognizer UIPinchToZoom disables itself before its first frame and never zooms.
// - Targets are clamped to their bounds and the applied values follow them smoothly each frame,
//   by frame time x speed (clamped to 0..1) of the remaining distance, in game time.
// - UIZoomControl reads touches and the wheel itself: a pinch starts only in a frame in which both of
//   two fingers went down or moved, counts from the next frame, and ends with any other finger
//   count; the world point under the pointer stays put while zooming. Its ids start at 0 (so the
//   first frame with fewer than two fingers clears them to -1).
#pragma once

#include "platform/input/pinch_recognizer.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

#include <optional>
#include <vector>

namespace bluegray {

class WidgetPanel;
class WidgetScrollView;

class UIPinchToZoom : public Component {
  public:
    enum class ZoomMethod { Position = 0, FOV = 1 };

    ZoomMethod zoomMethod = ZoomMethod::FOV;
    float zoomSpeed = 5;
    float minZoomAmount = 0;
    float maxZoomAmount = 0.5f;
    float SmoothSpeed = 4;
    // The widget panel whose size drives the orthographic camera's tween (its scroll view's view
    // size, else its widget's size).
    Weak<SceneObject> scrollView;

    void OnPinch(const PinchGesture& gesture);

    float ZoomAmount() const { return zoomAmount; }
    void SetZoomAmount(float value);
    float IdealZoomAmount() const { return idealZoomAmount; }
    void SetIdealZoomAmount(float value);
    float ZoomPercent() const;
    Vector3 DefaultPos() const { return defaultPos; }
    float DefaultFov() const { return defaultFov; }
    float DefaultOrthoSize() const { return defaultOrthoSize; }
    float CameraFov() const;
    // Records the camera's position, field of view and orthographic size.
    void SetDefaults();

  protected:
    void Start() override;
    void Update() override;

  private:
    float Clamp(float value) const;
    void Apply(float z);
    Camera* camera() const { return GetComponent<Camera>(); }

    Vector3 defaultPos{};
    float defaultFov = 60;
    float defaultOrthoSize = 5;
    float idealZoomAmount = 0;
    float zoomAmount = 0;
    std::optional<Vector3> tweenTarget_;
    Subscription pinch_;
};

class UIPinchToScale : public Component {
  public:
    Vector3 scaleWeights{1, 1, 1};
    float minScaleAmount = 1;
    float maxScaleAmount = 2;
    float sensitivity = 1;
    float smoothingSpeed = 12;
    Weak<WidgetScrollView> scrollView;

    void OnPinch(const PinchGesture& gesture);
    float ScaleAmount() const { return scaleAmount; }
    void SetScaleAmount(float value);
    float IdealScaleAmount() const { return idealScaleAmount; }
    void SetIdealScaleAmount(float value);
    Vector3 BaseScale() const { return baseScale; }

  protected:
    void Start() override;
    void Update() override;

  private:
    float Clamp(float value) const;

    float idealScaleAmount = 1;
    float scaleAmount = 1;
    Vector3 baseScale{1, 1, 1};
    Subscription pinch_;
};

class UIZoomControl : public Component {
  public:
    // The last one created.
    static UIZoomControl* Instance() { return instance_.Get(); }

    int fingerOneId = 0;
    int fingerTwoId = 0;
    // An orthographic camera; its object's WidgetDragCamera pans it.
    Weak<Camera> zoomCamera;
    std::vector<Weak<WidgetPanel>> panels;
    float min = 0.5f;
    float max = 2;
    float zoomFactor = 0.125f;
    float touchZoomFactor = 2;

    void DoZoom(float direction);
    // The camera's orthographic size back to 1.
    void Reset();

  protected:
    void Awake() override { instance_ = this; }
    void Update() override;

  private:
    // Zooms by `direction` while the world point under the pointer stays where it is.
    void ZoomAroundPointer(float direction);
    static inline Weak<UIZoomControl> instance_;
};

class CameraZoomPinch : public Component {
  public:
    static inline bool inZoom = false;

  protected:
    void OnEnable() override { inZoom = false; }
    void Update() override;
};

}  // namespace bluegray
