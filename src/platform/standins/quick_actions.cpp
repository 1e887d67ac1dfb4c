/*
 * Accepts a shortcut list or a press only while supported, and keeps the last pressed shortcut
 * until it is cleared, reset or replaced by another press.
 */
#include "platform/standins/quick_actions.hpp"

#include <utility>

#include "platform/log/log.hpp"

namespace bluegray {

QuickActions& QuickActions::Instance() {
    static QuickActions instance;
    return instance;
}

std::vector<QuickActionItem> QuickActions::SetShortcuts(std::vector<QuickActionItem> shortcuts) {
    if (supported_) shortcuts_ = std::move(shortcuts);
    return shortcuts_;
}

void QuickActions::Press(const std::string& type, bool running) {
    if (!supported_) {
        log::Info("[quick actions] this device has no quick actions: shortcut {} is not offered", type);
        return;
    }
    // Stored before Resumed is raised, so its listeners can read it through LaunchShortcut.
    launch_ = QuickActionShortcut{type, running};
    if (running) Resumed.Invoke();
}

void QuickActions::Reset() {
    supported_ = false;
    launch_.reset();
    shortcuts_.clear();
}

}  // namespace bluegray
