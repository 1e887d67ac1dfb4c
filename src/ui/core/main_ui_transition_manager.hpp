// `MainUITransitionManager`: the scene's holder of the HUD templates and of the canvas layer's
// camera, with the three operations the scene and tutorial bindings call: the canvas camera's
// drawing depth, putting a canvas into camera space in front of that camera, and switching the
// screen manager's canvas. Main thread only.
#pragma once

#include <vector>

#include "foundation/engine/singleton.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {

class MainUITransitionManager : public ZOLT::Singleton<MainUITransitionManager> {
  public:
    Weak<SceneObject> _mainUIPrefab;
    Weak<SceneObject> _mapUIPrefab;
    Weak<SceneObject> _prefabParent;
    Weak<Camera> _canvasUICamera;
    Weak<SceneObject> _mainTutorialNewUi;
    Weak<Canvas> _screenManagerCanvas;
    Weak<Component> _tutorialManager;
    std::vector<Weak<SceneObject>> _gameObjectsToDisable;
    Weak<SceneObject> _mainUI;
    Weak<SceneObject> _mapUI;

    void ChangeCanvasUICameraDepth(float depth);
    // The canvas on `go` drawn in camera space by the canvas camera, at plane distance 0, sorting
    // order 1; then `go` is activated. An object without a canvas is only activated.
    void SetupCanvas(SceneObject& go);
    void ToggleScreenManagerCanvas(bool isEnabled);
};

}  // namespace bluegray
