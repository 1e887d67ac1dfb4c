/*
 * Zooms and aims the trail and landmark cameras, and builds them with the interface camera. A zoom
 * is a sequence that eases a camera's orthographic size, joined in some cases by the follow
 * offsets of a rig. Each camera has one sequence for zooming in and one for zooming out, and
 * starting either kills its opposite, so the two do not fight over the same size. Cameras and rigs
 * are held weakly, and a call on one that is gone leaves it alone. The references must be set
 * before the manager's creation step runs.
 */
#include "trail/scene/veldtrek_camera_manager.hpp"

#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// A tween of a camera's orthographic size that dies quietly once the camera is gone.
TweenPtr SizeTween(const Weak<Camera>& camera, float size, float duration) {
    // The start size is read through the getter, so a zoom that interrupts another goes on from
    // the size reached instead of jumping.
    auto tween = TweenTo([camera] { return camera.Get() != nullptr ? camera.Get()->orthographicSize : 0.0f; },
                         [camera](float value) {
                             if (Camera* c = camera.Get()) c->orthographicSize = value;
                         },
                         size, duration);
    tween->SetLink([camera] { return camera.Get() != nullptr; });
    return tween;
}

// A tween of both follow offsets of a rig.
TweenPtr OffsetTween(const Weak<CameraRig>& rig, float offsetX, float offsetY, float duration) {
    // Both offsets travel as one vector, so they start and arrive together.
    auto tween = TweenTo(
        [rig] {
            const CameraRig* r = rig.Get();
            return r != nullptr ? Vector2{r->horizontalFollowOffset, r->verticalFollowOffset} : Vector2{};
        },
        [rig](Vector2 value) {
            if (CameraRig* r = rig.Get()) {
                r->horizontalFollowOffset = value.x;
                r->verticalFollowOffset = value.y;
            }
        },
        Vector2{offsetX, offsetY}, duration);
    tween->SetLink([rig] { return rig.Get() != nullptr; });
    return tween;
}

// Makes `target` the rig's only target: full influence on both axes, no offset.
void FollowOnly(CameraRig& rig, SceneObject* target) {
    // The old targets go even when the new one is null, which leaves the rig with nothing to
    // follow.
    rig.RemoveAllCameraTargets();
    if (target != nullptr) rig.AddCameraTarget(*target);
}

}  // namespace

void VeldtrekCameraManager::Awake() {
    // The transition effects run on the trail rig. When no trail rig is set, the field keeps what
    // it already holds.
    if (TrailCameraRig.Get() != nullptr) _transitionFXTrailCamera = TrailCameraRig;
    ZOLT::Singleton<VeldtrekCameraManager>::Awake();
}

void VeldtrekCameraManager::OnDestroy() {
    // The sequences are stopped with the manager, though their cameras may live on; a size then
    // stays where the zoom had brought it.
    Kill(_zoomOutTrailSequence);
    Kill(_zoomInTrailSequence);
    Kill(_zoomOutLandmarkSequence);
    Kill(_zoomInLandmarkSequence);
}

VeldtrekCameraManager* VeldtrekCameraManager::Existing() {
    // Searches the scene on each call and creates nothing, so callers must be ready for null.
    return FindObjectOfType<VeldtrekCameraManager>();
}

void VeldtrekCameraManager::SetTrailCameraSize(float size) {
    // Sets the size at once and leaves running sequences alone, so the value holds only while no
    // trail zoom is under way.
    if (Camera* camera = TrailCamera.Get()) camera->orthographicSize = size;
}

void VeldtrekCameraManager::Kill(std::shared_ptr<Sequence>& sequence) {
    // The pointer may be null, as it is before the first zoom of its kind; it is kept after the
    // kill and replaced by the next zoom.
    if (sequence) sequence->Kill();
}

std::shared_ptr<Sequence> VeldtrekCameraManager::TrailMove(float size, float duration, float offsetX,
                                                           float offsetY) {
    auto sequence = MakeSequence();
    sequence->Append(SizeTween(TrailCamera, size, duration));
    // Joined, not appended: the offsets move during the zoom, so the whole move takes `duration`
    // and not twice that.
    sequence->Join(OffsetTween(TrailCameraRig, offsetX, offsetY, duration));
    return sequence;
}

