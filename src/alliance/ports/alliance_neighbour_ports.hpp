// What the member screens ask of neighbours that have not landed yet: writing to a member (mail),
// showing the reinforcement of a member's city (map) and choosing the alliance's flag (profile). Provided by
// the mail and the map once they exist; until then nothing opens (logged once per call). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <memory>

#include "model/state/alliance_records.hpp"
#include "model/state/grid_vector.hpp"

namespace bluegray {

class AllianceMailPort {
  public:
    virtual ~AllianceMailPort() = default;
    // GameManager::ComposeMessage with a DestinationUser (the member's id and name).
    virtual void ComposeMessage(std::uint64_t userId, const std::string& userName);
};

class AllianceReinforcePort {
  public:
    virtual ~AllianceReinforcePort() = default;
    // Hides the current screen and shows "Modal - Reinforce Status" aimed at the coordinates.
    virtual void ShowReinforceStatus(const GridVector& coordinates);
};

class AllianceFlagPort {
  public:
    virtual ~AllianceFlagPort() = default;
    // Shows "Modal - Set Country" choosing the flag of the alliance.
    virtual void ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance);
};

}  // namespace bluegray
