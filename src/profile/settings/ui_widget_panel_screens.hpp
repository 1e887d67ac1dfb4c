// The screens that hold the settings panels of the older widget kit: "Sub Window - Options" (the
// older options, UIOptions), "Sub Window - Coupon" (the older coupon panel, UICoupon) and
// "Sub Window - Change Name" (the older name entry, UIChangeUserName), each a widget-panel screen
// (ui/screens/widget_panel_screen.hpp).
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
class UIChangeUserName;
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

class UIChangeUserNameScreen final : public UIWidgetPanelScreen {
  public:
    static constexpr const char* kScreenName = "Sub Window - Change Name";
    static constexpr const char* kWindowName = "Older Change Name";

    UIChangeUserName* Panel() const { return panel_.Get(); }
    static SceneObject* Build(SceneObject& parent);

  protected:
    void BuildPanel(SceneObject& window) override;
    const char* WindowName() const override { return kWindowName; }

  private:
    Weak<UIChangeUserName> panel_;
};

}  // namespace profile_settings
}  // namespace bluegray
