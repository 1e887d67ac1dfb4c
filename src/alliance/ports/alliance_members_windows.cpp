/*
 * Opens the member list and the alliance profile by screen name; each call passes a set-up step
 * that runs on the screen's interface, and a short text of that step.
 */
#include "alliance/ports/alliance_members_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::alliance_members_screens {

void OpenAllianceMembersModal(AllianceWindowType type) {
    using S = UIModalAllianceMembersSetup;
    screen_opener::Open<S>(AllianceMembers, false,
                           screen_opener::StepText("SetViewType", static_cast<std::int32_t>(type)),
                           [type](S& s) {
                               // With None the screen opens without a SetViewType call; Members,
                               // for example, is passed on.
                               if (type != AllianceWindowType::None) s.SetViewType(type);
                           });
}

void OpenAllianceMembersModal(AllianceWindowType type, std::int32_t allianceId) {
    using S = UIModalAllianceMembersSetup;
    screen_opener::Open<S>(
        AllianceMembers, false,
        screen_opener::StepText("SetViewType", static_cast<std::int32_t>(type), allianceId),
        [type, allianceId](S& s) { s.SetViewType(type, allianceId); });
}

void ShowAllianceProfile(std::shared_ptr<Alliance> alliance) {
    using S = UIAllianceProfileSetup;
    // The id serves the step's text only, 0 for a null record; SetAlliance still receives the null
    // pointer.
    const std::int32_t id = alliance ? alliance->ID : 0;
    screen_opener::Open<S>(AllianceProfile, false, screen_opener::StepText("SetAlliance", id),
                           [alliance](S& s) { s.SetAlliance(alliance); });
}

}  // namespace bluegray::alliance_members_screens
