// The screens that hold the settings panels of the older widget kit: "Sub Window - Options" (the
// older options, UIOptions) and "Sub Window - Coupon" (the older coupon panel, UICoupon). Each is a
// canvas screen of the screen manager that, while it shows, shows its panel in a window of the
// widget layer (under the interface's over-canvas window holder) drawn over the canvas screens,
// with a backdrop and a close button of its own.
//
// Points of attention:
// - The window and every panel in it (also the ones its panel adds later) sort above the canvas
//   layer and lie above the widget layer's blockers (which are up while a canvas screen is
//   current); while it shows, the canvas layer's blocker is up under it (as under any widget
//   window over the canvas layer), so touches reach the window alone and nothing beside it.
// - The window is made the first time the screen shows and goes with the screen; hiding the screen
//   (its close button, the back key) hides the window, and so does another screen shown over it
//   while it stays below.
// - The options' three buttons open the profile window's game options on the view of the same
//   name (blocked users, chat bubbles, push notifications); its restore-purchases button stays hidden.
// - Nothing in the game opens these screens by a tap: they are shown by name.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class SceneObject;
class WidgetButton;

namespace profile_settings {

class UICoupon;
class UIOptions;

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

// The base of both: the window in the widget layer and its lifetime.
class UIWidgetPanelScreen : public BaseScreen {
  public:
    // The window in the widget layer; none before the screen first showed.
    SceneObject* Window() const { return window_.Get(); }
    WidgetButton* CloseButton() const { return close_.Get(); }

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

class UIOptionsScreen final : public UIWidgetPanelScreen {
  public:
    static constexpr const char* kScreenName = "Sub Window - Options";
    static constexpr const char* kWindowName = "Older Options";

    UIOptions* Panel() const { return panel_.Get(); }
    static SceneObject* Build(SceneObject& parent);

  protected:
    void BuildPanel(SceneObject& window) override;
    const char* WindowName() const override { return kWindowName; }

  private:
    Weak<UIOptions> panel_;
};

class UICouponScreen final : public UIWidgetPanelScreen {
  public:
    static constexpr const char* kScreenName = "Sub Window - Coupon";
    static constexpr const char* kWindowName = "Older Coupon";

    UICoupon* Panel() const { return panel_.Get(); }
    static SceneObject* Build(SceneObject& parent);

  protected:
    void BuildPanel(SceneObject& window) override;
    const char* WindowName() const override { return kWindowName; }

  private:
    Weak<UICoupon> panel_;
};

}  // namespace profile_settings
}  // namespace bluegray
