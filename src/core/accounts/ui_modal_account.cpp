/*
 * Fills and drives the account window and the confirmation window of the deletion. Each showing
 * runs OnEnable, which subscribes to two Facebook change sources, writes the rows through Set,
 * then refreshes the subscription flag and the Apple row; OnDisable ends the subscriptions. The
 * row methods read the account state afresh and write through helpers that skip absent widgets, so
 * one row can be refreshed alone. For a deletion the window hands its subscription flag to the
 * confirmation window, which leads either to the store's subscription page or to a routine that
 * waits for the popup to go before asking for the typed name.
 */
#include "core/accounts/ui_modal_account.hpp"
#include "core/accounts/ui_modal_apple_sign_in.hpp"

#include <algorithm>
#include <type_traits>

#include "core/accounts/account_manager.hpp"
#include "core/accounts/account_routines.hpp"
#include "core/accounts/account_screens.hpp"
#include "core/accounts/apple_sign_in.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/google_play_games.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/game_manager.hpp"
#include "core/ports/start_scene_port.hpp"
#include "core/ports/subscriptions_port.hpp"
#include "core/start/ui_account_overlay.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/links.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/apple_sign_in_service.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/play_games_service.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/ui_modal_text_input_confirmation.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {

namespace {

std::string Term(std::string_view key) {
    return Localization::Instance().Get(key);
}

// Gives an empty string while no user is loaded. The name comes back unescaped: label writers pass
// it through EscapeRichText, CopyToken needs it raw.
std::string PlayerName() {
    const auto& user = Game::Instance().m_User;
    return user != nullptr ? user->Name : std::string();
}

// A scene object is switched directly, a widget through the object that carries it. The choice
// must be an if constexpr, because a SceneObject and a component do not offer the same calls and
// only the matching branch may be compiled. A part that is not set or already gone is skipped.
template <typename T>
void Show(const Weak<T>& part, bool shown) {
    if (T* live = part.Get()) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            live->SetActive(shown);
        } else {
            live->Object().SetActive(shown);
        }
    }
}

// Writes the text as given, so names and e-mail addresses must be escaped by the caller first;
// localized terms go in as they are.
void SetText(const Weak<Text>& label, const std::string& text) {
    if (Text* live = label.Get()) live->text = text;
}

// A button that changes meaning holds exactly one action.
void OnlyAction(const Weak<Button>& button, std::function<void()> action) {
    if (Button* live = button.Get()) {
        // The old action has to go first because the rows are set up again at every showing.
        // Without this, a window shown three times would log out three times on one click.
        live->onClick.RemoveAllListeners();
        live->onClick.AddListener(std::move(action));
    }
}

// Adds without clearing, so it suits only wiring that runs once, as in Awake, Start and the
// routine that Start launches. Called from OnEnable it would stack one more action per showing.
void OnClick(const Weak<Button>& button, std::function<void()> action) {
    if (Button* live = button.Get()) live->onClick.AddListener(std::move(action));
}

// The popup closes itself after its buttons' actions; a cancel that only closes has nothing to do.
void NothingMore() {}

// A missing AuthManager counts the same as one without an Apple manager, so callers need only this
// one test.
bool AppleAvailable() {
    AuthManager* auth = AuthManager::Instance();
    return auth != nullptr && auth->HasAppleAuthManager();
}

}  // namespace

// ---------------------------------------------------------------- finding and opening

UIModalAccount* UIModalAccount::Find() {
    // Nothing is cached: the window is looked up by its object name under the current screen
    // manager each time. None means either that there is no main interface or that the window has
    // not been built yet.
    MainInterface* ui = MainInterface::Current();
    ScreenManager* manager = ui != nullptr ? ui->screenManager.Get() : nullptr;
    if (manager == nullptr) return nullptr;
    SceneObject* window = manager->Object().Find(kObjectName);
    return window != nullptr ? window->GetComponent<UIModalAccount>() : nullptr;
}

