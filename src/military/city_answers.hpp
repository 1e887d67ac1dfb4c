// The city's answers to what research and troops ask of it (MilitaryCityPort): the badges of the
// university, barracks, hospital and prison camp tiles in the city view, and the instant-finish
// price from the city's price table. The city library sits below this one and cannot see the
// port, so this domain installs the city's own operations (city/view/building_indicators) behind
// it. Main thread only.
#pragma once

#include "military/ports/military_city_port.hpp"

namespace bluegray::military {

class CityAnswers final : public MilitaryCityPort {
  public:
    void SetResearchIndicatorForAvailableResearch(std::int32_t tileId) override;
    void SetBarracksIndicatorForTroopTraining() override;
    void SetHospitalIndicatorForInjuredTroops() override;
    void SetPrisonCampIndicator() override;
    // The requirement window comes with the building windows; until one is open there is nothing
    // to reload.
    void ReloadUpgradeRequirements() override;
    void SetForResearchStats(std::int32_t researchType) override;
};

}  // namespace bluegray::military
