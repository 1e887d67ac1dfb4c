// The neutral answer of the invitation port: a game without the alliance sends nothing.
#include "alliance/ports/alliance_invitation_port.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

void AllianceInvitationPort::PlayerAllianceActions(const std::string& action, std::int32_t allianceId) {
    log::Warn("[alliance] no alliance here: the \"{}\" of alliance {}'s invitation is not sent", action,
              allianceId);
}

void AllianceInvitationPort::JoinAlliance(std::int32_t allianceId) {
    log::Warn("[alliance] no alliance here: alliance {} is not joined", allianceId);
}

}  // namespace bluegray