UIModalAccount* UIModalAccount::Open() {
    UIModalAccount* window = Find();
    if (window == nullptr) {
        MainInterface* ui = MainInterface::Current();
        ScreenManager* manager = ui != nullptr ? ui->screenManager.Get() : nullptr;
        // Find returns none for a missing manager as well as for a window not built yet, so the
        // manager is tested again here: only its absence is an error, the other case leads to
        // building.
        if (manager == nullptr) {
            log::Error("accounts: the account window needs the main interface");
            return nullptr;
        }
        window = AccountScreens::BuildAccountWindow(manager->Object())->GetComponent<UIModalAccount>();
    }
    window->Object().SetActive(true);
    return window;
}

// ---------------------------------------------------------------- life cycle

void UIModalAccount::Awake() {
    OnClick(_secureAccountButton, [this] { SecureAccount(); });
    OnClick(_achievementsButton, [] { GooglePlayGames::ShowAchievementsUI(); });
    OnClick(_leaderboardsButton, [] { GooglePlayGames::ShowLeaderboardUI(); });
    OnClick(_copyUsernameButton, [this] { CopyToken(); });
    OnClick(_copyUsernameButtonLarge, [this] { CopyToken(); });
    // The flag is read when the confirmation window is handed to the callback, not at the click.
    // The weak reference covers an account window that has gone by then; the confirmation then
    // keeps the flag it had.
    OnClick(_deleteAccountButton, [weak = Weak<UIModalAccount>(this)] {
        AccountScreens::Show<UIModalConfirmDeleteAccount>([weak](UIModalConfirmDeleteAccount* confirm) {
            if (UIModalAccount* window = weak.Get()) confirm->Set(window->_hasAutoRenewingSubscription);
        });
    });
}

void UIModalAccount::Start() {
    StartRoutine(CloseButtonsAfterFrame());
    OnClick(_appleButton, [] {
        LogMetric("connectApple");
        AccountScreens::Show<UIModalAppleSignIn>();
    });
    OnClick(_googleConnectButton, [] {
        LogMetric("connectGoogle");
        AccountScreens::Show<UIModalGooglePlayConnect>();
    });
}

Routine UIModalAccount::CloseButtonsAfterFrame() {
    // The close buttons get their action only when the frame in which Start ran is over, so a
    // click handled earlier in that frame does not close the window.
    co_await EndOfFrame{};
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_overlayCloseButton, [this] { Close(); });
}

void UIModalAccount::Close() {
    // Only deactivates: the object, its widgets and their click actions stay for the next Open,
    // which finds the window again instead of building a second one.
    Object().SetActive(false);
}

void UIModalAccount::OnEnable() {
    SetText(_username, Utils::EscapeRichText(PlayerName()));
    // Without a remote config manager the web shop counts as switched off and its token part stays
    // hidden.
    const RemoteConfigManager* flags = FindObjectOfType<RemoteConfigManager>();
    Show(_webShopTokenGenerator, flags != nullptr && flags->WebShopEnabled);
    // Both callbacks hold a plain pointer to the window, so they must not outlive the showing. The
    // subscriptions are kept in members for OnDisable to dispose of, and are made anew at the next
    // showing.
    facebookName_ = Game::Instance().FacebookUserName.Subscribe(
        [this](const std::optional<std::string>&) { SetFacebookText(); });
    facebookConnect_ = GameManager::OnUpdateFacebookConnect.Subscribe([this] { SetUpdateFacebook(); });
    // Authentication is started only for an account that is linked to Google Play while its social
    // session is not up. In both cases the call to Set further down draws the row with the state
    // known at that moment.
    if (AccountManager::IsGpAuthenticated() && !GooglePlayGames::isSocialAuthenticated()) {
        GooglePlayGames::SocialAuthenticate(PlayGamesConnectionType::Normal, false, false);
    } else {
        SetGooglePlay();
    }
    Show(_deleteAccountContainer, true);
    Set();
    // The Apple row and the subscription flag are refreshed with every showing.
    CheckSubscription();
    // Set does not touch the Apple row, so this call is what draws it.
    CheckAppleSignInCredentials();
}

void UIModalAccount::OnDisable() {
    facebookName_.Dispose();
    facebookConnect_.Dispose();
}

