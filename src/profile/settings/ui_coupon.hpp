// The coupon panel of the older widget kit (UICoupon): a code field, a verify button, and after the
// server's answer either the coupon's rewards (a gold row, then a row per prize) under a "received"
// status or an error status. The screen "Sub Window - Coupon" (ui_widget_panel_screens.hpp) holds it;
// no tap in the game opens that screen.
//
//   "city.couponsHandler.validate"  {"code"}  ->  500: refused
//                                                 else {"gold": <number>, "items": [<prize>, ...]}
//
// Points of attention:
// - Every change of the field drops control characters, upper-cases it (the language's own rules)
//   and hides the last rewards;
//   an empty field disables the verify button.
// - Only 200 counts as redeemed (any other code shows the error), with a gold row even when "gold"
//   is missing (as 0).
// - The status fades in over 0.3 s, stays 3 s and fades out over 0.3 s; a tap on it fades it out.
// - A lost request (its connection ended) shows nothing; the field is emptied either way.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;
class WidgetButton;
class WidgetGrid;
class WidgetInput;
class WidgetLabel;
class WidgetSprite;

namespace profile_settings {

class UICoupon : public Component {
  public:
    static constexpr const char* kObjectName = "Coupon";

    Weak<WidgetButton> verifyButton;
    Weak<WidgetInput> codeInput;
    Weak<WidgetGrid> rewardGrid;
    // The area the rewards show in (faded in and out as a whole).
    Weak<SceneObject> rewardDisplay;
    Weak<WidgetSprite> statusSprite;
    Weak<WidgetLabel> statusLabel;
    Color successColor{0.2f, 0.55f, 0.15f, 1};
    Color errorColor{0.8f, 0.1f, 0.1f, 1};

    std::string CurrentCouponCode() const;
    void SetCurrentCouponCode(const std::string& code);

    void ConsumeCoupon();
    void CheckInput();
    // A reward row under the grid: filled from a prize, or without one as a gold row
    // ("1200 Gold", "gold_l", "1x"); stretched across the reward display less 20 on each side.
    SceneObject* AddRewardRow(const JsonNode* item);
    void ShowVerifyCouponStatus(bool isError);
    // The reward rows shown, in order.
    std::vector<SceneObject*> RewardRows() const;

    // Builds the panel (inactive) under `parent`.
    static UICoupon* Build(SceneObject& parent);

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    Routine IConsumeCoupon(std::string couponCode);
    void ShowRewards(const JsonNode& message);
    void FadeStatusOut();
    Subscription statusTimer_;
};

}  // namespace profile_settings
}  // namespace bluegray
