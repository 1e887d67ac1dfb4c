// What the alliance's member list asks of the marches: the reinforce status of a member's city and
// the refresh of the main screen's march button.
// Provided by the marches; without them nothing opens (logged). Main thread only.
#pragma once

#include "model/state/grid_vector.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

class AllianceReinforcePort {
  public:
    virtual ~AllianceReinforcePort() = default;
    // Hides the current screen and shows "Modal - Reinforce Status" aimed at the coordinates.
    virtual void ShowReinforceStatus(const GridVector& /*coordinates*/) {
        log::Warn("[alliance] no reinforcement window: the marches are not installed");
    }
    // MarchManager::CheckMarchMenuButton: the main screen's march button counts the marches out
    // (those the member list sent included).
    virtual void CheckMarchMenuButton() {}
};

}  // namespace bluegray
