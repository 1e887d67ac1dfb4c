// The account window: how the current game account is secured (the player's name with its copy
// buttons, the e-mail state, the Facebook, Google Play Games and Apple rows with their red dots,
// the log-in or log-out button and the entry to deleting the account), and the confirmation window
// of the deletion ("Modal - Confirm Delete Account"). The window is a panel of the main scene that
// sets itself up each time it is shown and closes by deactivating itself; all account state comes
// from the account manager. Main thread only.
//
// Points of attention:
// - Each button that changes meaning (log-out, Facebook connect) holds exactly one action at a time.
// - The player's and the Facebook names come from the server: the labels show them as typed.
// - Logging out, signing in to another account and deleting go through the account manager, which
//   opens the sign-in overlay afterwards; the window never logs in by itself.
// - A held auto-renewing store subscription keeps the deletion from reaching its last step: the
//   player is sent to the store's subscription page first.
#pragma once

#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class Text;

class UIModalAccount : public Component {
  public:
    static constexpr const char* kObjectName = "Account Window";
    // The subscription-management pages of the two platform stores.
    static constexpr const char* kAppStoreSubscriptions = "https://apps.apple.com/account/subscriptions";
    static constexpr const char* kPlayStoreSubscriptions =
        "https://play.google.com/store/account/subscriptions";

    Weak<Text> _userName;
    Weak<Text> _userEmail;
    Weak<SceneObject> _loggedInState;
    Weak<SceneObject> _loggedOutState;
    Weak<Button> _logOutButton;
    Weak<Button> _secureAccountButton;
    Weak<Button> _facebookConnectButton;
    Weak<Text> _facebookButtonText;
    Weak<Text> _facebookHeader;
    Weak<Text> _facebookRewardText;
    Weak<Text> _facebookConnectedText;
    Weak<Image> _facebookGoldIcon;
    Weak<Image> _facebookGoldIconGlow;
    Weak<Text> _fbGold;
    Weak<Button> _googleConnectButton;
    Weak<SceneObject> _googleAccountButtons;
    Weak<Button> _achievementsButton;
    Weak<Button> _leaderboardsButton;
    Weak<Text> _googleText;
    Weak<Button> _appleButton;
    Weak<Text> _appleText;
    Weak<SceneObject> _deleteAccountContainer;
    Weak<Button> _deleteAccountButton;
    Weak<SceneObject> _emailNotification;
    Weak<SceneObject> _facebookNotification;
    Weak<SceneObject> _googleNotification;
    Weak<SceneObject> _appleNotification;
    Weak<SceneObject> _webShopTokenGenerator;
    Weak<Text> _username;
    Weak<Button> _copyUsernameButton;
    Weak<Button> _copyUsernameButtonLarge;
    Weak<Button> _closeButton;
    Weak<Button> _overlayCloseButton;
    bool _hasAutoRenewingSubscription = false;

    // The window of the main interface, built on first use; none without a main interface.
    static UIModalAccount* Find();
    // Shows the window (building it under the main interface's screens when it is not there yet).
    static UIModalAccount* Open();

    void Set();
    void SetLoggedIn();
    void SetLogOutButton(bool isLoggedIn);
    void SetUpdateFacebook();
    void SetFacebookText();
    void SetGooglePlay();
    void SetApple();
    void CheckAppleSignInCredentials();
    void CopyToken();
    void LogIn();
    // Closes the window (deactivates it), as its close buttons do.
    void Close();
    void LogOut();
    void SecureAccount();
    static void LogMetric(const std::string& text);
    void OnConfirmDelete();
    void CheckSubscription();
    bool HasActiveSubscriptions() const;
    static bool HasAppleId();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine CloseButtonsAfterFrame();
    Routine SecureAccountRoutine();
    Subscription facebookName_;
    Subscription facebookConnect_;
};

class UIModalConfirmDeleteAccount : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Confirm Delete Account";

    Weak<Button> _cancelButton;
    Weak<Button> _continueButton;
    bool _hasAutoRenewingSubscription = false;
    // The store's subscription-management page of this platform.
    std::string _subscriptionLink;

    UIModalConfirmDeleteAccount();

    void Set(bool hasAutoRenewingSubscription) { _hasAutoRenewingSubscription = hasAutoRenewingSubscription; }
    void OnConfirmDelete();

  protected:
    void Awake() override;

  private:
    Routine FinalConfirmation();
};

// The deletion's last step, in place of the current screen: the player types their name before the
// account manager deletes the account. False (logged) without the text-input screen.
bool ShowDeleteAccountFinalConfirmation();

}  // namespace bluegray
