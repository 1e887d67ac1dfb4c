/*
 * Keeps the account's e-mail and provider flags as static state and runs the operations that
 * replace or end the signed-in account. The setters raise the account update event; ResetData and
 * LoadFromPlayerData go through them. Sign-in and a new account clear the local keys, then hand
 * LoginParams to ReLogin. Server requests run as routines through StartAccountRoutine, because
 * they wait for a reply. Log-out and deletion check that reply first, and only on success clear
 * the secrets and leave Facebook and Google Play.
 */
#include "core/accounts/account_manager.hpp"

#include "core/accounts/ui_modal_account.hpp"

#include "core/accounts/account_routines.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/google_play_games.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/commanders_port.hpp"
#include "core/start/ui_account_overlay.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/facebook_service.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {

namespace {

std::string Term(std::string_view key) {
    return Localization::Instance().Get(key);
}

void DeleteSetting(std::string_view key) {
    Settings& settings = Settings::Instance();
    if (settings.HasKey(key)) settings.DeleteKey(key);
}

void DeleteSecure(std::string_view key) {
    try {
        SecurePreferences& secure = SecurePreferences::Instance();
        if (secure.HasKey(key)) secure.DeleteKey(key);
    } catch (const std::logic_error&) {
        // No secure store in this process: nothing is kept there.
    }
}

void SaveSettings() {
    Settings::Instance().TrySave();
}

void ActionNotCompleted() {
    ShowToast(Term("ActionNotCompleted"), Term("PleaseTryAgainLater"), "error_icon");
}

// The routine of a reply callback that the e-mail screens wait for.
Routine Forward(Routine request, std::shared_ptr<Response> response,
                std::function<void(const Response&)> callback) {
    // The parameters are held by value in the coroutine, since the caller returns before the reply
    // arrives. The request was given this same Response by reference, so it has to outlive the
    // wait. An empty callback is allowed and skipped.
    co_await std::move(request);
    if (callback) callback(*response);
}

// The log-out's and the deletion's steps after the reply, in the order the player sees them.
void LeaveForTheSignInOverlay() {
    // The clean-up runs before the overlay's sign-in view opens, and the history is cleared last,
    // after both. A missing account window or overlay is simply skipped.
    UIWindow::ShowClean(nullptr, true, true);
    // The account window closes with the screens: it is the content of the profile window, which
    // the clean-up above hides.
    if (UIModalAccount* window = UIModalAccount::Find()) window->Close();
    if (UIAccountOverlay* overlay = UIAccountOverlay::Current()) overlay->OpenView(overlay->signIn.Get());
    UIWindow::ClearHistory();
}

void BackToTheCityAndOutOfTheProviders() {
    if (GameManager* controller = GameManager::Instance();
        controller != nullptr && !controller->IsCityViewActive()) {
        Ports::Get<MapPort>().SetUnsubscribeOnEnableOrDisable(true);
        controller->OpenCityView();
    }
    FacebookService& facebook = FacebookService::Instance();
    // The token is read while Facebook is still logged in, as the permissions are removed with it.
    if (facebook.IsLoggedIn()) FacebookSignIn::RemovePermissionsAndLogout(facebook.CurrentAccessToken());
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->uiComponents != nullptr) {
        SceneObject* frame = ui->uiComponents->incomingMarchesFrame.Get();
        if (frame != nullptr && frame->ActiveSelf()) frame->SetActive(false);
    }
    if (GooglePlayGames::isSocialAuthenticated()) GooglePlayGames::SocialSignOut();
}

}  // namespace

// ---------------------------------------------------------------- state

void AccountManager::SetAccountEmail(const std::string& email) {
    // An equal value returns early, so setting the same address twice raises one event at most.
    // The field is written before the event, so listeners that read AccountEmail see the new
    // value.
    if (accountEmail_ == email) return;
    accountEmail_ = email;
    GameManager::FireOnAccountUpdate();
}

void AccountManager::SetIsFbAuthenticated(bool value) {
    if (isFbAuthenticated_ == value) return;
    isFbAuthenticated_ = value;
    GameManager::FireOnAccountUpdate();
}

void AccountManager::SetIsGpAuthenticated(bool value) {
    if (isGpAuthenticated_ == value) return;
    isGpAuthenticated_ = value;
    GameManager::FireOnAccountUpdate();
}

void AccountManager::SetIsAppleAuthenticated(bool value) {
    if (isAppleAuthenticated_ == value) return;
    isAppleAuthenticated_ = value;
    GameManager::FireOnAccountUpdate();
}

