// What the domains above the city ask of its statistics modal ("Modal - Stats") for the alliance's
// researches: show it filled for one alliance research or expertise; for the store's resource
// trove: its bonus by castle level. Provided by the city; without
// it nothing shows. Main thread only.
#pragma once

#include <string>

namespace bluegray {

struct AllianceResearch;

class CityStatsPort {
  public:
    virtual ~CityStatsPort() = default;
    // Shows the modal (`forced` as the screen manager takes it) and fills it with every level of
    // the research, or of its expertise; `bonusEquivalent` names the bonus the research raises.
    virtual void ShowAllianceResearchStats(const AllianceResearch& /*research*/, bool /*isExpertise*/,
                                           const std::string& /*bonusEquivalent*/, bool /*forced*/) {}
    // Shows the modal filled with the resource trove's bonus by castle level.
    virtual void ShowResourceTroveStats() {}
};

}  // namespace bluegray
