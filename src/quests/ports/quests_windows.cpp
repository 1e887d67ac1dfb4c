/*
 * Opens the missions window by its screen name, handing a chosen tab to its set-up interface, and
 * tells whether that window is active in the scene.
 */
#include "quests/ports/quests_windows.hpp"

#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::quests_windows {

using screen_opener::Open;

void OpenMissionsWindow(MissionsTab tab) {
    using S = UIWindowMissionsSetup;
    if (tab == MissionsTab::None) return Open(quests_screens::Missions, false);
    Open<S>(quests_screens::Missions, false, screen_opener::StepText("ForceAndSetTab", tab),
            [tab](S& s) { s.ForceAndSetTab(tab); });
}

bool IsMissionsWindowShown() {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return false;
    const auto found = screens->Screens().find(quests_screens::Missions);
    // An entry that is null, or inactive itself or through a parent, counts as not shown.
    return found != screens->Screens().end() && found->second && found->second->Object().ActiveInHierarchy();
}

}  // namespace bluegray::quests_windows
