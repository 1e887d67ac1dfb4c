// What the mail asks of the alliance when the player answers an alliance's invitation letter: the
// player's action on that alliance ("accept" joins it, "reject" declines the invitation), sent and
// answered as the alliance's own screens do (GameManager::PlayerAllianceActions). Provided by the
// alliance; without it the answer is not sent (logged). Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class AllianceInvitationPort {
  public:
    virtual ~AllianceInvitationPort() = default;
    virtual void PlayerAllianceActions(const std::string& action, std::int32_t allianceId);
};

}  // namespace bluegray
