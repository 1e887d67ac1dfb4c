// What research and troops ask of the alliance: the player's own entry in the alliance help requests
// for a research timer (GameManager::UpdateUserHelp, which reads "helps_requested" and
// "helps_received" of the push body). Provided by the alliance subsystem; without it no help entry
// is kept. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray::military {

class MilitaryAlliancePort {
  public:
    virtual ~MilitaryAlliancePort() = default;

    virtual void UpdateUserHelp(const std::string& /*type*/, std::int32_t /*typeId*/, std::int32_t /*level*/,
                                const JsonNode& /*data*/) {}
};

}  // namespace bluegray::military
