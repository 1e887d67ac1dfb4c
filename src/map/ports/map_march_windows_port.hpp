// What the map's tile popups ask of the marches: the attack, scout, rally, gathering and
// send-resources windows their action buttons open, the teleport's pre-checks, the recall of a
// gathering, and the march slots still free. Provided by the marches
// subsystem; without it the windows open nothing and no slot is free. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/grid_vector.hpp"
#include "model/state/neighbour_records.hpp"

namespace bluegray {

class MapMarchWindowsPort {
  public:
    virtual ~MapMarchWindowsPort() = default;
    // MilitaryManager::ShowAttackWindow for the tapped tile.
    virtual void ShowAttackWindow(March::Type /*type*/) {}
    // MilitaryManager::ShowRallyFortWindow for the tapped fort of that level.
    virtual void ShowRallyFortWindow(std::int32_t /*fortLevel*/) {}
    // MilitaryManager::ShowRallyWindow for the tapped castle.
    virtual void ShowRallyWindow() {}
    // MilitaryManager::StartScout: the scout's pre-checks and its march to the tapped tile.
    virtual void StartScout() {}
    // MilitaryManager::StartTeleport: the teleport's pre-checks and confirmations for the tapped tile.
    virtual void StartTeleport() {}
    // GameManager::ShowSelectMarchTroopsWindowUIButton for a gathering (on a resource centre or not).
    virtual void ShowGatherWindow(bool /*isResourceCenter*/) {}
    // Shows "Modal - Reinforce Status" aimed at the castle at that grid position.
    virtual void ShowReinforceStatus(GridVector /*target*/) {}
    // GameManager::ShowSelectMarchTroopsWindowUIButton for any other march type (the wagon's attack).
    virtual void ShowSelectMarchWindow(March::Type /*type*/) {}
    // GameManager::ShowSelectMarchForMonumentGathering: a monument's gathering with the load it needs.
    virtual void ShowMonumentGatherWindow(std::int32_t /*neededLoad*/, std::int32_t /*expireAt*/) {}
    // GameManager::StartGatheringRecall of one of the player's gatherings.
    virtual void RecallGathering(std::uint64_t /*gatheringId*/) {}
    // "Modal - Send Resources" for the ally the castle popup shows.
    virtual void OpenSendResourcesModal(std::shared_ptr<AllianceMember> /*allianceMember*/) {}
    // MarchManager::NrOfAvailableMarchesLeft.
    virtual std::int32_t NrOfAvailableMarchesLeft() const { return 0; }
};

}  // namespace bluegray
