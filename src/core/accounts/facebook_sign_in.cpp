/*
 * Logs the player in to Facebook, fetches the player's name, and links or unlinks the Facebook
 * account of the current game account. Login calls pass through the service's initialization when
 * it is not ready, then through a shared login step that may ask twice. Linking, choosing and
 * disconnecting are coroutines that send a request to the game server and change the account flags
 * only by its reply code. The retry count and the last login's text are static, shared by all
 * callers until Reset.
 */
#include "core/accounts/facebook_sign_in.hpp"

#include "core/accounts/account_manager.hpp"
#include "core/accounts/account_routines.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

namespace {

std::string Term(std::string_view key) {
    return Localization::Instance().Get(key);
}

FacebookService& Facebook() {
    return FacebookService::Instance();
}

// What a login answered, without its token.
std::string Outcome(const FacebookLoginResult& result) {
    // An error is reported ahead of a cancellation, and the token is named only as granted or not,
    // which keeps its text out of the log.
    if (!result.Error.empty()) return "error: " + result.Error;
    if (result.Cancelled) return "cancelled";
    return result.AccessToken ? "a token was granted" : "no token";
}

std::string MessageText(const Response& response) {
    return response.HasMessage() ? boost::json::serialize(response.Message()) : std::string();
}

// Waits frame by frame, without a limit, until there is a protocol client to send on.
Routine WaitForClient() {
    while (!RequestManager::Instance().HasClient()) co_await NextFrame{};
}

}  // namespace

void FacebookSignIn::Reset() {
    // Without this a later session would start with the name retries already used up.
    currentRetries = 0;
    lastResponse.clear();
}

void FacebookSignIn::CheckFBInitStatus() {
    if (!Facebook().IsInitialized()) CallFBInit();
}

void FacebookSignIn::CallFBInit() {
    // A finished initialization goes straight on to a login through OnInitComplete, so calling
    // this can put a login in front of the player.
    Facebook().Init([] { OnInitComplete(); }, [](bool) {});
}

void FacebookSignIn::OnInitComplete() {
    CallFBLogin([](bool loggedIn) {
        log::Info("FB.Init completed: Is user logged in? {}", loggedIn ? "True" : "False");
        if (loggedIn) GetFBUserName();
    });
}

void FacebookSignIn::CallFBLogin(std::function<void(bool)> callback) {
    FacebookService& service = Facebook();
    if (service.IsInitialized()) {
        // An existing login is reused: the callback runs before this call returns. On the other
        // paths it runs when the service answers, so callers must cope with both timings.
        if (service.IsLoggedIn()) {
            if (callback) callback(true);
            return;
        }
        FBLoginLogic(std::move(callback));
        return;
    }
    // The callback is copied into the lambda because initialization may finish after this call has
    // returned.
    service.Init([callback] { FBLoginLogic(callback); }, nullptr);
}

void FacebookSignIn::FBLoginLogic(std::function<void(bool)> callback) {
    // The outcome is judged by IsLoggedIn, not by the token alone. Logged in gives true after one
    // request; no login and no token, as after a cancellation, gives false; a token without a
    // login leads to the second request. That one is final, so the player is asked at most twice.
    Facebook().LogInWithReadPermissions(ReadPermissions, [callback](const FacebookLoginResult& first) {
        log::Info("Facebook first call result: {}", Outcome(first));
        if (Facebook().IsLoggedIn()) {
            if (callback) callback(true);
            return;
        }
        if (!first.AccessToken) {
            if (callback) callback(false);
            return;
        }
        // A token without a logged-in user: stale permissions. Revoke them and ask once more.
        Facebook().API("me/permissions?access_token=" + first.AccessToken->TokenString,
                       FacebookHttpMethod::DELETE, [](const FacebookGraphResult& result) {
                           log::Info("Permissions deleted : {}",
                                     result.Error.empty() ? "done" : result.Error);
                       });
        Facebook().LogInWithReadPermissions(ReadPermissions, [callback](const FacebookLoginResult& second) {
            log::Info("Facebook second call result: {}", Outcome(second));
            if (callback) callback(Facebook().IsLoggedIn());
        });
    });
}

