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
