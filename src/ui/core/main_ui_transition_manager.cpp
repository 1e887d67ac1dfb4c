/*
 * Adjusts the canvas camera's depth, a given object's canvas and the screen manager's canvas,
 * skipping a missing camera or canvas instead of failing.
 */
#include "ui/core/main_ui_transition_manager.hpp"

#include "platform/scene/scene_object.hpp"

namespace bluegray {

void MainUITransitionManager::ChangeCanvasUICameraDepth(float depth) {
    if (Camera* camera = _canvasUICamera.Get()) camera->depth = depth;
}

void MainUITransitionManager::SetupCanvas(SceneObject& go) {
    if (auto* canvas = go.GetComponent<Canvas>()) {
        canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = _canvasUICamera;
        canvas->planeDistance = 0;
        canvas->sortingOrder = 1;
    }
    // Comes last, so an inactive object comes up with its canvas already configured.
    go.SetActive(true);
}

void MainUITransitionManager::ToggleScreenManagerCanvas(bool isEnabled) {
    if (Canvas* canvas = _screenManagerCanvas.Get()) canvas->SetEnabled(isEnabled);
}

}  // namespace bluegray