void FacebookSignIn::CallFBLoginForPublish() {
    Facebook().LogInWithPublishPermissions(PublishPermissions,
                                           [](const FacebookLoginResult& result) { LoginCallback(result); });
}

void FacebookSignIn::LoginCallback(const FacebookLoginResult& result) {
    // An error is checked before the login state, because a player who was already logged in can
    // still get an error from the publish request. Whatever is neither an error nor a login is
    // recorded as a cancellation.
    if (!result.Error.empty()) {
        lastResponse = "Error Response:\n" + result.Error;
    } else if (Facebook().IsLoggedIn()) {
        lastResponse = "Login was successful!";
        CheckFBInitStatus();
        GetFBUserName();
    } else {
        lastResponse = "Login cancelled by Player";
    }
}

void FacebookSignIn::GetFBUserName() {
    // A name that is already known is not requested again; a missing or empty one is.
    const auto& name = Game::Instance().m_FBUserName;
    if (name && !name->empty()) return;
    Facebook().API("me?fields=name", FacebookHttpMethod::GET,
                   [](const FacebookGraphResult& result) { GetNameAPICallback(result); });
}

void FacebookSignIn::GetNameAPICallback(const FacebookGraphResult& result) {
    if (!result.Error.empty()) {
        // At most two retries: the count goes from 0 to 1 to 2 on the first two errors, and a
        // third error gives up without setting a name. The count is shared by all name requests,
        // so concurrent ones use up the same two retries.
        if (currentRetries <= 1) {
            ++currentRetries;
            Facebook().API("me?fields=name", FacebookHttpMethod::GET,
                           [](const FacebookGraphResult& again) { GetNameAPICallback(again); });
        }
        return;
    }
    boost::system::error_code error;
    // The error_code overload reports malformed text through `error` instead of throwing out of
    // the service's callback.
    const JsonNode answer = boost::json::parse(result.RawResult, error);
    if (error || !answer.is_object()) {
        log::Warn("Facebook: the name's answer is not a JSON object");
        return;
    }
    const std::string name = ConvertJson::ToString(answer.get_object().if_contains("name"));
    Game& game = Game::Instance();
    // Observers are notified even if the name is the same as before. The plain copy in
    // m_FBUserName is the one GetFBUserName checks, so once it is filled no further request is
    // sent.
    game.FacebookUserName.SetValueAndForceNotify(name);
    game.m_FBUserName = name;
}

void FacebookSignIn::CallFBLogout() {
    Facebook().LogOut();
}

void FacebookSignIn::RemovePermissionsAndLogout(const std::optional<FacebookAccessToken>& token) {
    // Only a token still valid can revoke anything; either way the player ends up logged out.
    if (token && token->ExpirationTime > Clock::UtcNow()) {
        // The token's text is copied into the request before LogOut below, and the log-out does
        // not wait for the answer; a failed revocation is only logged. A token that expired a
        // second ago skips the request and goes directly to LogOut.
        Facebook().API("me/permissions?access_token=" + token->TokenString, FacebookHttpMethod::DELETE,
                       [](const FacebookGraphResult& result) {
                           log::Info("Permissions deleted : {}",
                                     result.Error.empty() ? "done" : result.Error);
                       });
    }
    Facebook().LogOut();
}

void FacebookSignIn::LogInWithFacebook(LoginParams loginParams) {
    FacebookService& service = Facebook();
    if (service.IsInitialized() && service.IsLoggedIn()) {
        ReLogin(std::move(loginParams));
        return;
    }
    // The parameters are copied into the lambda, since the player may take any time to answer. A
    // failed or cancelled login leaves the current game session alone and shows a toast; only a
    // success calls ReLogin.
    auto done = [loginParams](bool loggedIn) {
        if (loggedIn) {
            ReLogin(loginParams);
        } else {
            ShowToast(Term("FailedConnectedFacebook"), Term("FacebookFailToConnectfulInfo1"), "error_icon");
        }
    };
    if (service.IsInitialized()) {
        FBLoginLogic(done);
    } else {
        service.Init([done] { FBLoginLogic(done); }, nullptr);
    }
}