// ---------------------------------------------------------------- the rows

void UIModalAccount::Set() {
    const bool loggedIn = AccountManager::IsLoggedIn();
    Show(_loggedInState, loggedIn);
    Show(_loggedOutState, !loggedIn);
    // The name and e-mail labels are written only when logged in; otherwise they keep their former
    // text. The button is set in both branches, since it has a meaning in each.
    if (loggedIn) {
        SetLogOutButton(true);
        SetLoggedIn();
    } else {
        SetLogOutButton(false);
    }
    SetUpdateFacebook();
    SetGooglePlay();
}

// One button serves both states. LogOut and LogIn both end in the account manager's log-out once
// confirmed; they differ in the popup's wording and in the metrics they log.
void UIModalAccount::SetLogOutButton(bool isLoggedIn) {
    if (isLoggedIn) {
        OnlyAction(_logOutButton, [this] { LogOut(); });
    } else {
        OnlyAction(_logOutButton, [this] { LogIn(); });
    }
    // The button follows the e-mail and the red dot follows the login. Logged in with an empty
    // e-mail, for example, the button is shown and the dot is not.
    Show(_secureAccountButton, AccountManager::AccountEmail().empty());
    Show(_emailNotification, !AccountManager::IsLoggedIn());
}

void UIModalAccount::SetLoggedIn() {
    SetText(_userName, Utils::EscapeRichText(PlayerName()));
    const std::string& email = AccountManager::AccountEmail();
    // An empty e-mail is the sign of an unsecured account: the label then shows a localized note,
    // and the secure button below appears with it.
    SetText(_userEmail, email.empty() ? Term("AccountNotSecuredEmail") : Utils::EscapeRichText(email));
    Show(_secureAccountButton, email.empty());
}

void UIModalAccount::SetUpdateFacebook() {
    // Two separate states are used here: linked decides the button's text and action,
    // HasLinkedFacebook decides between the gold parts and the connected text. With linked false
    // and HasLinkedFacebook true, the row offers Connect but shows no gold.
    const bool linked = AccountManager::IsFbAuthenticated();
    SetText(_facebookButtonText, Term(linked ? "FacebookDisconnectButton" : "Connect"));
    SetFacebookText();
    SetText(_facebookRewardText, Term("WinGold"));
    const bool rewarded = AccountManager::HasLinkedFacebook;
    Show(_facebookRewardText, !rewarded);
    Show(_facebookGoldIcon, !rewarded);
    Show(_facebookGoldIconGlow, !rewarded);
    Show(_fbGold, !rewarded);
    Show(_facebookConnectedText, rewarded);
    Show(_facebookNotification, !AccountManager::IsLoggedIn());
    if (linked) {
        OnlyAction(_facebookConnectButton, [] {
            LogMetric("disconnectFacebook");
            FacebookSignIn::DisconnectFacebookAccount();
        });
    } else {
        OnlyAction(_facebookConnectButton, [] {
            LogMetric("connectFacebook");
            AccountScreens::Show<UIModalFacebookConnect>();
        });
    }
}

void UIModalAccount::SetFacebookText() {
    SetText(_facebookHeader, Term("ConnectToFacebook"));
}

void UIModalAccount::SetGooglePlay() {
    const bool linked = AccountManager::IsGpAuthenticated();
    // The display name needs both the link and a live social session. When linked without a
    // session, the text is the generic connect line, yet the account buttons are shown and the
    // connect button is hidden, because those two follow the link alone.
    if (linked && GooglePlayGames::isSocialAuthenticated()) {
        SetText(_googleText, Utils::EscapeRichText(PlayGamesService::Instance().GetUserDisplayName()));
    } else {
        SetText(_googleText, Term("ConnectToGooglePlay"));
    }
    Show(_googleAccountButtons, linked);
    Show(_googleConnectButton, !linked);
    Show(_googleNotification, !AccountManager::IsLoggedIn());
}

bool UIModalAccount::HasAppleId() {
    return AccountManager::IsAppleAuthenticated();
}

