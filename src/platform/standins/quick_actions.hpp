// Stand-in for the home screen's quick actions (shortcuts under the app's icon): the shortcut that
// launched or resumed the app, and the app's list of its own shortcuts. It answers as a device
// without the service: no launching shortcut, an empty list, and a list given to it has no effect.
// A test or the terminal can make it a device that supports the service and press a shortcut, as
// the home screen would. A deployment puts the platform's service behind this. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/event.hpp"

namespace bluegray {

struct QuickActionShortcut {
    std::string type;  // the shortcut's identifier
    bool isAwakeFromBackground = false;
};

struct QuickActionItem {
    std::string type;
    int icon = -1;  // the service's icon number; -1: none
    std::string image;
    std::string title;
    std::string subtitle;
};

class QuickActions {
  public:
    static QuickActions& Instance();

    bool Supported() const { return supported_; }
    std::optional<QuickActionShortcut> LaunchShortcut() const { return launch_; }
    void ClearLaunchShortcut() { launch_.reset(); }
    std::vector<QuickActionItem> Shortcuts() const { return shortcuts_; }
    // Gives the list to the service; answers the list it now holds (unchanged without support).
    std::vector<QuickActionItem> SetShortcuts(std::vector<QuickActionItem> shortcuts);

    // Raised when the app comes back to the foreground (after Press on a running app).
    Event<> Resumed;

    // A device whose service works (tests, the terminal).
    void SetSupported(bool supported) { supported_ = supported; }
    // The player presses the shortcut of that type on the home screen: it launches the app, or
    // (`running`) brings the running app back, which hears Resumed. Nothing without support.
    void Press(const std::string& type, bool running);
    void Reset();

  private:
    bool supported_ = false;
    std::optional<QuickActionShortcut> launch_;
    std::vector<QuickActionItem> shortcuts_;
};

}  // namespace bluegray
