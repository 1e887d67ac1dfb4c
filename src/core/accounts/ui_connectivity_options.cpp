/*
 * Builds and runs the panel that shows the Facebook, Google Play and Apple connections. Build
 * creates the widget tree under an inactive root and keeps weak handles to the parts that change;
 * Awake and Start attach the buttons' actions through those handles, and OnEnable refreshes the
 * groups. Flags in AccountManager decide what is visible: Facebook and Google Play swap between
 * two subtrees, while Apple has one button and one status line. A linked Apple account is first
 * checked with the Apple service, so its group may be refreshed later than the others.
 */
#include "core/accounts/ui_connectivity_options.hpp"

#include "core/accounts/account_manager.hpp"
#include "core/accounts/account_screens.hpp"
#include "core/accounts/apple_sign_in.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/google_play_games.hpp"
#include "core/accounts/ui_modal_apple_sign_in.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/apple_sign_in_service.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"

namespace bluegray {

namespace {

std::string ConnectivityTerm(std::string_view key) {
    return Localization::Instance().Get(key);
}

// A part that is gone or was never set is passed over, so the refresh methods need no tests of
// their own.
void Show(const Weak<SceneObject>& part, bool shown) {
    if (SceneObject* live = part.Get()) live->SetActive(shown);
}

SceneObject* Place(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

WidgetLabel* KitLabel(const std::string& name, SceneObject* parent, Vector3 at, const std::string& text,
                      int width = 500) {
    auto* label = Place(name, parent, at)->AddComponent<WidgetLabel>();
    label->SetDimensions(width, 40);
    label->text = text;
    return label;
}

// The sprite gets its 240 by 70 size before the collider is fitted to the widget. The caption is
// 220 wide, 20 less than the sprite, to stay within it.
WidgetButton* KitButton(const std::string& name, SceneObject* parent, Vector3 at,
                        const std::string& caption) {
    SceneObject* object = Place(name, parent, at);
    auto* sprite = object->AddComponent<WidgetSprite>();
    sprite->SetDimensions(240, 70);
    KitLabel("Label", object, {}, caption, 220);
    object->AddComponent<WidgetCollider>()->ResizeToWidget();
    return object->AddComponent<WidgetButton>();
}

}  // namespace

UIConnectivityOptions* UIConnectivityOptions::Build(SceneObject& parent) {
    SceneObject* root = Place(kObjectName, &parent, {});
    // The root is switched off before any component is added, and Build does not switch it on
    // again: showing the finished panel is left to the caller.
    root->SetActive(false);
    root->AddComponent<WidgetPanel>();
    // Awake and Start skip empty handles without a word, so a button whose handle is not filled in
    // below by then would get no action.
    auto* panel = root->AddComponent<UIConnectivityOptions>();

    SceneObject* facebook = Place("Facebook", root, {0, 200, 0});
    SceneObject* fbIn = Place("Logged In", facebook, {});
    panel->facebookOptions.loggedInState = Weak<SceneObject>(fbIn);
    // A general text to begin with; RefreshFacebookOptions replaces it once the player's name is
    // known.
    panel->facebookOptions.loggedInUserName =
        Weak<WidgetLabel>(KitLabel("User Name", fbIn, {-150, 0, 0}, ConnectivityTerm("ConnectedToFacebook")));
    panel->facebookOptions.facebookSignOutButton =
        Weak<WidgetButton>(KitButton("Sign Out", fbIn, {250, 0, 0}, ConnectivityTerm("Logout")));
    // The logged-out Facebook state holds only a text, with no button to sign in from this panel.
    SceneObject* fbOut = Place("Logged Out", facebook, {});
    KitLabel("Text", fbOut, {0, 0, 0}, ConnectivityTerm("ConnectToFacebook"));
    panel->facebookOptions.loggedOutState = Weak<SceneObject>(fbOut);

    SceneObject* google = Place("Google Play", root, {0, 0, 0});
    SceneObject* gpIn = Place("Logged In", google, {});
    panel->googlePlayOptions.loggedInState = Weak<SceneObject>(gpIn);
    panel->googlePlayOptions.googlePlaySignOutButton =
        Weak<WidgetButton>(KitButton("Sign Out", gpIn, {-260, 0, 0}, ConnectivityTerm("Logout")));
    panel->googlePlayOptions.googlePlayShowLeaderboardsButton =
        Weak<WidgetButton>(KitButton("Leaderboards", gpIn, {0, 0, 0}, ConnectivityTerm("Leaderboards")));
    panel->googlePlayOptions.GooglePlayViewAchievementsButton =
        Weak<WidgetButton>(KitButton("Achievements", gpIn, {260, 0, 0}, ConnectivityTerm("Achievements")));
    SceneObject* gpOut = Place("Logged Out", google, {});
    WidgetButton* signIn = KitButton("Sign In", gpOut, {0, 0, 0}, ConnectivityTerm("Connect"));
    // A modal button of the kit: it shows the connect window by its name.
    signIn->Object().AddComponent<UIModalButton>()->screenName = UIModalGooglePlayConnect::kScreenName;
    panel->googlePlayOptions.googlePlaySignInButton = Weak<WidgetButton>(signIn);
    panel->googlePlayOptions.loggedOutState = Weak<SceneObject>(gpOut);

    SceneObject* apple = Place("Apple", root, {0, -200, 0});
    // Start gives this button its connect window, whereas the Google button above gets its own
    // right here.
    panel->_appleSignIn =
        Weak<WidgetButton>(KitButton("Sign In", apple, {250, 0, 0}, ConnectivityTerm("Connect")));
    // Empty until RefreshAppleOptions writes the status. For a linked account that waits for the
    // credential answer.
    panel->_appleSignInStatus = Weak<WidgetLabel>(KitLabel("Status", apple, {-150, 0, 0}, {}));
    return panel;
}

// These actions call static functions and capture nothing, so a click does not depend on a pointer
// to the panel. The sign-in buttons are not handled here, as they open their windows through a
// UIModalButton.
void UIConnectivityOptions::Awake() {
    if (WidgetButton* button = facebookOptions.facebookSignOutButton.Get()) {
        button->onClick.push_back([] { FacebookSignIn::DisconnectFacebookAccount(); });
    }
    if (WidgetButton* button = googlePlayOptions.googlePlayShowLeaderboardsButton.Get()) {
        button->onClick.push_back([] { GooglePlayGames::ShowLeaderboardUI(); });
    }
    if (WidgetButton* button = googlePlayOptions.GooglePlayViewAchievementsButton.Get()) {
        button->onClick.push_back([] { GooglePlayGames::ShowAchievementsUI(); });
    }
}

void UIConnectivityOptions::Start() {
    if (WidgetButton* button = _appleSignIn.Get()) {
        // An existing modal button is reused and only its target set, so that the button does not
        // end up with two of them.
        if (UIModalButton* modal = button->Object().GetComponent<UIModalButton>()) {
            modal->screenName = UIModalAppleSignIn::kScreenName;
        } else {
            button->Object().AddComponent<UIModalButton>()->screenName = UIModalAppleSignIn::kScreenName;
        }
    }
}

// Runs with each showing, so a link or disconnect made while the panel was hidden is visible when
// it opens again.
void UIConnectivityOptions::OnEnable() {
    RefreshFacebookOptions();
    RefreshGooglePlayOptions();
    // The Apple group is refreshed with every showing too.
    CheckAppleSignInCredentials();
}

void UIConnectivityOptions::RefreshFacebookOptions() {
    // Both states are set from one reading of the flag, so exactly one of them is switched on.
    const bool linked = AccountManager::IsFbAuthenticated();
    Show(facebookOptions.loggedInState, linked);
    Show(facebookOptions.loggedOutState, !linked);
    const auto& name = Game::Instance().m_FBUserName;
    // Without a known, non-empty name the label keeps the text it had, at first the one from
    // Build.
    if (linked && name && !name->empty()) {
        // The name is the player's own text, so it is escaped before it goes into a label that may
        // interpret markup.
        if (WidgetLabel* label = facebookOptions.loggedInUserName.Get())
            label->text = "You are logged in as " + Utils::EscapeWidgetText(*name);
    }
}

void UIConnectivityOptions::RefreshGooglePlayOptions() {
    // The sign-in, leaderboard and achievement buttons need no switching of their own: they sit
    // inside the two states and appear or vanish with them.
    const bool linked = AccountManager::IsGpAuthenticated();
    Show(googlePlayOptions.loggedInState, linked);
    Show(googlePlayOptions.loggedOutState, !linked);
}

void UIConnectivityOptions::RefreshAppleOptions() {
    const bool linked = AccountManager::IsAppleAuthenticated();
    AuthManager* auth = AuthManager::Instance();
    // Sign in with Apple does not exist on every platform: without it there is nothing to connect.
    const bool available = auth != nullptr && auth->HasAppleAuthManager();
    // The button needs both conditions: an account not yet linked and Apple sign-in present on the
    // device. If linked is true, or the manager is missing, it is hidden.
    if (WidgetButton* button = _appleSignIn.Get()) button->Object().SetActive(!linked && available);
    if (WidgetLabel* label = _appleSignInStatus.Get()) {
        label->text = ConnectivityTerm(linked ? "ConnectedToAppleDescription" : "ConnectToAppleDescription");
    }
}

// Asks Apple whether the stored login still holds before the group is shown as connected. With no
// linked account or no Apple manager there is nothing to ask, and the group is refreshed at once.
void UIConnectivityOptions::CheckAppleSignInCredentials() {
    AuthManager* auth = AuthManager::Instance();
    if (!AccountManager::IsAppleAuthenticated() || auth == nullptr || !auth->HasAppleAuthManager()) {
        RefreshAppleOptions();
        return;
    }
    AppleSignInService::Instance().GetCredentialState(
        AuthManager::StoredUserId(),
        [weak = Weak<UIConnectivityOptions>(this)](const CredentialStateAnswer& answer) {
            UIConnectivityOptions* panel = weak.Get();
            // An error or a missing state says nothing about the login: the stored id is kept and
            // the group stays as last shown. A failed query is thus not mistaken for a revoked
            // login.
            if (panel == nullptr || !answer.error.empty() || !answer.state) return;
            switch (*answer.state) {
                case CredentialState::Revoked:
                case CredentialState::NotFound:
                    // The stored id is dropped before the refresh, so the refresh already runs
                    // without it. What the group then shows still follows AccountManager's Apple
                    // flag.
                    AuthManager::DeleteStoredUserId();
                    panel->RefreshAppleOptions();
                    break;
                case CredentialState::Authorized:
                    panel->RefreshAppleOptions();
                    break;
                // Changes neither the stored id nor the display.
                case CredentialState::Transferred:
                    break;
            }
        });
}

}  // namespace bluegray