// The text depends on the link alone, the button also on platform support. Not linked and without
// support, the row therefore keeps the connect description but has no button.
void UIModalAccount::SetApple() {
    Show(_appleNotification, !AccountManager::IsLoggedIn());
    // Sign in with Apple does not exist on every platform: without it there is nothing to connect.
    Show(_appleButton, !HasAppleId() && AppleAvailable());
    if (_appleText.Get() != nullptr) {
        SetText(_appleText, Term(HasAppleId() ? "ConnectedToAppleDescription" : "ConnectToAppleDescription"));
    }
}

void UIModalAccount::CheckAppleSignInCredentials() {
    // Without a linked Apple ID there is no credential to ask about, so the row is drawn at once.
    // Only the path that reaches GetCredentialState leaves the drawing to the answer.
    if (!HasAppleId()) {
        SetApple();
        return;
    }
    CheckSubscription();
    const std::string userId = AuthManager::StoredUserId();
    if (!AppleAvailable()) {
        SetApple();
        return;
    }
    AppleSignInService::Instance().GetCredentialState(
        userId, [weak = Weak<UIModalAccount>(this)](const CredentialStateAnswer& answer) {
            UIModalAccount* window = weak.Get();
            // An error or an answer without a state says nothing about the credential, so the
            // stored id and the row stay as they are. The window may also have gone while the
            // answer was under way.
            if (window == nullptr || !answer.error.empty() || !answer.state) return;
            switch (*answer.state) {
                // In both states Apple no longer vouches for the stored user id, so the id is
                // removed before the row is redrawn.
                case CredentialState::Revoked:
                case CredentialState::NotFound:
                    AuthManager::DeleteStoredUserId();
                    window->SetApple();
                    break;
                case CredentialState::Authorized:
                    window->SetApple();
                    break;
                case CredentialState::Transferred:
                    break;
            }
        });
}

// ---------------------------------------------------------------- the player's name

void UIModalAccount::CopyToken() {
    // The name itself, not the label's escaped form of it.
    Clipboard::Instance().SetText(PlayerName());
    if (Text* label = _username.Get()) {
        // A second press during the blink would otherwise leave two fades working on the same
        // label.
        TweenRunner::Instance().KillTweensOf(label);
        const Weak<Text> weak(label);
        // An odd number of yoyo loops ends on the faded side: from full opacity the label goes 1
        // to 0.5, back to 1, and to 0.5 again in 0.6 seconds. The completion step is therefore
        // needed to bring it back to 1, in another 0.2 seconds. It holds the label weakly, as the
        // label may be gone by then.
        Fade(*label, 0.5f, 0.2f)->SetLoops(3, LoopType::Yoyo).OnComplete([weak] {
            if (Text* live = weak.Get()) Fade(*live, 1.0f, 0.2f);
        });
    }
    ShowToast(Term("ConfirmationGetItemTitle"), Term("CoordinatesCopiedConfirmationTitle"), "advisor_circle");
    JsonObject parameters;
    parameters["copyUsername"] = "select";
    // This entry goes through StartScenePort with its own key, unlike LogMetric below, which uses
    // GameControllerPort and the key "action".
    Ports::Get<StartScenePort>().LogMetric("account", parameters);
}

// ---------------------------------------------------------------- log-in, log-out, securing

void UIModalAccount::LogMetric(const std::string& text) {
    Ports::Get<GameControllerPort>().LogMetric("account", {{"action", text}});
}

// Runs for a player who is not logged in. Nothing changes until the popup is confirmed: the
// log-out sits in the confirm action, and cancelling does nothing further.
void UIModalAccount::LogIn() {
    LogMetric("logOutNotSecured");
    UIWindowGeneralPopup::ShowGeneral(
        [] {
            LogMetric("confirmLogOutNotSecured");
            AccountManager::LogOutOfAccountWithWindow(false);
        },
        NothingMore, Term("GameProgress"), Term("AreYouSureSignInOtherAccount"));
    if (UINotification* toasts = UINotification::Instance()) toasts->StopShowingNotifications();
}

