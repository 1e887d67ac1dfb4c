/*
 * Moves the camera on the rig's own object towards its targets' weighted centre and runs the cover
 * transition. Each LateUpdate first places the camera at FramedPoint(), then advances the
 * transition, so handlers of the ended events raised there see the camera already moved. Camera
 * depth is carried through unchanged on each move. The transition lives in two fields: how much is
 * covered, and the direction in which that is changing.
 */
#include "platform/render/camera_rig.hpp"

#include <algorithm>

#include "platform/loop/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {

Camera* CameraRig::GetCamera() const {
    return Object().GetComponent<Camera>();
}

void CameraRig::AddCameraTarget(SceneObject& target, float horizontalInfluence, float verticalInfluence,
                                Vector2 offset) {
    // The target is held weakly, so the rig does not keep it alive. Clamping keeps influences from
    // going negative, which would let weights cancel out in FramedPoint(). An object added twice
    // counts twice.
    targets_.push_back({Weak<SceneObject>(&target), std::clamp(horizontalInfluence, 0.0f, 1.0f),
                        std::clamp(verticalInfluence, 0.0f, 1.0f), offset});
}

void CameraRig::MoveCameraInstantlyToPosition(Vector2 position) {
    Camera* camera = GetCamera();
    if (camera == nullptr) return;
    const Vector3 now = camera->position();
    camera->SetPosition({position.x, position.y, now.z});
}

Vector2 CameraRig::FramedPoint() const {
    Camera* camera = GetCamera();
    if (camera == nullptr) return {};
    const Vector3 now = camera->position();
    float sumX = 0, weightX = 0, sumY = 0, weightY = 0;
    for (const CameraTarget& entry : targets_) {
        const SceneObject* target = entry.target.Get();
        if (target == nullptr) continue;
        const Vector3 at = WidgetTransform::WorldPosition(*target);
        // Each axis is averaged separately: targets at x 0 with influence 1 and x 10 with
        // influence 0.25 give 2.5 / 1.25 = 2. A follow offset of 0.5 with a half width of 8 then
        // moves this to 6.
        sumX += (at.x + entry.offset.x) * entry.horizontalInfluence;
        weightX += entry.horizontalInfluence;
        sumY += (at.y + entry.offset.y) * entry.verticalInfluence;
        weightY += entry.verticalInfluence;
    }
    // An axis without influence returns the camera's own position without the follow offset.
    // Adding the offset there would make the camera drift further every frame, since Follow()
    // writes the result back.
    if (weightX <= 0 && weightY <= 0) return {now.x, now.y};
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->aspect();
    const float x = weightX > 0 ? sumX / weightX + horizontalFollowOffset * halfWidth : now.x;
    const float y = weightY > 0 ? sumY / weightY + verticalFollowOffset * halfHeight : now.y;
    return {x, y};
}

Vector3 CameraRig::WorldToViewport(Vector3 world) const {
    Camera* camera = GetCamera();
    if (camera == nullptr) return {};
    // The camera is really moved for the measurement and then put back. Both its position and the
    // framed point are read before the move, and the restore must come after the conversion.
    const Vector3 kept = camera->position();
    const Vector2 framed = FramedPoint();
    camera->SetPosition({framed.x, framed.y, kept.z});
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    camera->SetPosition(kept);
    return viewport;
}

void CameraRig::Follow() {
    Camera* camera = GetCamera();
    if (camera == nullptr) return;
    const Vector3 now = camera->position();
    const Vector2 framed = FramedPoint();
    camera->SetPosition({framed.x, framed.y, now.z});
}

void CameraRig::TransitionEnter() {
    cover_ = 1;
    // The direction is set before the event, so handlers already see a running transition. With no
    // duration, the StepTransition(0) below finishes it within this call.
    direction_ = -1;
    OnTransitionEnterStarted.Invoke();
    if (transitionDuration <= 0) StepTransition(0);
}

void CameraRig::TransitionExit() {
    // The cover amount is kept, so exiting during an unfinished enter continues from the present
    // cover without a jump.
    direction_ = 1;
    OnTransitionExitStarted.Invoke();
    if (transitionDuration <= 0) StepTransition(0);
}

void CameraRig::StepTransition(float dt) {
    if (direction_ == 0) return;
    // A step is a share of the full range: 0.1 s of a 0.5 s transition moves the cover by 0.2.
    // Exiting from 0.4 therefore takes about 0.3 s.
    const float step = transitionDuration <= 0 ? 1.0f : dt / transitionDuration;
    cover_ = std::clamp(cover_ + step * static_cast<float>(direction_), 0.0f, 1.0f);
    if (direction_ < 0 && cover_ <= 0) {
        // The direction is cleared before the event so that a handler can start a new transition
        // without having it cancelled on return.
        direction_ = 0;
        OnTransitionEnterEnded.Invoke();
    } else if (direction_ > 0 && cover_ >= 1) {
        direction_ = 0;
        OnTransitionExitEnded.Invoke();
    }
}

void CameraRig::LateUpdate() {
    Follow();
    const Engine* engine = Engine::TryCurrent();
    StepTransition(engine != nullptr ? static_cast<float>(engine->DeltaTime()) : 0.0f);
}

}  // namespace bluegray
