/*
 * Keeps open popups in a queue: Show appends at the back, and Answer and AnswerBack close the one
 * at the front.
 */
#include "platform/standins/native_popup.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

NativePopups& NativePopups::Instance() {
    static NativePopups instance;
    return instance;
}

void NativePopups::Show(std::string title, std::string message, std::vector<std::string> buttons,
                        std::function<void(int button)> onClose) {
    log::Info("native popup: {}", title);
    open_.push_back(Popup{std::move(title), std::move(message), std::move(buttons), std::move(onClose)});
    ++version_;
}

bool NativePopups::Answer(int button) {
    if (open_.empty()) return false;
    // Taken out of the list before its close action runs, so that action may call Show or Answer,
    // which change `open_`, without disturbing the popup in hand.
    Popup popup = std::move(open_.front());
    open_.erase(open_.begin());
    ++version_;
    log::Info("native popup answered: {} [{}]", popup.title,
              button >= 0 && button < static_cast<int>(popup.buttons.size())
                  ? popup.buttons[static_cast<std::size_t>(button)]
                  : std::string("?"));
    if (popup.onClose) popup.onClose(button);  // it may show the next popup
    return true;
}

bool NativePopups::AnswerBack() {
    if (open_.empty()) return false;
    // Two buttons give index 1, one button gives 0, and a popup without buttons also gives 0.
    const int last = open_.front().buttons.empty() ? 0 : static_cast<int>(open_.front().buttons.size()) - 1;
    return Answer(last);
}

}  // namespace bluegray
