/*
 * Signs the player in with an Apple ID, or links one to the current game account. A sign-in first
 * tries what the device remembers: a stored user id is checked with the service, and without one a
 * quick login is tried; the full Apple login is the fallback of both. Each successful path ends in
 * ReLogin with Apple parameters. Linking is separate: a coroutine sends the request and reports
 * through its callbacks. The service's answers arrive later, so the callbacks hold the manager
 * weakly.
 */
#include "core/accounts/apple_sign_in.hpp"

#include "core/accounts/account_manager.hpp"
#include "core/accounts/account_routines.hpp"
#include "core/net/request_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/store/secure_preferences.hpp"

namespace bluegray {

namespace {
AppleSignInService& Service() {
    return AppleSignInService::Instance();
}
}  // namespace

std::string AuthManager::StoredUserId() {
    try {
        // A std::logic_error from the read counts as no stored id, which sends StartAppleLoginFlow
        // down the quick login path. Other exceptions reach the caller.
        return SecurePreferences::Instance().GetString(AppleUserIdKey);
    } catch (const std::logic_error&) {
        return {};
    }
}

void AuthManager::StoreUserId(const std::string& userId) {
    try {
        // Save follows the change at once so that the id is written out with it. A failure is only
        // logged: the login goes on, and the next one may simply find no stored id.
        SecurePreferences::Instance().SetString(AppleUserIdKey, userId);
        SecurePreferences::Instance().Save();
    } catch (const std::exception& e) {
        log::Warn("Apple sign-in: the user id is not kept ({})", e.what());
    }
}

void AuthManager::DeleteStoredUserId() {
    try {
        SecurePreferences::Instance().DeleteKey(AppleUserIdKey);
        SecurePreferences::Instance().Save();
    } catch (const std::exception& e) {
        log::Warn("Apple sign-in: the user id is not removed ({})", e.what());
    }
}

AppleIdCredential AuthManager::ToCredential(const AppleSignInCredential& credential) {
    return AppleIdCredential{credential.user, credential.email, credential.identityToken};
}

void AuthManager::Awake() {
    Singleton<AuthManager>::Awake();
    // Support is asked once, here. Until Awake has run the flag is false, so Update skips the
    // service and StartAppleLoginFlow refuses.
    hasAppleAuthManager_ = Service().IsSupported();
}

void AuthManager::Update() {
    if (hasAppleAuthManager_) Service().Update();
}

void AuthManager::StartAppleLoginFlow() {
    if (!hasAppleAuthManager_) {
        log::Warn("Sign in with Apple is not supported on this device");
        return;
    }
    const std::string stored = StoredUserId();
    Weak<AuthManager> self(this);
    if (!stored.empty()) {
        Service().GetCredentialState(stored, [self, stored](const CredentialStateAnswer& answer) {
            AuthManager* manager = self.Get();
            // An answer without a state ends the flow quietly: the stored id is kept and no login
            // window follows.
            if (manager == nullptr || !answer.state) return;
            switch (*answer.state) {
                case CredentialState::Revoked:
                case CredentialState::NotFound:
                    // The dead id is removed before the new login starts, so a login the player
                    // cancels does not leave it to be checked again next time.
                    DeleteStoredUserId();
                    manager->AppleLogin();
                    return;
                case CredentialState::Authorized: {
                    LoginParams loginParams;
                    // An authorized id is enough to log in again; no new credential or identity
                    // token is requested on this path.
                    loginParams.SetForAppleLogIn(stored);
                    ReLogin(std::move(loginParams));
                    return;
                }
                case CredentialState::Transferred:
                    return;
            }
        });
        return;
    }
    Service().QuickLogin([self](const AppleLoginAnswer& answer) {
        AuthManager* manager = self.Get();
        if (manager == nullptr) return;
        // A saved password is no Apple ID credential: the full login asks for one.
        if (answer.credential && answer.credential->isAppleIdCredential) {
            manager->OnLoginSuccess(*answer.credential);
        } else {
            manager->AppleLogin();
        }
    });
}

void AuthManager::AppleLogin() {
    Weak<AuthManager> self(this);
    Service().LoginWithAppleId([self](const AppleLoginAnswer& answer) {
        AuthManager* manager = self.Get();
        // This is the last fallback, so a failed, cancelled or password answer ends the flow
        // without a message or another attempt.
        if (manager != nullptr && answer.credential && answer.credential->isAppleIdCredential) {
            manager->OnLoginSuccess(*answer.credential);
        }
    });
}

void AuthManager::OnLoginSuccess(const AppleSignInCredential& credential) {
    // The id is stored before the game login starts, so it is remembered even if that login then
    // fails.
    StoreUserId(credential.user);
    LoginParams loginParams;
    loginParams.SetForAppleLogIn(ToCredential(credential));
    ReLogin(std::move(loginParams));
}

void AppleSignIn::AppleIDLinkAccount(std::string userId, std::string identityToken, FailureCallback onFail,
                                     SuccessCallback onSuccess) {
    StartAccountRoutine(IAppleIDLinkAccount(std::move(userId), std::move(identityToken), std::move(onFail),
                                            std::move(onSuccess)));
}

// The strings and callbacks are taken by value because the coroutine outlives the call that
// started it; references could dangle once it suspends.
Routine AppleSignIn::IAppleIDLinkAccount(std::string userId, std::string identityToken,
                                         FailureCallback onFail, SuccessCallback onSuccess) {
    Response response;
    co_await RequestManager::Instance().LinkAppleID(response, std::move(userId), std::move(identityToken));
    if (response.Code() != Response::OK) {
        log::Error("Apple ID link account error: {} {}", response.Code(),
                   response.HasMessage() ? boost::json::serialize(response.Message()) : std::string());
        if (onFail) onFail();
        co_return;
    }
    // The account is marked before onSuccess runs, so the callback already sees it as linked. The
    // message pointer can be null and must not be kept after the call, since the response ends
    // with this coroutine.
    AccountManager::SetIsAppleAuthenticated(true);
    if (onSuccess) onSuccess(response.HasMessage() ? &response.Message() : nullptr);
}

}  // namespace bluegray
