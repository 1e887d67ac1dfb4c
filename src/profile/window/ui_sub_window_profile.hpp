// The older profile hub (UISubWindowProfile), a more-menu of the own player: the own name, avatar
// and side flag, buttons to change the name, avatar, country and side, and the menu (account, rate
// the app, rankings, support, options, march presets, buffs, referrals, about, the platform's
// achievements and leaderboards, social links, coupon) with markers on account and social links. It
// opens a few screens itself and hands the other choices to its host's callback by kind.
//
// Points of attention:
// - Without a callback the routed buttons do nothing; the name and avatar buttons still log their
//   metrics.
// - The group fades in over 0.1 s on showing and takes touches only once the fade ends; hidden, it is
//   transparent and takes none.
// - The screen "Sub Window - Profile" hosts it with the callback that opens the profile window's
//   sub-dialog of the same kind name (the kinds' numbers differ from PlayerName on).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/ports/profile_modals.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class SceneObject;
class ScrollRect;
class Text;

namespace profile {

enum class UserProfileWindowType : std::int32_t {
    Profile = 0,
    Account = 1,
    Rankings = 2,
    Options = 3,
    MarchPresets = 4,
    About = 5,
    PlayerAvatar = 6,
    PlayerName = 7,
    Faq = 8,
    Referral = 9,
    SocialLinks = 10,
    RedeemCoupon = 11,
};

std::string_view UserProfileWindowTypeName(UserProfileWindowType kind);
// The profile window's sub-dialog of the same kind name; none for a kind it has no dialog of.
std::optional<PlayerProfileModal> ProfileModalOf(UserProfileWindowType kind);

class UISubWindowProfile : public Component {
  public:
    using CallbackType = std::function<void(UserProfileWindowType)>;

    Weak<CanvasGroup> _group;
    Weak<ScrollRect> _scroller;
    Weak<Image> _avatar;
    Weak<Text> _name;
    Weak<Button> _nameButton;
    Weak<Image> _sideFlag;
    Weak<Button> _changeSideButton, _changeCountryButton, _changeNameButton, _changeAvatarButton, _copyButton;
    Weak<SceneObject> _accountMarker, _socialLinksMarker;
    Weak<Button> _accountButton, _rateAppButton, _rankingsButton, _supportButton, _optionsButton,
        _marchPresetsButton, _buffsButton, _referralsButton, _aboutButton, _googleAchievementsButton,
        _googleLeaderboardsButton, _iosLeaderboardsButton, _socialLinksButton, _couponButton;
    CallbackType Callback;

    void SetCallback(CallbackType callback) { Callback = std::move(callback); }
    void SetPlayerInfo();
    void SetMoreMenu();
    void CopyUsername();
    void ResetScrollRectContentPosition();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Route(UserProfileWindowType kind) const;
    bool wired_ = false;
    Subscription refreshUser_;
};

// The screen that holds the hub, its callback opening the profile window's sub-dialogs.
class UISubWindowProfileScreen : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Sub Window - Profile";

    Weak<UISubWindowProfile> _hub;
    Weak<Button> _closeButton;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
};

}  // namespace profile
}  // namespace bluegray
