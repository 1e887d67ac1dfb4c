/*
 * Runs both connect windows as small state machines: a status picks the visible view, and sign-in
 * replies, button presses and hiding change it. A Facebook attempt goes from Connect through login
 * and link request to OnConnectSuccess or OnConnectFailed; a Google one enters at
 * GooglePlayLoginCallback and ends in ShowSuccessConnectWindow or ShowFailedConnectWindow. A reply
 * that names another game account opens a question instead of ending the attempt. Reply handlers
 * hold the window weakly, since it may be gone when they run. Success must be recorded before
 * hiding, because OnHide undoes a sign-in not marked as linked.
 */
#include "core/accounts/ui_modal_connect.hpp"
#include "foundation/text/string_helpers.hpp"

#include <charconv>

#include "core/accounts/account_manager.hpp"
#include "core/accounts/account_routines.hpp"
#include "core/accounts/account_screens.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/google_play_games.hpp"
#include "core/game/game_manager.hpp"
#include "core/start/ui_account_overlay.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/facebook_service.hpp"
#include "platform/standins/play_games_service.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/quests_port.hpp"

namespace bluegray {

namespace {

std::string ConnectTerm(std::string_view key) {
    return Localization::Instance().Get(key);
}

void ShowView(const Weak<SceneObject>& view, bool shown) {
    if (SceneObject* live = view.Get()) live->SetActive(shown);
}

template <typename T>
void ShowPart(const Weak<T>& part, bool shown) {
    if (T* live = part.Get()) live->Object().SetActive(shown);
}

void SetText(const Weak<Text>& label, const std::string& text) {
    if (Text* live = label.Get()) live->text = text;
}

// Replaces the button's listeners instead of adding one. FillSelect and ShowConfirm run again for
// each new choice, and with OnClick a second run would leave two handlers, so one press would act
// twice.
void OnlyAction(const Weak<Button>& button, std::function<void()> action) {
    if (Button* live = button.Get()) {
        live->onClick.RemoveAllListeners();
        live->onClick.AddListener(std::move(action));
    }
}

void OnClick(const Weak<Button>& button, std::function<void()> action) {
    if (Button* live = button.Get()) live->onClick.AddListener(std::move(action));
}

void HideCurrentScreen() {
    if (ScreenManager* manager = AccountScreens::Manager()) manager->Hide();
}

// A power that fails to convert is logged and shown as 0, so one bad field in the reply does not
// keep the player from the account choice.
std::string PowerText(const JsonNode* node) {
    try {
        return Utils::FormatNumber(ConvertJson::ToInt64(tolerant_json::Member(node, "power")));
    } catch (const std::exception& e) {
        log::Warn("accounts: unreadable \"power\" in the link reply ({})", e.what());
        return Utils::FormatNumber(0);
    }
}

void ShowDisplayKingdom(const Weak<Text>& label, const std::shared_ptr<User>& user) {
    SetText(label, user != nullptr ? std::to_string(user->DisplayKingdomId()) : std::string());
}

}  // namespace

std::string ConnectTermsText() {
    return TermsText(false);
}

// The text counts as a number only when all of it parses into 64 bits: "007" becomes "7", while
// "12a", an empty text or a number out of range comes back unchanged. Applying it to its own
// result changes nothing, which SetViews relies on.
std::string KingdomDisplayName(const std::string& kingdom) {
    // No kingdom list with names is loaded on the client: the number is its name.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(kingdom.data(), kingdom.data() + kingdom.size(), number);
    if (error == std::errc() && end == kingdom.data() + kingdom.size()) return std::to_string(number);
    return kingdom;
}

// ================================================================ Facebook

UIModalFacebookConnect* UIModalFacebookConnect::Registered() {
    return AccountScreens::Registered<UIModalFacebookConnect>();
}

void UIModalFacebookConnect::Awake() {
    BaseScreen::Awake();
    OnClick(_connectButton, [this] { Connect(); });
    // The close button hides the screen itself (UICloseWindowButton), the back key too.
}

void UIModalFacebookConnect::OnEnable() {
    BaseScreen::OnEnable();
    // The flag counts for one showing: it has to be earned again by a finished link, or OnHide
    // treats the window as abandoned.
    _isConnected = false;
    // Draws the status left from before the showing: a waiting SelectAccount brings up the choice,
    // while the Cancel of the last hide falls into the default case and gives the intro.
    Set(_status);
}

bool UIModalFacebookConnect::CanOpenModal() const {
    return !Object().ActiveInHierarchy() && (_status == FacebookConnectionStatus::SelectAccount ||
                                             _status == FacebookConnectionStatus::Confirm);
}

// Hides all five views first, so that at most one is visible afterwards. The status kept is not
// always the one passed in: Ready, Failed, Cancel and Success all show the intro and are stored as
// Ready.
void UIModalFacebookConnect::Set(FacebookConnectionStatus status) {
    for (const Weak<SceneObject>* view :
         {&_selectAccountView, &_confirmAccountView, &_introView, &_failed, &_success}) {
        ShowView(*view, false);
    }
    switch (status) {
        // Only the view is switched here. Which side was picked is known to ShowConfirm alone, so
        // the select buttons call it right after Set to fill the labels and the continue button.
        case FacebookConnectionStatus::Confirm:
            _status = status;
            ShowView(_confirmAccountView, true);
            break;
        case FacebookConnectionStatus::SelectAccount:
            _status = status;
            ShowView(_selectAccountView, true);
            FillSelect();
            break;
        default:
            ShowView(_introView, true);
            FillIntro();
            _status = FacebookConnectionStatus::Ready;
            break;
    }
}

void UIModalFacebookConnect::FillIntro() {
    // The reward is offered for a first link only. Once Facebook has been linked the holder is
    // hidden and its text left alone; otherwise {AMOUNT} takes the formatted 1000.
    ShowView(_goldRewardHolder, !AccountManager::HasLinkedFacebook);
    if (!AccountManager::HasLinkedFacebook) {
        SetText(_goldReward, Utils::ReplaceAll(ConnectTerm("FacebookGoldRewardDynamic"), "{AMOUNT}",
                                               Utils::FormatNumber(kGoldReward)));
    }
    SetText(_tosValue, ConnectTermsText());
}

// Puts the running game's player beside the account of the last link reply. Without a player the
// device side shows an empty name, power 0 and no kingdom. The Facebook power is already formatted
// by PowerText, so it goes in as it is.
void UIModalFacebookConnect::FillSelect() {
    const auto& user = Game::Instance().m_User;
    SetText(_mobileUserName, Utils::EscapeRichText(user != nullptr ? user->Name : std::string()));
    SetText(_mobileUserPower, Utils::FormatNumber(user != nullptr ? user->Power : 0));
    ShowDisplayKingdom(_mobileKingdom, user);
    SetText(_facebookUserName, Utils::EscapeRichText(_facebookName));
    SetText(_facebookUserPower, _facebookPower);
    SetText(_fbKingdom, _facebookKingdom.empty()
                            ? std::string()
                            : Utils::EscapeRichText(KingdomDisplayName(_facebookKingdom)));
    // The handlers move on to Confirm, which leaves these two buttons alone; FillSelect, which
    // replaces their listeners, does not run from inside one of them.
    OnlyAction(_selectMobileButton, [this] {
        Set(FacebookConnectionStatus::Confirm);
        ShowConfirm(false);
    });
    OnlyAction(_selectFacebookButton, [this] {
        Set(FacebookConnectionStatus::Confirm);
        ShowConfirm(true);
    });
}

void UIModalFacebookConnect::ShowConfirm(bool facebook) {
    const auto& user = Game::Instance().m_User;
    SetText(_selectedAccountName,
            Utils::EscapeRichText(facebook ? _facebookName : (user != nullptr ? user->Name : std::string())));
    // The side completes the localisation keys: for Facebook they are
    // "SelectAccountFacebookConfirm", "SelectAccountFacebookInfo1" and
    // "SelectAccountFacebookInfo2". A new side would need all three terms.
    const char* side = facebook ? "Facebook" : "Mobile";
    SetText(_confirmAccountDescription, ConnectTerm(std::string("SelectAccount") + side + "Confirm"));
    SetText(_confirmAccountInfo1, ConnectTerm(std::string("SelectAccount") + side + "Info1"));
    SetText(_confirmAccountInfo2, ConnectTerm(std::string("SelectAccount") + side + "Info2"));
    ShowPart(_fbImage, facebook);
    ShowPart(_mobileImage, !facebook);
    const Weak<UIModalFacebookConnect> self(this);
    // The choice is copied into the handler, so a later press sends the side shown on this view.
    // Its reply returns to the same two methods as the first link request, and one without a
    // "facebook" member then completes the link.
    OnlyAction(_continueButton, [self, choice = std::string(facebook ? "facebook" : "mobile")] {
        StartAccountRoutine(FacebookSignIn::IChooseFacebookLinkAccount(
            choice,
            [self] {
                if (auto* window = self.Get()) window->OnConnectFailed();
            },
            [self](const JsonNode* message, bool reloadScene) {
                if (auto* window = self.Get()) window->OnConnectSuccess(message, reloadScene);
            }));
    });
}

void UIModalFacebookConnect::Connect() {
    const Weak<UIModalFacebookConnect> self(this);
    FacebookSignIn::CallFBLogin([self](bool loggedIn) {
        UIModalFacebookConnect* window = self.Get();
        if (window == nullptr) return;
        if (!loggedIn) {
            window->OnConnectFailed();
            return;
        }
        // The limited-login profile of the iPhone's tracking transparency does not exist on this
        // platform: the access token is the credential.
        FacebookSignIn::GetFBUserName();
        const auto token = FacebookService::Instance().CurrentAccessToken();
        // A login can report success and still leave no access token; without one there is nothing
        // to link with, so it ends as a failure.
        if (!token) {
            window->OnConnectFailed();
            return;
        }
        FacebookSignIn::FacebookLinkAccount(
            token->UserId, token->TokenString,
            [self] {
                if (auto* live = self.Get()) live->OnConnectFailed();
            },
            [self](const JsonNode* message, bool reloadScene) {
                if (auto* live = self.Get()) live->OnConnectSuccess(message, reloadScene);
            },
            false);
    });
}

// An accepted request is not yet a link. With a "facebook" member in the reply, that account is
// stored and the player must choose; without it the link is done.
void UIModalFacebookConnect::OnConnectSuccess(const JsonNode* message, bool reloadScene) {
    const JsonNode* other = tolerant_json::Member(message, "facebook");
    if (other == nullptr) {
        // Must be set before HideCurrentScreen below, or OnHide would clear the link flag and log
        // out of the account just linked.
        _isConnected = true;
        _status = FacebookConnectionStatus::Success;
        GameManager::FireOnUpdateFacebookConnect();
        if (reloadScene) {
            ReLogin(std::nullopt);
        } else {
            AccountManager::SetIsFbAuthenticated(true);
            // Fired again because the first event went out before the flag was set; listeners that
            // read the flag see the linked state only now.
            GameManager::FireOnUpdateFacebookConnect();
        }
        ShowToast(ConnectTerm("SuccesfulConnectedFacebook"), ConnectTerm("ConnectedSuccesfulInfo1"),
                  "fb_icon_round");
        HideCurrentScreen();
        return;
    }
    _facebookName.clear();
    _facebookPower.clear();
    _facebookKingdom.clear();
    _status = FacebookConnectionStatus::SelectAccount;
    _facebookName = ReplyText(other, "name", "accounts: link");
    _facebookPower = PowerText(other);
    _facebookKingdom = ReplyText(other, "k", "accounts: link");
    // A window that becomes visible draws itself in OnEnable from the status and the three
    // strings, so all of them are filled before Show.
    if (ScreenManager* manager = AccountScreens::Manager();
        manager != nullptr && manager->HasScreen(kScreenName)) {
        manager->Show(kScreenName);
    }
    // Covers a window that was already on screen and got no OnEnable. Drawing twice does no harm,
    // as the labels are overwritten and the listeners replaced.
    Set(FacebookConnectionStatus::SelectAccount);
}

void UIModalFacebookConnect::OnConnectFailed() {
    _status = FacebookConnectionStatus::Failed;
    ShowToast(ConnectTerm("FailedConnectedFacebook"), ConnectTerm("FacebookFailToConnectfulInfo1"),
              "error_icon");
    HideCurrentScreen();
    // Does not rely on the hide: without a screen manager HideCurrentScreen does nothing, and
    // OnHide would not log out.
    FacebookSignIn::RemovePermissionsAndLogout(FacebookService::Instance().CurrentAccessToken());
}

void UIModalFacebookConnect::LogOutOfFacebook() {
    FacebookService& facebook = FacebookService::Instance();
    if (facebook.IsInitialized() && facebook.IsLoggedIn())
        FacebookSignIn::RemovePermissionsAndLogout(facebook.CurrentAccessToken());
}

void UIModalFacebookConnect::OnHide() {
    BaseScreen::OnHide();
    _status = FacebookConnectionStatus::Cancel;
    // After a finished link the sign-in stays. Every other way of closing, also with the account
    // choice still open, takes it back.
    if (_isConnected) return;
    AccountManager::SetIsFbAuthenticated(false);
    GameManager::FireOnUpdateFacebookConnect();
    LogOutOfFacebook();
}

// ================================================================ Google Play Games

UIModalGooglePlayConnect* UIModalGooglePlayConnect::Registered() {
    return AccountScreens::Registered<UIModalGooglePlayConnect>();
}

void UIModalGooglePlayConnect::Awake() {
    BaseScreen::Awake();
    OnClick(_connectButton,
            [] { GooglePlayGames::SocialAuthenticate(PlayGamesConnectionType::Normal, false, true); });
    OnClick(_switchYesButton, [this] { SwitchAccounts(); });
    OnClick(_newGameYesButton, [this] { Login(); });
    OnClick(_loseAccountYesButton, [this] { Login(); });
    // Declining any of the questions is handled like a failed link: toast, hidden window and
    // sign-out.
    for (const Weak<Button>* no : {&_switchNoButton, &_newGameNoButton, &_loseAccountNoButton}) {
        OnClick(*no, [this] { ShowFailedConnectWindow(); });
    }
    // The close button hides the screen itself (UICloseWindowButton), the back key too.
}

void UIModalGooglePlayConnect::OnEnable() {
    BaseScreen::OnEnable();
    // Set again by a link attempt, so closing an untouched intro brings no failure toast.
    _showConnectionFailed = false;
    SetViews();
}

bool UIModalGooglePlayConnect::ShouldShowView() const {
    return !Object().ActiveInHierarchy() && (_status == GooglePlayConnectionStatus::NewGame ||
                                             _status == GooglePlayConnectionStatus::SwitchAccount ||
                                             _status == GooglePlayConnectionStatus::LoseAccount);
}

// Draws from the status field, so callers assign it before the call. Ready, Failed, Cancel and
// Success all give the intro and leave Ready behind.
void UIModalGooglePlayConnect::SetViews() {
    for (const Weak<SceneObject>* view :
         {&_introView, &_newGameView, &_switchAccountView, &_loseAccountView}) {
        ShowView(*view, false);
    }
    switch (_status) {
        case GooglePlayConnectionStatus::LoseAccount:
            ShowView(_loseAccountView, true);
            break;
        case GooglePlayConnectionStatus::SwitchAccount: {
            ShowView(_switchAccountView, true);
            // The stored value is overwritten with its display form. SetViews may run several
            // times for one reply, which works because a converted number converts to itself.
            if (!_googlePlayKingdom.empty()) _googlePlayKingdom = KingdomDisplayName(_googlePlayKingdom);
            std::string text = ConnectTerm("ConnectToGoogleOtherAccountDescription");
            text =
                Utils::ReplaceAll(std::move(text), "{PLAYER_NAME}", Utils::EscapeRichText(_googlePlayName));
            text = Utils::ReplaceAll(std::move(text), "{FRONT_NUMBER}",
                                     Utils::EscapeRichText(_googlePlayKingdom));
            SetText(_switchDescription, text);
            break;
        }
        case GooglePlayConnectionStatus::NewGame:
            ShowView(_newGameView, true);
            break;
        default:
            ShowView(_introView, true);
            SetText(_tos, ConnectTermsText());
            _status = GooglePlayConnectionStatus::Ready;
            break;
    }
}

// Takes the result of a Google sign-in and acts by its connection type: Normal and ForceConnect
// link the account to the running game, Login starts a new login with it, and other types do
// nothing.
void UIModalGooglePlayConnect::GooglePlayLoginCallback(const std::string& userId, const std::string& tokenId,
                                                       int connectionType) {
    if (userId.empty() && tokenId.empty()) {
        ShowFailedConnectWindow();
        return;
    }
    const auto type = static_cast<PlayGamesConnectionType>(connectionType);
    if (type == PlayGamesConnectionType::Normal || type == PlayGamesConnectionType::ForceConnect) {
        // Held apart until ShowSuccessConnectWindow makes it the linked id, so a failed or
        // declined attempt leaves GooglePlayUserID as it was.
        _googlePlayTempUserId = userId;
        _showConnectionFailed = true;
        // This Google account is already the linked one, so the attempt succeeds without a request
        // or a reload.
        if (userId == GooglePlayUserID) {
            ShowSuccessConnectWindow(false);
            return;
        }
        const Weak<UIModalGooglePlayConnect> self(this);
        GooglePlayGames::GooglePlayLinkAccount(
            userId, tokenId,
            [self] {
                if (auto* window = self.Get()) window->ShowFailedConnectWindow();
            },
            [self](const JsonNode* message, bool reloadScene) {
                if (auto* window = self.Get()) window->LinkGooglePlayAccount(message, reloadScene);
            });
        return;
    }
    if (type == PlayGamesConnectionType::Login) {
        LoginParams loginParams;
        loginParams.SetGoogleInfo(userId, tokenId);
        AccountManager::SetIsGpAuthenticated(true);
        Settings::Instance().SetString("googleProgressSaved", userId);
        Settings::Instance().TrySave();
        ReLogin(std::move(loginParams));
    }
}

void UIModalGooglePlayConnect::LinkGooglePlayAccount(const JsonNode* message, bool reloadScene) {
    _selectedAccounts = message != nullptr ? *message : JsonNode();
    const JsonNode* other = tolerant_json::Member(message, "googlePlay");
    if (other == nullptr) {
        // No other game account is involved, but this one may already have a Google id. With none
        // the link is complete; with id "A" linked and "B" just signed in, the player is asked
        // first through NewGame.
        if (GooglePlayUserID.empty()) {
            ShowSuccessConnectWindow(reloadScene);
            return;
        }
        _status = GooglePlayConnectionStatus::NewGame;
        SetViews();
        InterfaceBlocking::Instance().UnBlockUI("");
        return;
    }
    if (tolerant_json::Member(other, "name") != nullptr)
        _googlePlayName = ReplyText(other, "name", "accounts: link");
    if (tolerant_json::Member(other, "k") != nullptr)
        _googlePlayKingdom = ReplyText(other, "k", "accounts: link");
    InterfaceBlocking::Instance().UnBlockUI("");
    // The window is not brought up here. If it is hidden, the status stays and ShouldShowView
    // reports the waiting question.
    _status = GooglePlayConnectionStatus::SwitchAccount;
    SetViews();
}

// Asks the further LoseAccount question only when there is neither a login known to AccountManager
// nor a linked Google id; its Yes button then leads to Login too.
void UIModalGooglePlayConnect::SwitchAccounts() {
    if (AccountManager::IsLoggedIn() || !GooglePlayUserID.empty()) {
        Login();
        return;
    }
    _status = GooglePlayConnectionStatus::LoseAccount;
    SetViews();
}

void UIModalGooglePlayConnect::Login() {
    // The block is lifted by ShowFailedConnectWindow, or by ShowSuccessConnectWindow when no
    // reload follows; a new ending of the switch has to lift it as well.
    InterfaceBlocking::Instance().BlockUI("");
    const Weak<UIModalGooglePlayConnect> self(this);
    StartAccountRoutine(GooglePlayGames::ISwitchGooglePlayAccount(
        [self] {
            if (auto* window = self.Get()) window->ShowFailedConnectWindow();
        },
        [self](bool reloadScene) {
            if (auto* window = self.Get()) window->ShowSuccessConnectWindow(reloadScene);
        }));
}

void UIModalGooglePlayConnect::ShowSuccessConnectWindow(bool reloadScene) {
    // Comes before the hide because OnHide reads this flag and would otherwise sign out of the
    // account just linked.
    AccountManager::SetIsGpAuthenticated(true);
    GooglePlayUserID = _googlePlayTempUserId;
    Settings::Instance().SetString("googleProgressSaved", GooglePlayUserID);
    Settings::Instance().TrySave();
    if (reloadScene) {
        ReLogin(std::nullopt);
    } else {
        InterfaceBlocking::Instance().UnBlockUI("");
    }
    _status = GooglePlayConnectionStatus::Success;
    HideCurrentScreen();
    Ports::Get<QuestsPort>().CheckCompletedAchievements();
    const auto& user = Game::Instance().m_User;
    // The limit itself does not count: power 38 closes the onboarding, 37 leaves it open.
    if (user != nullptr && user->Power > kOnboardingPower) Ports::Get<TutorialPort>().CloseOnboarding();
}

void UIModalGooglePlayConnect::FailureToast() {
    ShowToast(ConnectTerm("FailedConnectedGooglePlay"), ConnectTerm("GooglePlayFailToConnectfulInfo1"),
              "error_icon");
}

void UIModalGooglePlayConnect::ShowFailedConnectWindow() {
    InterfaceBlocking::Instance().UnBlockUI("");
    _status = GooglePlayConnectionStatus::Failed;
    FailureToast();
    HideCurrentScreen();
    // Needed besides the sign-out in OnHide, which returns early while the Google flag is set.
    GooglePlayGames::SocialSignOut();
}

void UIModalGooglePlayConnect::OnHide() {
    BaseScreen::OnHide();
    _status = GooglePlayConnectionStatus::Cancel;
    if (AccountManager::IsGpAuthenticated()) return;
    if (GooglePlayGames::isSocialAuthenticated()) GooglePlayGames::SocialSignOut();
    if (_showConnectionFailed) FailureToast();
}

}  // namespace bluegray
