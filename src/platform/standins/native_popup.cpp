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
}

bool NativePopups::Answer(int button) {
    if (open_.empty()) return false;
    Popup popup = std::move(open_.front());
    open_.erase(open_.begin());
    if (popup.onClose) popup.onClose(button);
    return true;
}

}  // namespace bluegray