// Without parameters every flag falls to false and the e-mail to empty; with them each flag
// follows its own force field. With only forceGooglePlay set, Google Play becomes true and the
// other two false. Each setter raises its own event, so a listener may run while later flags still
// hold their old values.
void AccountManager::ResetData(const std::optional<LoginParams>& loginParams) {
    SetAccountEmail("");
    SetIsFbAuthenticated(loginParams && loginParams->forceFbSignUp);
    SetIsGpAuthenticated(loginParams && loginParams->forceGooglePlay);
    SetIsAppleAuthenticated(loginParams && loginParams->forceAppleSignIn);
}

// One link or an e-mail address is enough. HasLinkedFacebook doesn't count here.
bool AccountManager::IsLoggedIn() {
    return isFbAuthenticated_ || isGpAuthenticated_ || isAppleAuthenticated_ || !accountEmail_.empty();
}

void AccountManager::LoadFromPlayerData(bool fbUserId, bool fbConnected, bool appleUserId, bool gpUserId,
                                        const std::string& accountEmail) {
    SetIsFbAuthenticated(fbUserId);
    HasLinkedFacebook = fbConnected;
    // An absent Apple id leaves the flag alone, so a true set by ResetData from forceAppleSignIn
    // survives player data that carries no such id. Facebook and Google Play follow the data both
    // ways.
    if (appleUserId) SetIsAppleAuthenticated(true);
    SetIsGpAuthenticated(gpUserId);
    SetAccountEmail(accountEmail);
}

// Writes the fields directly instead of through the setters, so no account update is raised.
void AccountManager::Reset() {
    accountEmail_.clear();
    isFbAuthenticated_ = isGpAuthenticated_ = isAppleAuthenticated_ = false;
    HasLinkedFacebook = false;
}

// ---------------------------------------------------------------- sign-in and new accounts

void AccountManager::SignInAccount(const std::string& email, const std::string& password) {
    // The parameters take the credentials before anything is cleared; ClearPrefs then runs before
    // ReLogin, so the next login starts without the former account's keys.
    LoginParams loginParams;
    loginParams.SetForEmailSignIn(email, password);
    GameManager::FireOnAccountUpdate();
    ClearPrefs();
    ReLogin(std::move(loginParams));
}

// The keys go before the login starts, as in SignInAccount, and the window history goes too.
// AccountLoggedIn is raised once ReLogin returns; ReLogin hands back no result, so the event says
// nothing about a server reply.
void AccountManager::StartNewAccount() {
    LoginParams loginParams;
    loginParams.SetForNewAccount();
    UIWindow::ClearHistory();
    ClearPrefs();
    ReLogin(std::move(loginParams));
    AccountLoggedIn.Invoke();
}

void AccountManager::CreateNewAccount(const std::string& email, const std::string& password,
                                      std::function<void(const Response&)> callback) {
    // One Response is shared by the request, which writes into it, and Forward, which reads it
    // afterwards. It is copied into Forward rather than moved, because the order of evaluating the
    // arguments isn't fixed and the other one dereferences it.
    auto response = std::make_shared<Response>();
    StartAccountRoutine(Forward(RequestManager::Instance().CreateNewAccount(email, password, *response),
                                response, std::move(callback)));
}

void AccountManager::ForgotAccountPassword(const std::string& account,
                                           std::function<void(const Response&)> callback) {
    auto response = std::make_shared<Response>();
    StartAccountRoutine(Forward(RequestManager::Instance().ForgotAccountPassword(account, *response),
                                response, std::move(callback)));
}

// ---------------------------------------------------------------- per-account settings

const std::vector<std::string>& AccountManager::PerAccountSettings() {
    // ClearPrefs names these keys itself instead of walking the list, so a new per-account key has
    // to be added in both places.
    static const std::vector<std::string> keys = {
        "readMonsterAttackReport",      "playerCanCollectRateAppReward",
        "RESEARCH_NEW_SEEN_ARRAY",      "ALLIANCE_RESEARCH_NEW_SEEN_ARRAY",
        "playerSideSelectionDisplayed", "battleRoyaleTroops",
        "WebShopTokenExpiration",       "WebShopToken",
        "DeniedGooglePlayLoadGame"};
    return keys;
}

const std::vector<std::string>& AccountManager::PerAccountSecurePreferences() {
    static const std::vector<std::string> keys = {"AppleUserIdKey", "WebShopToken", "WebShopTokenExpiration"};
    return keys;
}

// The full clearing, used before a login with other parameters. Absent keys are passed over, so
// running it twice does no harm.
void AccountManager::ClearPrefs() {
    Ports::Get<CommandersPort>().DeleteCommanderPresetPrefs(0);
    DeleteSetting("readMonsterAttackReport");
    DeleteSetting("playerCanCollectRateAppReward");
    DeleteSecure("AppleUserIdKey");
    DeleteSetting("RESEARCH_NEW_SEEN_ARRAY");
    DeleteSetting("ALLIANCE_RESEARCH_NEW_SEEN_ARRAY");
    DeleteSetting("playerSideSelectionDisplayed");
    DeleteSetting("battleRoyaleTroops");
    DeleteSetting("WebShopTokenExpiration");
    DeleteSetting("WebShopToken");
    // The store keeps the web-shop token in the secure preferences.
    DeleteSecure("WebShopTokenExpiration");
    DeleteSecure("WebShopToken");
    DeleteSetting("DeniedGooglePlayLoadGame");
    SaveSettings();
}

