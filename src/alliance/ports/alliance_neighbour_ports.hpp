// What the member screens ask of neighbours that have not landed yet: writing to a member (mail) and
// choosing the alliance's flag (profile). Provided by the mail and the profile once they exist; until
// then nothing opens (logged once per call). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <memory>

#include "model/state/alliance_records.hpp"

namespace bluegray {

class AllianceMailPort {
  public:
    virtual ~AllianceMailPort() = default;
    // GameManager::ComposeMessage with a DestinationUser (the member's id and name).
    virtual void ComposeMessage(std::uint64_t userId, const std::string& userName);
};

class AllianceFlagPort {
  public:
    virtual ~AllianceFlagPort() = default;
    // Shows "Modal - Set Country" choosing the flag of the alliance.
    virtual void ShowAllianceFlagSelector(const std::shared_ptr<Alliance>& alliance);
};

}  // namespace bluegray
