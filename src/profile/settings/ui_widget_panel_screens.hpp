// The screens that hold the settings panels of the older widget kit: "Sub Window - Options" (the
// older options, UIOptions), "Sub Window - Coupon" (the older coupon panel, UICoupon) and
// "Sub Window - Change Name" (the older name entry, UIChangeUserName), each a widget-panel screen
// (ui/screens/widget_panel_screen.hpp).
//
// Points of attention:
// - The options' blocked-users and push-notifications buttons open the profile window's game
//   options on the view of the same name; its chat-settings button shows the older chat-bubble list
//   in the options' place, in the same window, until the screen shows again. Its restore-purchases
//   button stays hidden.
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
    // The older chat-bubble list, shown by the chat-settings button.
    SceneObject* ChatBubbles() const { return chatBubbles_.Get(); }
    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void BuildPanel(SceneObject& window) override;
    const char* WindowName() const override { return kWindowName; }

  private:
    // Shows the options, or the chat-bubble list in their place.
    void ShowChatBubbles(bool shown);
    Weak<UIOptions> panel_;
    Weak<SceneObject> chatBubbles_;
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
