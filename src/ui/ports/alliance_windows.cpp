/*
 * Opens two alliance screens by name, giving the screen opener a text of the set-up step and a
 * callback that performs it on the set-up interface.
 */
#include "ui/ports/alliance_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::alliance_windows {

void OpenSendResourcesModal(std::shared_ptr<AllianceMember> allianceMember) {
    using S = UIModalSendResourcesSetup;
    // Captured by value, the shared pointer keeps the member alive as long as the callback exists.
    screen_opener::Open<S>(alliance_screens::SendResources, false,
                           screen_opener::StepText("Set", allianceMember),
                           [allianceMember](S& s) { s.Set(allianceMember); });
}

void OpenAllianceWindow(AllianceWindowType windowType) {
    using S = UIWindowAllianceSetup;
    // The page is passed on unchecked, None included.
    screen_opener::Open<S>(alliance_screens::Alliance, false,
                           screen_opener::StepText("SetWindowContentType", windowType),
                           [windowType](S& s) { s.SetWindowContentType(windowType); });
}

}  // namespace bluegray::alliance_windows
