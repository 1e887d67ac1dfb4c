// The missions window as the quests open it: its name, its set-up interface and its opener. The
// domains below the quests reach it through QuestsPort (ui/ports/quests_port.hpp); the window
// (quests/ui/ui_window_missions.hpp) is forced to the opener's tab once it is shown. Main thread only.
#pragma once

#include "ui/ports/quests_port.hpp"

namespace bluegray {

namespace quests_screens {

inline constexpr const char* Missions = "Window - Missions";
inline constexpr const char* ChapterBook = "Modal - Chapter Book";

}  // namespace quests_screens

class UIWindowMissionsSetup {
  public:
    using MissionsTab = ::bluegray::MissionsTab;
    virtual ~UIWindowMissionsSetup() = default;
    virtual void ForceAndSetTab(MissionsTab tab) = 0;
};

namespace quests_windows {

// On its tab; None keeps the tab the window would open on.
void OpenMissionsWindow(MissionsTab tab);
// Whether the window is in the scene and shown.
bool IsMissionsWindowShown();

}  // namespace quests_windows
}  // namespace bluegray
