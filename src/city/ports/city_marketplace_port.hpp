// What the marketplace asks of the alliance: the member list of the player's own alliance (it
// arrives through GameManager::UpdateAllianceMembers) and the window that lets a player without an
// alliance join one. Provided by the alliance subsystem; without it no list is asked for (logged)
// and the join button opens nothing (logged). Main thread only.
#pragma once

namespace bluegray {

class CityMarketplacePort {
  public:
    virtual ~CityMarketplacePort() = default;

    // GameManager::GetAllianceMembers(0, 0): neither an alliance nor an event id, so the reply
    // lists the player's own alliance.
    virtual void GetAllianceMembers();
    // GameManager::LaunchJoinAllianceOrAllianceWindow.
    virtual void LaunchJoinAllianceOrAllianceWindow();
};

}  // namespace bluegray
