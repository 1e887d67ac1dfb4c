/*
 * Sends the boosts' dialogs to the interface's popup, modal, toasts or screen manager, unless
 * another object was set through Use. Current chooses between the two at every call, so a
 * replacement counts from the next call on.
 */
#include "items/bonuses/boost_dialogs.hpp"

#include <utility>

#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// Returned by reference so that Use can write it. The object is not owned: it must stay alive
// until Use is called again with another one or null.
BoostDialogs*& Override() {
    static BoostDialogs* dialogs = nullptr;
    return dialogs;
}

}  // namespace

void BoostDialogs::ShowReplace(const std::string& header, const std::string& text,
                               std::function<void()> confirm, std::function<void()> cancel) {
    UIWindowGeneralPopup::ShowGeneral(std::move(confirm), std::move(cancel), header, text);
}

void BoostDialogs::ShowInformation(const std::string& title, const std::string& text) {
    InterfaceBlocking::Instance().ShowGeneralModal(title, "", text, false);
}

void BoostDialogs::ShowToast(const std::string& title, const std::string& text, const std::string& icon) {
    // With no toast widget the message is dropped, not queued; only its title reaches the log.
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(title, text, icon);
    } else {
        log::Warn("[boosters] no toasts here for \"{}\"", title);
    }
}

void BoostDialogs::HideTopScreen() {
    if (ScreenManager* manager = ScreenManager::Instance()) manager->Hide();
}

BoostDialogs& BoostDialogs::Current() {
    static BoostDialogs interfaceDialogs;
    BoostDialogs* dialogs = Override();
    return dialogs != nullptr ? *dialogs : interfaceDialogs;
}

void BoostDialogs::Use(BoostDialogs* dialogs) {
    Override() = dialogs;
}

}  // namespace bluegray
