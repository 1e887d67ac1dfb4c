// Window buttons wired in the scene: a widget-layer button (UIWindowButton) and its canvas-layer
// twin (CanvasUIWindowButton) that open, close, go back or clean-show widget windows, or act on a
// canvas screen when no window is set. Main thread only.
//
// Points of attention:
// - The widget button's work runs as a routine on the game manager, so it completes even when the
//   button's own window is deactivated by it; without a game manager the click does nothing.
// - The values are taken at the click: a button destroyed during the end-of-frame wait still acts.
// - A screen name that is empty or "<None>" counts as no screen.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"

#include <string>

namespace bluegray {

class SceneObject;
class WidgetPanel;

class UIWindowButton final : public Component, public WidgetClickReceiver {
  public:
    enum class Action { Show = 0, Hide = 1, GoBack = 2, ShowClean = 3 };

    Weak<WidgetPanel> window;
    Action action = Action::Hide;
    bool hideLauncher = true;
    bool eraseHistory = false;
    bool executeOnEndOfFrame = true;
    int screenIndex = 0;
    std::string screenName;

    void OnClick() override;
    Routine HandleWindowsOnEndOfFrame();
};

class CanvasUIWindowButton final : public Component {
  public:
    using Action = UIWindowButton::Action;

    Weak<SceneObject> window;
    Action action = Action::Hide;
    bool hideLauncher = true;
    bool eraseHistory = false;
    bool executeOnEndOfFrame = true;

    // Bound to the canvas button's click.
    void OnClick();
    Routine HandleWindowsOnEndOfFrame();

  protected:
    void Start() override;
};

// True for a screen name that names a screen.
bool IsScreenNameSet(const std::string& screenName);

}  // namespace bluegray
