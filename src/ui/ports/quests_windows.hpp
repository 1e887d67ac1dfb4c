// The quests' screens as the domains below them open them, until the quests subsystem exists: the
// missions window's name, its set-up interface and its opener. Without the quests the name gets a
// placeholder screen, which the opener shows with its set-up logged. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

namespace quests_screens {

inline constexpr const char* Missions = "Window - Missions";

}  // namespace quests_screens

class UIWindowMissionsSetup {
  public:
    enum class MissionsTab : std::int32_t {
        None = 0,
        Town = 1,
        DailyTasks = 2,
        Commander = 3,
        Alliance = 4,
        Vip = 5
    };
    virtual ~UIWindowMissionsSetup() = default;
    virtual void ForceAndSetTab(MissionsTab tab) = 0;
};

namespace quests_windows {

// On its tab; None keeps the tab the window would open on.
void OpenMissionsWindow(UIWindowMissionsSetup::MissionsTab tab);

}  // namespace quests_windows
}  // namespace bluegray
