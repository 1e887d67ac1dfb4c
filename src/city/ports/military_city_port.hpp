// What research and troops ask of the city view: the badges of the university, barracks, hospital
// and prison camp tiles, the requirement window of the building windows and the instant-finish
// price. The answers are the city view's (military::CityAnswers, provided by the city's module);
// without a city view there is no tile to refresh and each of those calls does nothing, while the
// price is read from the city's price table in the model. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray::military {

class MilitaryCityPort {
  public:
    virtual ~MilitaryCityPort() = default;

    // UICityTileComponent::SetResearchIndicatorForAvailableResearch on the tile's view.
    virtual void SetResearchIndicatorForAvailableResearch(std::int32_t /*tileId*/) {}
    // GameManager::SetBarracksIndicatorForTroopTraining, SetHospitalIndicatorForInjuredTroops,
    // SetPrisonCampIndicator.
    virtual void SetBarracksIndicatorForTroopTraining() {}
    virtual void SetHospitalIndicatorForInjuredTroops() {}
    virtual void SetPrisonCampIndicator() {}
    // UIWindowUpgradeRequirements::LoadData(forceRefresh = true): the requirement window refills
    // itself for the selected research's next level.
    virtual void ReloadUpgradeRequirements() {}
    // UIWindowUpgradeRequirements::ShowResearchRequirements: the requirement window is filled for
    // the research's next level (before the college shows it).
    virtual void ShowResearchRequirements(std::int32_t /*researchType*/, bool /*forceRefresh*/) {}
    // UIModalStats::SetForResearchStats: the statistics modal is filled for a research.
    virtual void SetForResearchStats(std::int32_t /*researchType*/) {}
    // InstantBuildCosts::getGoldNeeded: the gold price of finishing `seconds` at once; 0 without
    // the city's price table.
    virtual std::uint32_t GetGoldNeeded(std::int32_t seconds) const;
};

}  // namespace bluegray::military
