// A canvas screen of the screen manager that shows a panel of the older widget kit: while it
// shows, its panel shows in a window of the widget layer (under the interface's over-canvas window
// holder) drawn over the canvas screens, with a backdrop and a close button of its own. The
// settings panels of the profile and the store's older pack listings are shown so.
//
// Points of attention:
// - The window and every panel in it (also the ones its panel adds later) sort above the canvas
//   layer and lie above the widget layer's blockers (which are up while a canvas screen is
//   current); while it shows, the canvas layer's blocker is up under it (as under any widget
//   window over the canvas layer), so touches reach the window alone and nothing beside it.
// - The window is made the first time the screen shows and goes with the screen; hiding the screen
//   (its close button, the back key) hides the window, and so does another screen shown over it
//   while it stays below.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class WidgetButton;

// Keeps every widget panel under its object above the canvas screens and the widget blockers.
class RaisedWidgetPanels final : public Component {
  public:
    // Above the widget layer's blockers (1000), the canvas screens (20) and the canvas layer's
    // blocker (30), below the tooltips and the toasts.
    static constexpr int kDepth = 1100;
    static constexpr int kSortingOrder = 35;

    void Raise();

  protected:
    void LateUpdate() override;
};

class UIWidgetPanelScreen : public BaseScreen {
  public:
    static constexpr int kWindowWidth = 1000;
    static constexpr int kWindowHeight = 1300;

    // The window in the widget layer; none before the screen first showed.
    SceneObject* Window() const { return window_.Get(); }
    WidgetButton* CloseButton() const { return close_.Get(); }

    // The screen `T` on the canvas layer under `parent`: a shade that takes the touches outside
    // its window.
    template <typename T>
    static SceneObject* BuildHost(SceneObject& parent, const char* name) {
        SceneObject* root = SceneObject::Create(name, &parent);
        root->SetActive(false);
        root->AddComponent<RectTransform>()->Stretch();
        root->AddComponent<CanvasGroup>();
        root->AddComponent<T>();
        root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
        return root;
    }

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Builds the panel (active) into the window.
    virtual void BuildPanel(SceneObject& window) = 0;
    // The window's name in the widget layer.
    virtual const char* WindowName() const = 0;

  private:
    void MakeWindow();
    // Shows or hides the window, with the canvas layer's blocker under it while it shows.
    void ShowWindow(bool shown);
    Weak<SceneObject> window_;
    Weak<WidgetButton> close_;
};

}  // namespace bluegray
