/*
 * Opens the missions window by name through the shared screen opener, passing a tab-forcing set-up
 * step only when the caller picked a tab other than None.
 */
#include "ui/ports/quests_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::quests_windows {

using screen_opener::Open;

void OpenMissionsWindow(UIWindowMissionsSetup::MissionsTab tab) {
    using S = UIWindowMissionsSetup;
    if (tab == S::MissionsTab::None) return Open(quests_screens::Missions, false);
    Open<S>(quests_screens::Missions, false, screen_opener::StepText("ForceAndSetTab", tab),
            [tab](S& s) { s.ForceAndSetTab(tab); });
}

}  // namespace bluegray::quests_windows
