// The settings tab of the own profile window (UITabContentSettings): a menu of buttons, each
// logging its metric and opening its screen or one of the window's sub-dialogs (the game options,
// the coupons), the buffs screen.
//
// Points of attention:
// - The coupon button shows only in the product that offers coupons and while the remote flag
//   "redeem_coupon" is on; it is checked each time the tab shows.
// - A sub-dialog opens in the profile window that holds the tab.
// Main thread only.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/ports/profile_modals.hpp"

namespace bluegray {

class Button;
class SceneObject;

namespace profile_settings {

// Whether the coupons are offered: the product and the remote flag.
bool CouponsOffered();

class UITabContentSettings : public Component {
  public:
    Weak<Button> _optionsButton;
    Weak<Button> _buffsButton;
    Weak<Button> _marchPresetsButton;
    Weak<Button> _redeemCouponButton;
    // Opens the own achievements on their default screen.
    Weak<Button> _achievementsButton;

    void OpenModal(PlayerProfileModal modal, const std::string& metric);

    // The tab's contents under the window's root `parent`, inactive.
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace profile_settings
}  // namespace bluegray