void VeldtrekCameraManager::ZoomOutTrailCamera(float size, float duration, float offsetX, float offsetY) {
    // Zooming in and out share one move and differ only in which sequence they stop and which they
    // store; the direction itself comes from `size`.
    Kill(_zoomInTrailSequence);
    _zoomOutTrailSequence = TrailMove(size, duration, offsetX, offsetY);
}

void VeldtrekCameraManager::ZoomInTrailCamera(float size, float duration, float offsetX, float offsetY) {
    Kill(_zoomOutTrailSequence);
    _zoomInTrailSequence = TrailMove(size, duration, offsetX, offsetY);
}

void VeldtrekCameraManager::ZoomInLandmarkCamera(float size, float duration, SceneObject* target) {
    // The rig changes its target at once, before the zoom starts, so the size eases while the
    // camera already follows the new object.
    if (CameraRig* rig = LandmarkCameraRig.Get()) FollowOnly(*rig, target);
    Kill(_zoomOutLandmarkSequence);
    _zoomInLandmarkSequence = MakeSequence();
    _zoomInLandmarkSequence->Append(SizeTween(LandmarkCamera, size, duration));
}

void VeldtrekCameraManager::ZoomOutLandmarkCamera(float size, float duration, SceneObject* target) {
    if (CameraRig* rig = LandmarkCameraRig.Get()) FollowOnly(*rig, target);
    Kill(_zoomInLandmarkSequence);
    _zoomOutLandmarkSequence = MakeSequence();
    _zoomOutLandmarkSequence->Append(SizeTween(LandmarkCamera, size, duration));
    _zoomOutLandmarkSequence->Join(OffsetTween(TrailCameraRig, 0, 0, duration));
}

void VeldtrekCameraManager::RecenterLandmarkCamera() {
    if (CameraRig* rig = LandmarkCameraRig.Get()) rig->MoveCameraInstantlyToPosition({0, 0});
}

void VeldtrekCameraManager::EnterTransitionTrailCamera() {
    if (CameraRig* rig = _transitionFXTrailCamera.Get()) rig->TransitionEnter();
}

void VeldtrekCameraManager::ExitTransitionTrailCamera() {
    if (CameraRig* rig = _transitionFXTrailCamera.Get()) rig->TransitionExit();
}

VeldtrekCameraManager* VeldtrekCameraManager::Build() {
    SceneObject* root = SceneObject::Create("VT Cameras");
    // Makes one camera object under the root. The rig is optional: without one the second pointer
    // is null, as for the interface camera, which follows nothing.
    const auto view = [root](const char* name, float depth, bool withRig) {
        SceneObject* object = SceneObject::Create(name, root);
        WidgetTransform::Of(*object).localPosition = {0, 0, -10};
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = true;
        // All three cameras start at the trail's resting size, so the first zoom of each eases
        // from that value.
        camera->orthographicSize = kTrailRestingSize;
        camera->depth = depth;
        CameraRig* rig = withRig ? object->AddComponent<CameraRig>() : nullptr;
        return std::pair<Camera*, CameraRig*>{camera, rig};
    };
    const auto [trail, trailRig] = view("Trail Camera", 1, true);
    const auto [landmark, landmarkRig] = view("Landmark Camera", 2, true);
    const auto [interface, noRig] = view("UI Camera", 3, false);
    (void)noRig;
    // The components' references are set before the manager's creation step reads them.
    SceneObject* holder = SceneObject::Create("VeldtrekCameraManager", root);
    // An inactive holder puts off the manager's creation step while the references are filled in;
    // otherwise it would run inside `AddComponent` and find no trail rig to copy.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<VeldtrekCameraManager>();
    manager->TrailCamera = Weak<Camera>(trail);
    manager->LandmarkCamera = Weak<Camera>(landmark);
    manager->UICamera = Weak<Camera>(interface);
    manager->TrailCameraRig = Weak<CameraRig>(trailRig);
    manager->LandmarkCameraRig = Weak<CameraRig>(landmarkRig);
    // The creation step runs here, with all five references in place.
    holder->SetActive(true);
    return manager;
}

}  // namespace bluegray::ZOLT::Veldtrek
