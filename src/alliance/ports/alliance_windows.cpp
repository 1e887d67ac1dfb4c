#include "alliance/ports/alliance_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::alliance_windows {

void OpenAllianceWindow(AllianceWindowType windowType) {
    using S = UIWindowAllianceSetup;
    screen_opener::Open<S>(alliance_screens::Alliance, false,
                           screen_opener::StepText("SetWindowContentType", windowType),
                           [windowType](S& s) { s.SetWindowContentType(windowType); });
}

}  // namespace bluegray::alliance_windows
