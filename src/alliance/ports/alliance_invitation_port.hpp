// What the mail and the chat's user menu ask of the alliance: the player's action on an alliance
// ("accept" joins it from an invitation, "reject" declines the invitation, "apply" asks to join),
// sent and answered as the alliance's own screens do (GameManager::PlayerAllianceActions), and
// joining an open alliance (GameManager::JoinAlliance). Provided by the alliance; without it
// nothing is sent (logged). Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class AllianceInvitationPort {
  public:
    virtual ~AllianceInvitationPort() = default;
    virtual void PlayerAllianceActions(const std::string& action, std::int32_t allianceId);
    virtual void JoinAlliance(std::int32_t allianceId);
};

}  // namespace bluegray
