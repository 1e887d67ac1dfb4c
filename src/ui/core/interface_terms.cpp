#include "ui/core/interface_terms.hpp"

#include "platform/localization/localization.hpp"

namespace bluegray::InterfaceTerms {

const std::vector<std::pair<std::string, std::string>>& BuiltIn() {
    static const std::vector<std::pair<std::string, std::string>> terms = {
        {"Ok", "OK"},
        {"Cancel", "Cancel"},
        {"TryAgain", "Try again"},
        {"LoadingGame", "Loading the game"},
        {"CloseGameTitlePopUp", "Leave the game?"},
        {"CloseGameMessagePopUp", "Do you want to leave the game?"},
        {"LostConnection", "Connection lost"},
        {"ReconnectPopupMessage", "The connection to the game server was lost."},
        {"Reconnect", "Reconnect"},
        {"NoInternetConnectionTitle", "No internet connection"},
        {"NoInternetConnectionDescription", "Check your connection and try again."},
        // The native popups that may come before the term table: the gate's update notice and the
        // sign-in overlay's fresh-account question (codes 1003 and 1004 of the first login).
        {"UpdateAvailableTitle", "Update available"},
        {"UpdateAvailableDescription",
         "A new version of the game is available. Please update to go on playing."},
        {"UpdateAvailableOk", "Update"},
        {"StartNewAccount", "Start a new account"},
        {"NewGameConfirmation",
         "Start a new game? The progress of this device's account is kept with that account."},
        {"Confirm", "Confirm"},
        // The sign-in overlay's captions and its terms line (it opens before the term table when the
        // device's account is not found).
        {"Login", "Log in"},
        {"EmailAddress", "E-mail address"},
        {"Password", "Password"},
        {"RepeatPassword", "Password again"},
        {"SignInWithFacebook", "Sign in with Facebook"},
        {"SignInWithGooglePlay", "Sign in with Google Play Games"},
        {"SignInWithApple", "Sign in with Apple"},
        {"ForgotPassword", "Forgot your password?"},
        {"ResetPassword", "Send"},
        {"Back", "Back"},
        {"SecureAccount", "Secure account"},
        {"ContactSupport", "Contact support"},
        {"JoinCommunity", "Join the community"},
        {"acceptPPandToS", "By playing you accept the {ToS} and the {PP}."},
        {"TermsOfService", "Terms of Service"},
        {"PrivacyPolicy", "Privacy Policy"},
    };
    return terms;
}

void AddMissing() {
    Localization& texts = Localization::Instance();
    for (const auto& [key, text] : BuiltIn()) {
        if (texts.Get(key, false).empty()) texts.SetTerm(key, texts.CurrentLanguage(), text);
    }
}

}  // namespace bluegray::InterfaceTerms