// Narrower than ClearPrefs: the attack-report, rate-reward and two research-seen keys stay. Only
// the log-out with a window passes true and so removes the Google Play answer as well.
void AccountManager::ClearAccountSecrets(bool withGooglePlayAnswer) {
    // The account's own choices, and every token and id of it the client keeps; one save for all.
    Ports::Get<CommandersPort>().DeleteCommanderPresetPrefs(0);
    DeleteSetting("playerSideSelectionDisplayed");
    DeleteSetting("battleRoyaleTroops");
    DeleteSecure("AppleUserIdKey");
    DeleteSetting("WebShopTokenExpiration");
    DeleteSetting("WebShopToken");
    // The store keeps the web-shop token in the secure preferences.
    DeleteSecure("WebShopTokenExpiration");
    DeleteSecure("WebShopToken");
    if (withGooglePlayAnswer) DeleteSetting("DeniedGooglePlayLoadGame");
    SaveSettings();
}

// ---------------------------------------------------------------- log-out and deletion

void AccountManager::LogOutOfAccount() {
    StartAccountRoutine(LogOutRoutine());
}

// deleteAccount doesn't change the request, which is a log-out either way; it only adds the
// deletion notice at the end.
void AccountManager::LogOutOfAccountWithWindow(bool deleteAccount) {
    StartAccountRoutine(LogOutWithWindowRoutine(deleteAccount));
}

void AccountManager::DeleteAccount() {
    StartAccountRoutine(DeleteAccountRoutine());
}

Routine AccountManager::LogOutRoutine() {
    Response response;
    // A throw is reported and leaves response default-constructed; the code check below then
    // decides, so an exception and a refused reply share one path.
    try {
        response = co_await RequestManager::Instance().LogOutAccount();
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("LogOutOfAccount: ") + e.what());
    }
    // Nothing local has been touched up to here, so a failed request leaves the player's keys and
    // screens as they were.
    if (response.Code() != Response::OK) {
        ActionNotCompleted();
        co_return;
    }
    UIWindow::ClearHistory();
    // Not only the account's choices: its Apple id and web-shop token go too, so that the account
    // signed in next never reaches the store with the logged-out one's token.
    ClearAccountSecrets(false);
    UIWindow::ShowClean(nullptr, true, true);
    FacebookService& facebook = FacebookService::Instance();
    if (facebook.IsLoggedIn()) FacebookSignIn::RemovePermissionsAndLogout(facebook.CurrentAccessToken());
    if (GooglePlayGames::isSocialAuthenticated()) GooglePlayGames::SocialSignOut();
}

Routine AccountManager::LogOutWithWindowRoutine(bool deleteAccount) {
    Response response;
    try {
        response = co_await RequestManager::Instance().LogOutAccount();
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("LogOutOfAccountWithWindow: ") + e.what());
    }
    if (response.Code() != Response::OK) {
        ActionNotCompleted();
        co_return;
    }
    co_await NextFrame{};  // the engine's unloading of what nothing uses any more
    LeaveForTheSignInOverlay();
    ClearAccountSecrets(true);
    BackToTheCityAndOutOfTheProviders();
    if (deleteAccount) {
        NativePopups::Instance().Show(Term("DeleteAccountConfirmationNotificationTitle"),
                                      Term("DeleteAccountConfirmationNotificationText"), {Term("Continue")});
    }
}

// Follows the windowed log-out without its frame of waiting, keeps the Google Play answer, and
// ends a successful deletion with the notice unconditionally.
Routine AccountManager::DeleteAccountRoutine() {
    Response response;
    try {
        response = co_await RequestManager::Instance().DeleteAccount();
    } catch (const std::exception& e) {
        log::Error("DeleteAccount: {}", e.what());
    }
    if (response.Code() != Response::OK) {
        ActionNotCompleted();
        co_return;
    }
    LeaveForTheSignInOverlay();
    // A deleted account's tokens are as dead as a logged-out one's: the web-shop token goes too.
    ClearAccountSecrets(false);
    BackToTheCityAndOutOfTheProviders();
    NativePopups::Instance().Show(Term("DeleteAccountConfirmationNotificationTitle"),
                                  Term("DeleteAccountConfirmationNotificationText"), {Term("Continue")});
}

}  // namespace bluegray
