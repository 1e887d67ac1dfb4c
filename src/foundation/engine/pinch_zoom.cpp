/*
 * Applies pinches and the mouse wheel to cameras and scroll views. The two pinch components each
 * hold a target and an applied value: a gesture moves only the target, and Update brings the
 * applied value closer and writes it out. Their Start records the base state that the zoom or
 * scale is computed from, so it has to run before the first Update. The zoom control has no such
 * target: it changes the camera's size directly in the frame of the input.
 */
#include "foundation/engine/pinch_zoom.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/input.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_drag_camera.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"

namespace bluegray {
namespace {

// A frame time of 0.02 at speed 4 gives 0.08, so a gap of 0.5 shrinks by 0.04 in that frame. The
// upper clamp makes a long frame land on the target instead of overshooting it.
float FollowFraction(float speed) {
    return std::clamp(static_cast<float>(Engine::Current().DeltaTime()) * speed, 0.0f, 1.0f);
}

// The size of the widget panel on `object`: its scroll view's view, else its widget.
Vector2 PanelSize(const SceneObject& object) {
    if (const auto* view = object.GetComponent<WidgetScrollView>())
        return {view->viewWidth, view->viewHeight};
    if (const auto* widget = object.GetComponent<Widget>()) {
        return {static_cast<float>(widget->Width()), static_cast<float>(widget->Height())};
    }
    // Neither component present: a zero size.
    return {};
}

}  // namespace

// ---- UIPinchToZoom ----

float UIPinchToZoom::Clamp(float value) const {
    // std::clamp requires its upper bound not to be below the lower one, so a maximum set below
    // the minimum counts as the minimum.
    return std::clamp(value, minZoomAmount, std::max(minZoomAmount, maxZoomAmount));
}

void UIPinchToZoom::Start() {
    auto* recognizer = GetComponent<PinchRecognizer>();
    if (recognizer == nullptr) {
        SetEnabled(false);
        return;
    }
    pinch_ = recognizer->OnPinch.Subscribe([this](const PinchGesture& gesture) { OnPinch(gesture); });
    // Apply works from these recorded values, so they are taken before the first Update changes
    // the camera.
    SetDefaults();
}

// A call while zoomed makes the zoomed state the new base. Without a camera the earlier values
// stay.
void UIPinchToZoom::SetDefaults() {
    const Camera* cam = camera();
    if (cam == nullptr) return;
    defaultPos = cam->position();
    defaultFov = cam->fieldOfView;
    defaultOrthoSize = cam->orthographicSize;
}

void UIPinchToZoom::OnPinch(const PinchGesture& gesture) {
    // With a speed of 5 and bounds 0 to 0.5, spreading by 0.06 cm moves the target from 0 to 0.3;
    // the same again would give 0.6 and is held at 0.5.
    idealZoomAmount = Clamp(idealZoomAmount + zoomSpeed * gesture.deltaCentimeters);
}

void UIPinchToZoom::Update() {
    SetZoomAmount(zoomAmount + (idealZoomAmount - zoomAmount) * FollowFraction(SmoothSpeed));
}

// Leaves the target alone, so the next Update starts pulling the value back to it; a lasting jump
// needs SetIdealZoomAmount too.
void UIPinchToZoom::SetZoomAmount(float value) {
    zoomAmount = Clamp(value);
    Apply(zoomAmount);
}

void UIPinchToZoom::SetIdealZoomAmount(float value) {
    idealZoomAmount = Clamp(value);
}

float UIPinchToZoom::ZoomPercent() const {
    const float range = maxZoomAmount - minZoomAmount;
    // Equal bounds leave no range to divide by and give 0. With bounds 0 and 0.5, an amount of 0.2
    // gives 0.4.
    return range != 0 ? (zoomAmount - minZoomAmount) / range : 0.0f;
}

float UIPinchToZoom::CameraFov() const {
    const Camera* cam = camera();
    return cam != nullptr ? cam->fieldOfView : 0.0f;
}

// Each branch starts from the recorded default, not from the camera's present value, so calling
// this every frame does not add up: 60 with an amount of 0.5 stays at 59.5.
void UIPinchToZoom::Apply(float z) {
    Camera* cam = camera();
    if (cam == nullptr) return;
    z = Clamp(z);
    if (zoomMethod == ZoomMethod::Position) {
        cam->SetPosition(defaultPos + Camera::forward() * z);
    } else if (!cam->orthographic) {
        // The floor keeps the angle above zero when the amount exceeds the default.
        cam->fieldOfView = std::max(defaultFov - z, 0.1f);
    } else {
        cam->orthographicSize = std::max(defaultOrthoSize - z, 0.1f);
        const SceneObject* panel = scrollView.Get();
        const Vector2 size = panel != nullptr ? PanelSize(*panel) : Vector2{};
        const float s = cam->orthographicSize;
        const Vector3 target{size.x * s, size.y * s, 0};
        // The zoom is applied every frame; a tween restarted every frame would never arrive.
        if (!tweenTarget_ || !(*tweenTarget_ == target)) {
            tweenTarget_ = target;
            TweenPosition(cam->Object(), target, 1.0f);
        }
    }
}

// ---- UIPinchToScale ----

float UIPinchToScale::Clamp(float value) const {
    return std::clamp(value, minScaleAmount, std::max(minScaleAmount, maxScaleAmount));
}

// Unlike UIPinchToZoom, this component stays enabled without a recognizer and still follows
// targets set through SetIdealScaleAmount.
void UIPinchToScale::Start() {
    if (auto* recognizer = GetComponent<PinchRecognizer>()) {
        pinch_ = recognizer->OnPinch.Subscribe([this](const PinchGesture& gesture) { OnPinch(gesture); });
    }
    const auto* transform = GetComponent<WidgetTransform>();
    baseScale = transform != nullptr ? transform->localScale : Vector3::One();
    idealScaleAmount = Clamp(scaleAmount);
}

void UIPinchToScale::OnPinch(const PinchGesture& gesture) {
    idealScaleAmount = Clamp(idealScaleAmount + sensitivity * gesture.deltaCentimeters);
}

void UIPinchToScale::Update() {
    // A speed of zero or less turns smoothing off: the target applies in full in the same frame.
    if (smoothingSpeed > 0) {
        SetScaleAmount(scaleAmount + (idealScaleAmount - scaleAmount) * FollowFraction(smoothingSpeed));
    } else {
        SetScaleAmount(idealScaleAmount);
    }
}

void UIPinchToScale::SetIdealScaleAmount(float value) {
    idealScaleAmount = Clamp(value);
}

void UIPinchToScale::SetScaleAmount(float value) {
    const float v = Clamp(value);
    // An unchanged scale writes nothing, so the view keeps the size it was given until the scale
    // first moves.
    if (v == scaleAmount) return;
    scaleAmount = v;
    if (WidgetScrollView* view = scrollView.Get()) {
        // A base scale of 300 with weight 1 and a scale of 1.5 gives a width of 450.
        view->viewWidth = v * baseScale.x * scaleWeights.x;
        view->viewHeight = v * baseScale.y * scaleWeights.y;
    }
}

// ---- UIZoomControl ----

void UIZoomControl::DoZoom(float direction) {
    Camera* cam = zoomCamera.Get();
    if (cam == nullptr) return;
    // The step is relative to the present size: from 1, a direction of 0.125 gives 1.125 and shows
    // more of the world, and -0.125 gives 0.875.
    cam->orthographicSize = std::clamp(cam->orthographicSize * (1 + direction), min, std::max(min, max));
    if (auto* drag = cam->GetComponent<WidgetDragCamera>()) {
        drag->scale = {cam->orthographicSize, cam->orthographicSize};
    }
}

void UIZoomControl::Reset() {
    if (Camera* cam = zoomCamera.Get()) cam->orthographicSize = 1;
}

// Measures the world point under the pointer before and after the zoom and moves the camera by the
// difference. With the camera at 0 and size 1, a point at x = 2 reads 2.25 once the size is 1.125;
// moving the camera by -0.25 brings 2 back under the pointer.
void UIZoomControl::ZoomAroundPointer(float direction) {
    Camera* cam = zoomCamera.Get();
    if (cam == nullptr) return;
    const Vector2 pointer = Input::mousePosition();
    const Vector3 before = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    DoZoom(direction);
    const Vector3 after = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    cam->SetPosition(cam->position() + (before - after));
}

void UIZoomControl::Update() {
    Camera* cam = zoomCamera.Get();
    const int touches = Input::touchCount();
    if (cam != nullptr) {
        // Panning pauses while two or more fingers are down, so a pinch does not drag the camera
        // as well.
        if (auto* drag = cam->GetComponent<WidgetDragCamera>()) drag->SetEnabled(touches < 2);
    }
    if (fingerOneId != -1 && fingerTwoId != -1) {
        if (touches == 2) {
            const Touch t0 = Input::GetTouch(0);
            const Touch t1 = Input::GetTouch(1);
            // Subtracting this frame's movement gives the finger's previous position. If the
            // distance grew from 200 to 220, the direction is (1 - 1.1) * 2 = -0.2, and a size of
            // 1 becomes 0.8.
            const Vector2 q0 = t0.position - t0.deltaPosition;
            const Vector2 q1 = t1.position - t1.deltaPosition;
            const float now = std::hypot(t0.position.x - t1.position.x, t0.position.y - t1.position.y);
            const float before = std::hypot(q0.x - q1.x, q0.y - q1.y);
            // Two fingers on one spot have no distance to compare with: no zoom that frame.
            if (before > 0) ZoomAroundPointer((1 - now / before) * touchZoomFactor);
        } else {
            fingerOneId = -1;
            fingerTwoId = -1;
        }
    } else if (touches == 2) {
        const Touch t0 = Input::GetTouch(0);
        const Touch t1 = Input::GetTouch(1);
        auto fresh = [](const Touch& t) {
            return t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved;
        };
        if (fresh(t0) && fresh(t1)) {
            fingerOneId = t0.fingerId;
            fingerTwoId = t1.fingerId;
        }
    }
    // The wheel is read whether or not a pinch is running.
    if (const float axis = Input::MouseScrollWheel(); axis != 0) ZoomAroundPointer(axis * zoomFactor);
}

// ---- CameraZoomPinch ----

void CameraZoomPinch::Update() {
    // Exactly two fingers count; a third one makes this false. The flag is static, so all
    // instances share it.
    inZoom = Input::touchCount() == 2;
}

}  // namespace bluegray