void UIModalAccount::LogOut() {
    LogMetric("logOutSecured");
    UIWindowGeneralPopup::ShowGeneral(
        [] {
            LogMetric("confirmLogOutSecured");
            AccountManager::LogOutOfAccountWithWindow(false);
        },
        NothingMore, Term("Logout"), Term("AreYouSureLogOut"));
}

void UIModalAccount::SecureAccount() {
    UIAccountOverlay* overlay = UIAccountOverlay::Current();
    if (overlay == nullptr) {
        log::Error("accounts: no sign-in overlay to secure the account with");
        return;
    }
    // On the window: the overlay is inactive until the routine opens it, and could run nothing.
    StartRoutine(SecureAccountRoutine());
}

Routine UIModalAccount::SecureAccountRoutine() {
    co_await EndOfFrame{};
    LogMetric("secure");
    // The overlay is looked up again because it may have gone during the wait since SecureAccount
    // tested it.
    UIAccountOverlay* overlay = UIAccountOverlay::Current();
    if (overlay == nullptr) co_return;
    SceneObject* view = overlay->secureAccount.Get();
    overlay->OpenView(view);
    if (view != nullptr) {
        // Only the form's description is replaced; a view without a UINewAccount opens with its
        // own texts.
        if (UINewAccount* form = view->GetComponent<UINewAccount>())
            SetText(form->description, Term("SecureAccountDescription"));
    }
}

// ---------------------------------------------------------------- deletion

void UIModalAccount::OnConfirmDelete() {
    if (_hasAutoRenewingSubscription) {
        UIWindowGeneralPopup::ShowGeneral(
            [] {
                Utils::OpenURL(kAppStoreSubscriptions);
                if (ScreenManager* manager = AccountScreens::Manager()) manager->HideAll();
            },
            NothingMore, Term("DeleteAccountSubscriptionActivePopupTitle"),
            Term("DeleteAccountSubscriptionActivePopupText"));
        // The deletion ends here even when the popup is confirmed. After dealing with the
        // subscription, the player has to start it again.
        return;
    }
    // The window closes only when the typed confirmation has really been shown; on failure it
    // stays open.
    if (ShowDeleteAccountFinalConfirmation()) Close();
}

// The flag becomes true only when an active auto-renewing subscription is found, its pack is still
// listed by the store, and HasActiveSubscriptions agrees. The early exits write false explicitly,
// so that a true from an earlier showing does not linger.
void UIModalAccount::CheckSubscription() {
    const SubscriptionsPort& store = Ports::Get<SubscriptionsPort>();
    const auto subscriptions = store.PlayerSubscriptions();
    const auto held = std::find_if(subscriptions.begin(), subscriptions.end(), [](const auto& subscription) {
        return subscription.IsAutoRenewableSubscription && subscription.IsActive;
    });
    if (held == subscriptions.end()) {
        _hasAutoRenewingSubscription = false;
        return;
    }
    const auto packs = store.GameStorePackIds();
    if (std::find(packs.begin(), packs.end(), held->PackId) == packs.end()) {
        _hasAutoRenewingSubscription = false;
        return;
    }
    _hasAutoRenewingSubscription = HasActiveSubscriptions();
}

// Goes by title and pack only. With packs 5 and 7 listed, a titled subscription for pack 7 gives
// true; with only 5 listed it is passed over, and so is one without a special title.
bool UIModalAccount::HasActiveSubscriptions() const {
    const SubscriptionsPort& store = Ports::Get<SubscriptionsPort>();
    const auto packs = store.GameStorePackIds();
    for (const auto& subscription : store.PlayerSubscriptions()) {
        if (subscription.SpecialTitle.empty()) continue;
        // A subscription whose pack the store no longer lists is skipped.
        if (std::find(packs.begin(), packs.end(), subscription.PackId) != packs.end()) return true;
    }
    return false;
}

// ---------------------------------------------------------------- the confirmation window

