// The game's side of the home screen's quick actions: which shortcut launched or resumed the app,
// the four shortcuts of the game's own (boosters, quests, map, chat) registered once per
// installation, and the screen each opens. The controller asks it to handle the launching shortcut
// once the game has loaded; a shortcut that resumes the loaded game is handled at once. On a device
// without the service nothing launches it and nothing happens. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/standins/quick_actions.hpp"
#include "services/services_routines.hpp"

namespace bluegray::services {

class QuickActionsHandler {
  public:
    enum class QuickShortcuts { none = 0, boostersView = 1, mapView = 2, quests = 3, chat = 4, gifts = 5 };
    static constexpr const char* kRegisteredSetting = "quickActions";

    // What the shortcuts open, each through its domain.
    struct Openers {
        std::function<void()> boosters;
        std::function<void()> quests;
        std::function<void()> chat;
        // Whether the game has its controller and the player's record (the map waits for both).
        std::function<bool()> gameReady;
        std::function<bool()> dailyBonusAvailable;
        std::function<bool()> kingdomMapActive;
        std::function<void()> switchGameView;
    };

    QuickActionsHandler(Openers openers, Routines& routines);

    // The developer's status overlay: off unless a scene asks for it (none of the game's does).
    bool isDebug = false;
    // The overlay's lines: the shortcut used, the dynamic shortcuts' count and the service's support.
    std::string StatusText() const;
    // The overlay's label on a screen of `dpi` dots per inch: its rich text (16 points per density
    // step of 163 dpi, at least one step) and the margin it keeps from each edge.
    struct StatusLabel {
        std::string text;
        float margin = 0;
    };
    StatusLabel Status(float dpi) const;

    const std::optional<QuickActionShortcut>& Shortcut() const { return shortcut_; }
    const std::vector<QuickActionItem>& Shortcuts() const { return shortcuts_; }
    // The game's own shortcuts, in the order they are added.
    static std::vector<QuickActionItem> OwnShortcuts();

    void AddShortcutOnStartup();
    // Opens the screen of the shortcut that launched or resumed the app (then forgets it).
    void HandleShortcut();
    Routine OpenBoosters();
    Routine OpenMap();
    Routine OpenChat();
    Routine OpenQuests();

  private:
    void ReadShortcut(bool created);

    Openers openers_;
    Routines& routines_;
    std::optional<QuickActionShortcut> shortcut_;
    std::vector<QuickActionItem> shortcuts_;
    bool gameLoaded_ = false;
    Subscription resumed_;
};

}  // namespace bluegray::services
