/*
 * Hands a touch to the event system first, then to one widget camera, then to the FingerEvents
 * listeners. Press picks the camera and keeps it in a function-local static that Release reads and
 * clears, so the two belong in pairs. Back just sets the Escape key; Update turns that key into
 * the event system's cancel when the component runs.
 */
#include "platform/widgets/interface_input.hpp"

#include <algorithm>
#include <vector>

#include "platform/input/finger_events.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/player_action.hpp"

namespace bluegray {
namespace {

// The camera that took the current press; its release goes to the same camera.
Weak<WidgetCameraInput>& PressCamera() {
    static Weak<WidgetCameraInput> camera;
    return camera;
}

// Disabled cameras are dropped before sorting. The sort is stable, so depths 1, 3, 3 become 3, 3,
// 1 with the two equal cameras still in the order they were found.
std::vector<WidgetCameraInput*> CamerasByDepth() {
    std::vector<WidgetCameraInput*> cameras = FindObjectsOfType<WidgetCameraInput>();
    std::erase_if(cameras, [](const WidgetCameraInput* c) { return !c->IsActiveAndEnabled(); });
    std::stable_sort(
        cameras.begin(), cameras.end(),
        [](const WidgetCameraInput* a, const WidgetCameraInput* b) { return a->depth > b->depth; });
    return cameras;
}

}  // namespace

InterfaceInput::WidgetHit InterfaceInput::WidgetAt(Vector2 screenPoint) {
    for (WidgetCameraInput* camera : CamerasByDepth()) {
        if (SceneObject* hit = camera->Raycast(screenPoint.x, screenPoint.y)) return {camera, hit};
    }
    return {};
}

void InterfaceInput::Press(Vector2 screenPoint) {
    if (EventSystem* system = EventSystem::current()) system->PointerDown(screenPoint);
    const WidgetHit hit = WidgetAt(screenPoint);
    // A press that hits no camera stores an empty reference, so its release cannot go to the
    // camera of an earlier press.
    PressCamera() = Weak<WidgetCameraInput>(hit.camera);
    if (hit.camera != nullptr) hit.camera->Press(screenPoint.x, screenPoint.y);
    FingerEvents::Down().Invoke(screenPoint);
}

void InterfaceInput::Move(Vector2 screenPoint) {
    if (EventSystem* system = EventSystem::current()) system->PointerMove(screenPoint);
    FingerEvents::Move().Invoke(screenPoint);
}

void InterfaceInput::Release(Vector2 screenPoint) {
    // Stamped before the handlers run, so whatever they start already counts as the player's
    // doing.
    PlayerAction::Stamp();
    if (EventSystem* system = EventSystem::current()) system->PointerUp(screenPoint);
    WidgetCameraInput* camera = PressCamera().Get();
    // Cleared before the camera is called, so a press made from inside its release handler keeps
    // its own camera.
    PressCamera().Reset();
    if (camera != nullptr && camera->IsActiveAndEnabled()) camera->Release(screenPoint.x, screenPoint.y);
    FingerEvents::Up().Invoke(screenPoint);
}

void InterfaceInput::Tap(Vector2 screenPoint) {
    Press(screenPoint);
    Release(screenPoint);
}

void InterfaceInput::Back() {
    PlayerAction::Stamp();
    // Down and up again between two frames still counts as the next frame's press.
    KeyInput::SetKey(Key::Escape, true);
    KeyInput::SetKey(Key::Escape, false);
}

void InterfaceInput::Update() {
    // An Escape press already marked as used does not cancel in the canvas layer as well.
    if (!KeyInput::GetKeyDown(Key::Escape) || KeyInput::IsUsed(Key::Escape)) return;
    if (EventSystem* system = EventSystem::current()) system->Cancel();
}

}  // namespace bluegray
