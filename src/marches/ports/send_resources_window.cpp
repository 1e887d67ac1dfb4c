/*
 * Passes the ally to the shared screen opener, which runs the set-up step on the modal; the
 * captured shared pointer keeps the ally alive until then.
 */
#include "marches/ports/send_resources_window.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::marches_windows {

void OpenSendResourcesModal(std::shared_ptr<AllianceMember> allianceMember) {
    using S = UIModalSendResourcesSetup;
    screen_opener::Open<S>(marches_screens::SendResources, false,
                           screen_opener::StepText("Set", allianceMember),
                           [allianceMember](S& s) { s.Set(allianceMember); });
}

}  // namespace bluegray::marches_windows
