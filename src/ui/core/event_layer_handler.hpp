// Input layering between the canvas layer (screens, HUD) and the widget layer (windows, modals):
// keeps touches from reaching the layer underneath the one in use and adjusts the shared elements
// (the dark overlay, the HUD gold button, the chat preview, the chapter-book widget, the map's pan
// and zoom) when a canvas screen becomes current or the last one closes, when a widget window marked
// as lying over or under the canvas layer becomes active or stops being so, and when a widget
// modal's dark overlay comes and goes. Main thread only.
//
// Points of attention:
// - The blocking canvas is active exactly while an over-canvas window or a modal overlay is up, as
//   long as only this class switches it; closing one of the two leaves it up for the other.
// - The widget blockers follow the canvas layer: on while a canvas screen is current, off once the
//   last one has closed.
// - The creation hook waits (once a frame) for the game to load before it captures the cameras'
//   event masks and clears the flags.
#pragma once

#include "foundation/engine/singleton.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/core/canvas_layer_port.hpp"

namespace bluegray {

class SceneObject;

// A widget window drawn over the canvas layer; the chat preview stays usable below it unless
// IsChatVisible is false.
class UIOverCanvasUIHelper final : public Component {
  public:
    bool IsChatVisible = true;
};

// A widget window drawn under the canvas layer.
class UIUnderCanvasUIHelper final : public Component {};

// On a widget panel: canvas window buttons inside it do not register their object as the first
// active widget window.
class NotAnActiveWindow final : public Component {};

class EventLayerHandler final : public Singleton<EventLayerHandler> {
  public:
    int noneCameraMask = 0;
    Weak<SceneObject> widgetFullWindowBlocker;
    Weak<SceneObject> widgetWindowBlockerShowChat;

    bool WidgetWindowOpened() const { return widgetWindowOpened; }
    bool WidgetModalOpened() const { return widgetModalOpened; }
    int KingdomCameraMask() const { return _kingdomCamera; }
    int WidgetCameraMask() const { return _widgetCamera; }
    const BlockingCanvasLayout& BlockingCanvas() const { return blockingCanvas_; }

    void ActivateFullScreenBlocker(bool active);
    void OnOpenCanvasUi();
    void handleBlocker(bool shouldBlock, bool blockFullscreen);
    void OnCloseCanvasUi();
    void OnOpenWidgetModal();
    void OnCloseWidgetModal();
    void OnOpenOverCanvasUi();
    void OnCloseOverCanvasUi();
    void OnOpenUnderCanvasUi() { HandleCanvasUIButtons(false); }
    void OnCloseUnderCanvasUi() { HandleCanvasUIButtons(true); }
    void HandleCanvasUIButtons(bool visible);

  protected:
    void Awake() override;

  private:
    void SetBlockingCanvas(BlockingCanvasLayout layout);
    static void SetGoldButtonVisible(bool visible);
    Routine WaitForGameLoaded();

    int _kingdomCamera = 0;
    int _widgetCamera = 0;
    bool widgetWindowOpened = false;
    bool widgetModalOpened = false;
    BlockingCanvasLayout blockingCanvas_;
};

}  // namespace bluegray