bool ShowDeleteAccountFinalConfirmation() {
    ScreenManager* manager = AccountScreens::Manager();
    // Tested before HideAndShow, so that the current screen is not hidden for a screen that does
    // not exist.
    if (manager == nullptr || !manager->HasScreen(UIModalTextInputConfirmation::kScreenName)) {
        log::Error("accounts: \"{}\" does not exist here", UIModalTextInputConfirmation::kScreenName);
        return false;
    }
    auto* input = dynamic_cast<UIModalTextInputConfirmation*>(
        manager->HideAndShow(UIModalTextInputConfirmation::kScreenName));
    // The cast gives null when the screen under that name is of another type or none came back;
    // the caller then learns that the step is not set up.
    if (input == nullptr) return false;
    // Nothing is deleted here: the deletion is handed to the text-input screen as its action.
    input->Set([] { AccountManager::DeleteAccount(); }, Term("DeleteAccountFinalPopupTitle"),
               Term("DeleteAccountFinalPopupText"), {});
    return true;
}

UIModalConfirmDeleteAccount::UIModalConfirmDeleteAccount()
    : _subscriptionLink(UIModalAccount::kPlayStoreSubscriptions) {}

void UIModalConfirmDeleteAccount::Awake() {
    BaseScreen::Awake();
    // Cancel is the screen's back button (UIBackButton): it hides the current screen.
    OnClick(_continueButton, [this] {
        UIWindowGeneralPopupToggle::ShowGeneralToggle(
            [this] { OnConfirmDelete(); }, NothingMore, Term("DeleteAccountPopupTitle"),
            Term("DeleteAccountPopupText"), "", "DeleteAccountPopupCheckBox", true);
    });
}

void UIModalConfirmDeleteAccount::OnConfirmDelete() {
    // The flag is the one the account window passed in through Set when it opened this screen; it
    // is not computed again here.
    if (_hasAutoRenewingSubscription) {
        UIWindowGeneralPopup::ShowGeneral(
            [link = _subscriptionLink] {
                // The link was copied into the action, so opening the page does not depend on this
                // window still existing.
                Utils::OpenURL(link);
                if (ScreenManager* manager = AccountScreens::Manager()) manager->HideAll();
            },
            NothingMore, Term("DeleteAccountSubscriptionActivePopupTitle"),
            Term("DeleteAccountSubscriptionActivePopupText"));
        return;
    }
    // The toggle popup closes after this action: the last step replaces this window once it is the
    // current screen again.
    if (ScreenManager* manager = AccountScreens::Manager()) manager->StartRoutine(FinalConfirmation());
}

Routine UIModalConfirmDeleteAccount::FinalConfirmation() {
    // The routine runs on the screen manager and can outlast this window. After the first wait,
    // members may be reached only through the pointer taken from self, never through this.
    const Weak<UIModalConfirmDeleteAccount> self(this);
    // No time limit: the screen manager hands the screen back when the toggle popup has gone, however
    // long that takes. A player who has gone elsewhere meanwhile (another screen settled on top) ends
    // the wait, and so does the window's end.
    while (true) {
        // Waiting comes first in the loop, so the screens are never judged in the same step as the
        // popup's confirm action, when the popup is still open.
        co_await NextFrame{};
        ScreenManager* manager = AccountScreens::Manager();
        UIModalConfirmDeleteAccount* window = self.Get();
        if (manager == nullptr || window == nullptr) co_return;
        // During a pending change or a transition the current screen is not settled yet, and
        // judging it now could mistake a passing state for the player having left.
        if (manager->IsChangePending() || window->IsTransitioning()) continue;
        BaseScreen* current = manager->Current.Get();
        if (current == window) {
            ShowDeleteAccountFinalConfirmation();
            co_return;
        }
        // While the toggle popup is still current, neither test applies and the loop goes on. A
        // typical run is: popup current, wait; change pending, wait; this window current, show the
        // last step. No screen at all counts as having left, like any other screen.
        if (current == nullptr || dynamic_cast<UIWindowGeneralPopupToggle*>(current) == nullptr) {
            log::Warn("accounts: the deletion's last step is not shown (the player left the confirmation)");
            co_return;
        }
    }
}

}  // namespace bluegray
