/*
 * Opens the alliance window on a chosen page by handing that page to its set-up interface, and
 * forwards the fetch of the alliance to alliance_membership, so callers need only this header.
 */
#include "alliance/ports/alliance_windows.hpp"

#include "alliance/membership/alliance_membership.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::alliance_windows {

void OpenAllianceWindow(AllianceWindowType windowType) {
    using S = UIWindowAllianceSetup;
    screen_opener::Open<S>(alliance_screens::Alliance, false,
                           screen_opener::StepText("SetWindowContentType", windowType),
                           [windowType](S& s) { s.SetWindowContentType(windowType); });
}

void GetAlliance() {
    alliance_membership::GetAlliance();
}

}  // namespace bluegray::alliance_windows