void FacebookSignIn::FacebookLinkAccount(std::string facebookUserId, std::string accessToken,
                                         FailureCallback onFail, SuccessCallback onSuccess,
                                         bool useAppTransparencyTracking) {
    StartAccountRoutine(IFacebookLinkAccount(std::move(facebookUserId), std::move(accessToken),
                                             std::move(onFail), std::move(onSuccess),
                                             useAppTransparencyTracking));
}

Routine FacebookSignIn::IFacebookLinkAccount(std::string facebookUserId, std::string accessToken,
                                             FailureCallback onFail, SuccessCallback onSuccess,
                                             bool useAppTransparencyTracking) {
    Response response;
    // Holds the link back until it can be sent. If no client ever appears, neither callback runs.
    co_await WaitForClient();
    co_await RequestManager::Instance().LinkFacebookAccount(
        response, std::move(facebookUserId), std::move(accessToken), useAppTransparencyTracking);
    // Every refusal fails the link, not only code 500: a refused link is never shown as a linked
    // account (nor the lost connection, which leaves no code).
    if (response.Code() != Response::OK) {
        log::Error("Facebook link account error: {} {}", response.Code(), MessageText(response));
        if (onFail) onFail();
    } else {
        Ports::Get<ServicesPort>().TrackAttributionEvent("connectFacebook");
        // The flag is set before onSuccess so that the callback sees the account as connected. The
        // message can be null and lives only as long as this coroutine's response. The second
        // argument is false here and true after a choice, which lets one callback tell the two
        // apart.
        AccountManager::SetIsFbAuthenticated(true);
        if (onSuccess) onSuccess(response.HasMessage() ? &response.Message() : nullptr, false);
    }
    // Written after the callbacks, so they still see the earlier value. Both conditions count: a
    // reply of 500 gives false even if the account was already marked as authenticated.
    AccountManager::HasLinkedFacebook =
        response.Code() == Response::OK && AccountManager::IsFbAuthenticated();
}

Routine FacebookSignIn::IChooseFacebookLinkAccount(std::string choice, FailureCallback onFail,
                                                   SuccessCallback onSuccess) {
    Response response;
    co_await RequestManager::Instance().ChooseFacebookLinkAccount(response, std::move(choice));
    // As for the link: any refusal is a failure.
    if (response.Code() != Response::OK) {
        log::Error("Facebook account choice error: {} {}", response.Code(), MessageText(response));
        if (onFail) onFail();
    } else {
        AccountManager::SetIsFbAuthenticated(true);
        // A choice hands over no message, so a callback shared with the link must accept null.
        if (onSuccess) onSuccess(nullptr, true);
    }
    AccountManager::HasLinkedFacebook =
        response.Code() == Response::OK && AccountManager::IsFbAuthenticated();
}

void FacebookSignIn::DisconnectFacebookAccount() {
    StartAccountRoutine(IDisconnectFacebookAccount());
}

Routine FacebookSignIn::IDisconnectFacebookAccount() {
    Response response;
    co_await RequestManager::Instance().DisconnectFacebookAccount(response);
    // A refusal changes nothing: the account stays marked as connected, the Facebook login is kept
    // and no toast appears.
    if (response.Code() != Response::OK) co_return;
    // The flag is cleared before the event fires, so listeners that read it get the new state.
    AccountManager::SetIsFbAuthenticated(false);
    GameManager::FireOnUpdateFacebookConnect();
    // The token is read before the log-out, while the service still has it for revoking the
    // permissions. Without an initialized service there is no session to end, and only the game's
    // side is disconnected.
    if (Facebook().IsInitialized()) RemovePermissionsAndLogout(Facebook().CurrentAccessToken());
    ShowToast("Facebook account disconnected", "You have successfully disconnected your Facebook account",
              "fb_icon_round");
}

}  // namespace bluegray
