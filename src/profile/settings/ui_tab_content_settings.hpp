// The settings tab of the own profile window (UITabContentSettings): a menu of buttons, each
// logging its metric and opening its screen or one of the window's sub-dialogs (the game options,
// the coupons, the social links), the buffs screen, the rate-the-app prompt and the platform game
// service's leaderboards and achievements.
//
// Points of attention:
// - The coupon button shows only in the product that offers coupons and while the remote flag
//   "redeem_coupon" is on; it is checked each time the tab shows.
// - The platform's leaderboards and achievements show only while signed in to its game service;
//   the other platform's leaderboards never. The rate-app button shows while the player record's
//   flag is set and the prompt would show for the more menu.
// - The social links' marker shows while a reward waits (social_links::CanShowSocialLinksNotification).
// - The achievements button shows only while the achievements are on; its badge then follows the
//   achievements' notifications while the tab shows.
// - A sub-dialog opens in the profile window that holds the tab.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/ports/profile_modals.hpp"

namespace bluegray {

class Button;
class SceneObject;
class UIComponentRedDot;

namespace profile_settings {

// Whether the coupons are offered: the product and the remote flag.
bool CouponsOffered();
// Whether the rate-app button shows: the player record's flag and the more menu's prompt version.
bool RateAppOffered();
// Whether the achievements are on (the remote flag "achievements"; on without the remote flags).
bool AchievementsOffered();

class UITabContentSettings : public Component {
  public:
    Weak<Button> _optionsButton;
    Weak<Button> _buffsButton;
    Weak<Button> _marchPresetsButton;
    Weak<Button> _redeemCouponButton;
    // Opens the own achievements on their default screen.
    Weak<Button> _achievementsButton;
    Weak<Button> _socialLinksButton;
    Weak<Button> _rankingsButton;
    Weak<Button> _aboutButton;
    Weak<Button> _supportButton;
    Weak<Button> _referralsButton;
    Weak<Button> _rateAppButton;
    Weak<Button> _googleLeaderboardsButton;
    Weak<Button> _iosLeaderboardsButton;
    Weak<Button> _googleAchievementsButton;
    Weak<SceneObject> _socialLinksNotification;
    Weak<UIComponentRedDot> _achievementRedDot;

    void OpenModal(PlayerProfileModal modal, const std::string& metric);
    // The achievements' badge, shown while an achievement has something to collect.
    void RefreshAchievementNotification();

    // The tab's contents under the window's root `parent`, inactive.
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Places the shown buttons two to a row in their order, so that a hidden one leaves no gap.
    void LayOutGrid();
    Subscription achievementNotifications_;
    // The buttons in their grid order.
    std::vector<Weak<Button>> grid_;
};

}  // namespace profile_settings
}  // namespace bluegray
