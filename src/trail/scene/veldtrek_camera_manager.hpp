// The trail scene's cameras: the trail view that follows the walking party, the landmark view of
// a landmark's own picture, and the interface camera, with the few moves the trail plays on them
// (zooms of the trail view with its follow offsets, zooms of the landmark view towards a figure,
// an instant recentring of the landmark view, the trail view's screen transition). One per trail
// scene, reached through Instance().
//
// Points of attention:
// - A move kills the last move of the opposite kind on the same view where it stands, so the new
//   tween starts from the current size and offsets; two moves of the same kind never stop each
//   other.
// - The landmark zoom-out also takes the trail view's follow offsets back to 0.
// Main thread only; the tweens advance with the frame loop.
#pragma once

#include <memory>

#include "foundation/engine/singleton.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_rig.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray::ZOLT::Veldtrek {

class VeldtrekCameraManager : public ZOLT::Singleton<VeldtrekCameraManager> {
  public:
    // The trail view's resting size and its wide view of an event.
    static constexpr float kTrailRestingSize = 14;
    static constexpr float kTrailEventSize = 18;

    VeldtrekCameraManager() { dontDestroyOnLoad = false; }

    Weak<Camera> TrailCamera;
    Weak<Camera> LandmarkCamera;
    Weak<Camera> UICamera;
    Weak<CameraRig> TrailCameraRig;
    Weak<CameraRig> LandmarkCameraRig;

    // The scene's manager, or none without a logged error (the trail's parts built without the
    // scene's cameras, as in a test of one panel, simply have no camera to move).
    static VeldtrekCameraManager* Existing();
    // Sets the trail view's size at once, with no tween.
    void SetTrailCameraSize(float size);

    void ZoomOutTrailCamera(float size, float duration, float offsetX, float offsetY);
    void ZoomInTrailCamera(float size, float duration, float offsetX, float offsetY);
    void ZoomInLandmarkCamera(float size, float duration, SceneObject* target);
    void ZoomOutLandmarkCamera(float size, float duration, SceneObject* target);
    void RecenterLandmarkCamera();
    void EnterTransitionTrailCamera();
    void ExitTransitionTrailCamera();

    // The trail scene's camera objects: the trail view, the landmark view and the interface view,
    // each an orthographic camera, the first two with their rigs.
    static VeldtrekCameraManager* Build();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Sequence> TrailMove(float size, float duration, float offsetX, float offsetY);
    static void Kill(std::shared_ptr<Sequence>& sequence);

    Weak<CameraRig> _transitionFXTrailCamera;
    std::shared_ptr<Sequence> _zoomOutTrailSequence;
    std::shared_ptr<Sequence> _zoomInTrailSequence;
    std::shared_ptr<Sequence> _zoomOutLandmarkSequence;
    std::shared_ptr<Sequence> _zoomInLandmarkSequence;
};

}  // namespace bluegray::ZOLT::Veldtrek
