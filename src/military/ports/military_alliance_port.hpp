// What research and troops ask of the alliance: the player's own entry in the alliance help requests
// for a research timer (GameManager::UpdateUserHelp, which reads "helps_requested" and
// "helps_received" of the push body), and the alliance's windows a research tree's node opens.
// Provided by the alliance subsystem; without it no help entry is kept and nothing opens. Main
// thread only.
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
    // "Modal - Alliance Research Details" or "Modal - Alliance Expertise Details" loaded and shown
    // over the current screen with the alliance's research of that type.
    virtual void OpenAllianceResearchDetails(std::int32_t /*type*/) {}
    virtual void OpenAllianceExpertiseDetails(std::int32_t /*type*/) {}
    // "Modal - Stats" shown (forced) for the alliance's research of that type.
    virtual void ShowAllianceResearchStats(std::int32_t /*type*/) {}
};

}  // namespace bluegray::military
