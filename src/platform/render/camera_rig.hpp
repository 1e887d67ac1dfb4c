// A 2D camera rig: it moves the camera on its own object after everything else has moved in the
// frame, so that the camera frames the average of its follow targets, shifted by a horizontal and
// a vertical follow offset, and it carries a screen transition that covers the view and uncovers
// it again. Main thread only.
//
// Points of attention:
// - The follow offsets are fractions of the view's half extent (0.5 moves the framed point half
//   way from the centre to the view's edge), so a zoom keeps the framed point at the same place on
//   the screen.
// - Each target has a horizontal and a vertical influence (0..1): with several targets the framed
//   point is the influence-weighted average on each axis; an axis with no influence at all stays
//   where the camera is.
// - Without targets the camera stands where it was put last (`MoveCameraInstantlyToPosition`).
// - A target whose object has gone is skipped.
// - The rig's transition is a cover amount 0 (nothing covered) .. 1 (all covered). Entering brings
//   the view in: it starts fully covered and uncovers to 0; exiting takes the view away: it covers
//   from where it stands to 1. Each runs over `transitionDuration` seconds of game time, raises its
//   started event at once and its ended event when it arrives; a new one replaces a running one.
#pragma once

#include <vector>

#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Camera;

struct CameraTarget {
    Weak<SceneObject> target;
    float horizontalInfluence = 1;
    float verticalInfluence = 1;
    Vector2 offset{};
};

class CameraRig : public Component {
  public:
    float horizontalFollowOffset = 0;
    float verticalFollowOffset = 0;
    float transitionDuration = 0.5f;

    Event<> OnTransitionEnterStarted;
    Event<> OnTransitionEnterEnded;
    Event<> OnTransitionExitStarted;
    Event<> OnTransitionExitEnded;

    // The camera on the rig's object (none when it has none).
    Camera* GetCamera() const;

    void AddCameraTarget(SceneObject& target, float horizontalInfluence = 1, float verticalInfluence = 1,
                         Vector2 offset = {});
    void RemoveAllCameraTargets() { targets_.clear(); }
    const std::vector<CameraTarget>& CameraTargets() const { return targets_; }
    // Puts the camera at (x, y) at once, keeping its depth.
    void MoveCameraInstantlyToPosition(Vector2 position);
    // The point the rig frames now: the targets' weighted centre plus the follow offsets; the
    // camera's own position on an axis no target pulls.
    Vector2 FramedPoint() const;
    // Where a world point lies on the view, in viewport fractions, with the camera placed where the
    // rig frames it now.
    Vector3 WorldToViewport(Vector3 world) const;

    void TransitionEnter();
    void TransitionExit();
    float CoverAmount() const { return cover_; }
    bool IsTransitioning() const { return direction_ != 0; }

  protected:
    void LateUpdate() override;

  private:
    void Follow();
    void StepTransition(float dt);

    std::vector<CameraTarget> targets_;
    float cover_ = 0;
    int direction_ = 0;  // -1 uncovering (entering), +1 covering (exiting), 0 at rest
};

}  // namespace bluegray
