// The account operations of the request interface: e-mail accounts, log-out, deletion, and the
// links of the game account to the sign-in providers.
#include "core/net/request_manager.hpp"

namespace bluegray {

// Like the other Send operations here, this only builds the body and hands back the routine Send
// makes. The strings are moved into the body, but the response is passed by reference, so the
// caller must keep it alive until the routine has finished.
Routine RequestManager::CreateNewAccount(std::string email, std::string password, Response& response) {
    return Send("auth.authHandler.register",
                JsonObject{{"email", std::move(email)}, {"password", std::move(password)}}, response);
}

// The account argument travels under the key "email".
Routine RequestManager::ForgotAccountPassword(std::string account, Response& response) {
    return Send("connector.accountHandler.resetPassword", JsonObject{{"email", std::move(account)}},
                response);
}

// Returns the response as the task's result instead of filling one the caller supplies, so there
// is no reference to keep alive.
Task<Response> RequestManager::LogOutAccount() {
    return Request("auth.authHandler.logOut", JsonObject());
}

// The body is empty: the request itself names no account.
Task<Response> RequestManager::DeleteAccount() {
    return Request("auth.authHandler.deleteAccount", JsonObject());
}

// The identity token is sent under the key "appleSignInAccessToken", so the parameter and key
// names differ.
Routine RequestManager::LinkAppleID(Response& response, std::string userId, std::string identityToken) {
    return Send("city.appleSignInHandler.connect",
                JsonObject{{"appleSignInUserId", std::move(userId)},
                           {"appleSignInAccessToken", std::move(identityToken)}},
                response);
}

Routine RequestManager::LinkFacebookAccount(Response& response, std::string facebookUserId,
                                            std::string facebookAccessToken,
                                            bool useAppTransparencyTracking) {
    JsonObject body{{"facebookUserId", std::move(facebookUserId)}};
    // The token is sent under exactly one of two keys. With the flag true the body holds
    // facebookUserId and facebookAuthToken; with it false, facebookUserId and facebookAccessToken.
    body[useAppTransparencyTracking ? "facebookAuthToken" : "facebookAccessToken"] =
        std::move(facebookAccessToken);
    // The body is moved away here, so the token has to be added before this call.
    return Send("city.facebookHandler.connect", std::move(body), response);
}

Routine RequestManager::DisconnectFacebookAccount(Response& response) {
    return Send("city.facebookHandler.disconnect", JsonObject(), response);
}

// Sends only the chosen id, under "account"; the Google Play counterpart uses the same key on its
// own route.
Routine RequestManager::ChooseFacebookLinkAccount(Response& response, std::string selectedAccountId) {
    return Send("city.facebookHandler.selectAccount", JsonObject{{"account", std::move(selectedAccountId)}},
                response);
}

Routine RequestManager::LinkGooglePlayAccount(Response& response, std::string googlePlayUserId,
                                              std::string googlePlayAccessToken) {
    return Send("city.googlePlayHandler.connect",
                JsonObject{{"googlePlayUserId", std::move(googlePlayUserId)},
                           {"googlePlayAccessToken", std::move(googlePlayAccessToken)}},
                response);
}

Routine RequestManager::DisconnectGooglePlayAccount(Response& response) {
    return Send("city.googlePlayHandler.disconnect", JsonObject(), response);
}

Routine RequestManager::ChooseGooglePlayLinkAccount(Response& response, std::string selectedAccountId) {
    return Send("city.googlePlayHandler.selectAccount", JsonObject{{"account", std::move(selectedAccountId)}},
                response);
}

// Takes no account id, unlike ChooseGooglePlayLinkAccount, and sends an empty body.
Routine RequestManager::SwitchGooglePlayAccount(Response& response) {
    return Send("city.googlePlayHandler.switchAccount", JsonObject(), response);
}

}  // namespace bluegray
