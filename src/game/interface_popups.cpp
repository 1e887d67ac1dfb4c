/*
 * Shows the connection popups through the general popup window, or keeps them while that window
 * cannot be opened. Show makes the choice and tells the listeners of PopupWaiting about a kept
 * popup; PressWaiting later takes one out and runs its action. Text supplies the words for both,
 * so a caption is matched against what a player would read.
 */
#include "game/interface_popups.hpp"

#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {

std::string InterfacePopups::Text(const std::string& term) {
    std::string text = Localization::Instance().Get(term);
    return text.empty() ? term : text;
}

void InterfacePopups::Show(NativePopup popup) {
    const MainInterface* ui = MainInterface::Current();
    const ScreenManager* screens = ui != nullptr ? ui->screenManager.Get() : nullptr;
    if (screens == nullptr || !screens->HasScreen(UIWindowGeneralPopup::kScreenName)) {
        log::Info("popup waiting for an interface: {} / {} [{}]", popup.titleTerm, popup.messageTerm,
                  popup.buttonTerm);
        waiting_.push_back(std::move(popup));
        PopupWaiting.Invoke(waiting_.back());
        return;
    }
    log::Info("popup shown: {} / {} [{}]", popup.titleTerm, popup.messageTerm, popup.buttonTerm);
    UIWindowGeneralPopup* shown = UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
        popup.onButton, nullptr, Text(popup.titleTerm), Text(popup.messageTerm), Text(popup.buttonTerm), "");
    // The device's own popup: answerable whatever the game shows, an onboarding panel included.
    if (shown != nullptr) shown->LiftAboveEveryLayer();
}

bool InterfacePopups::PressWaiting(const std::string& caption) {
    // Walks from the newest back, so of two waiting popups with the same caption the later is
    // answered and the earlier stays.
    for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it) {
        if (Text(it->buttonTerm) != caption && it->buttonTerm != caption) continue;
        // The action is moved out and its entry erased before it runs: a call to Show from inside
        // it may grow waiting_, which would invalidate the iterator.
        auto action = std::move(it->onButton);
        waiting_.erase(std::next(it).base());
        log::Info("popup button pressed: {}", caption);
        if (action) action();  // it may show another popup
        return true;
    }
    return false;
}

}  // namespace bluegray
