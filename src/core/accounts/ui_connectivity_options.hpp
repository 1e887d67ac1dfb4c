// The connectivity options panel of the widget kit: the Facebook group (logged in as, sign out),
// the Google Play Games group (sign in, leaderboards, achievements) and the Apple button with its
// status line. Each showing refreshes the Facebook and Google groups from the account manager.
// Main thread only.
//
// Points of attention:
// - The Google sign-out button has no action: signing out of the game's Google link is not offered.
// - The Facebook name comes from Facebook: the label shows it without the kit's bracket codes.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class WidgetButton;
class WidgetLabel;

struct FacebookOption {
    Weak<SceneObject> loggedInState;
    Weak<SceneObject> loggedOutState;
    Weak<WidgetLabel> loggedInUserName;
    Weak<WidgetButton> facebookSignOutButton;
};

struct GooglePlayOptions {
    Weak<SceneObject> loggedInState;
    Weak<SceneObject> loggedOutState;
    Weak<WidgetButton> googlePlaySignInButton;
    Weak<WidgetButton> googlePlaySignOutButton;
    Weak<WidgetButton> googlePlayShowLeaderboardsButton;
    Weak<WidgetButton> GooglePlayViewAchievementsButton;
};

class UIConnectivityOptions : public Component {
  public:
    static constexpr const char* kObjectName = "Connectivity Options";

    FacebookOption facebookOptions;
    GooglePlayOptions googlePlayOptions;
    Weak<WidgetButton> _appleSignIn;
    Weak<WidgetLabel> _appleSignInStatus;

    // Builds the panel (inactive) under `parent`, laid out as a column of the three groups.
    static UIConnectivityOptions* Build(SceneObject& parent);

    void RefreshFacebookOptions();
    void RefreshGooglePlayOptions();
    void RefreshAppleOptions();
    void CheckAppleSignInCredentials();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace bluegray
