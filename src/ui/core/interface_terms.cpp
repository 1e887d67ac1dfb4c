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
