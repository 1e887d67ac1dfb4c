// The screens that hold the settings panels of the older widget kit: "Sub Window - Options" (the
// older options, UIOptions) and "Sub Window - Coupon" (the older coupon panel, UICoupon), each a
// widget-panel screen (ui/screens/widget_panel_screen.hpp).
//
// Points of attention:
// - The options' three buttons open the profile window's game options on the view of the same
//   name (blocked users, chat bubbles, push notifications); its restore-purchases button stays hidden.
// - Nothing in the game opens these screens by a tap: they are shown by name.
// Main thread only.
#pragma once

#include "platform/scene/engine_object.hpp"
#include "ui/screens/widget_panel_screen.hpp"

namespace bluegray {

class SceneObject;
class WidgetButton;

namespace profile_settings {

class UICoupon;
class UIOptions;

using bluegray::RaisedWidgetPanels;
using bluegray::UIWidgetPanelScreen;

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
