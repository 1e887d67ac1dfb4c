// The member rows for other domains' screens, and the neutral answer of the registration port.
#include "alliance/ports/alliance_member_rows.hpp"

#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

void AllianceAvARegistrationPort::RegisterUserToAvA(std::uint64_t userId, std::uint64_t /*power*/) {
    log::Warn("[alliance] member {} is not registered: no duel answers the registration", userId);
}

void AllianceAvARegistrationPort::UnRegisterUserFromAva(std::uint64_t userId, std::uint64_t /*power*/) {
    log::Warn("[alliance] member {} is not unregistered: no duel answers the registration", userId);
}

namespace alliance_member_rows {

AllianceMemberRow* BuildMemberRow(SceneObject& parent) {
    return UIComponentUserDisplay::Build(parent);
}

}  // namespace alliance_member_rows
}  // namespace bluegray
