// The city's answers to what research and troops ask of it (MilitaryCityPort): the badges of the
// university, barracks, hospital and prison camp tiles in the city view, and the requirement window
// and statistics modal filled for a research. Provided by the city's module. Main thread only.
#pragma once

#include "city/ports/military_city_port.hpp"

namespace bluegray::military {

class CityAnswers : public MilitaryCityPort {
  public:
    void SetResearchIndicatorForAvailableResearch(std::int32_t tileId) override;
    void SetBarracksIndicatorForTroopTraining() override;
    void SetHospitalIndicatorForInjuredTroops() override;
    void SetPrisonCampIndicator() override;
    // Both act on the requirement window when the screen manager has one; without it there is
    // nothing to refill.
    void ReloadUpgradeRequirements() override;
    void SetForResearchStats(std::int32_t researchType) override;
    void ShowResearchRequirements(std::int32_t researchType, bool forceRefresh) override;
};

}  // namespace bluegray::military
