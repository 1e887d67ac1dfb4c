/*
 * Hands badge requests straight to the city's building_indicators and research stats to the stats
 * modal; it keeps no state and checks no condition of its own.
 */
#include "military/city_answers.hpp"

#include "city/ui/ui_modal_stats.hpp"
#include "city/view/building_indicators.hpp"
#include "platform/log/log.hpp"

namespace bluegray::military {

void CityAnswers::SetResearchIndicatorForAvailableResearch(std::int32_t tileId) {
    building_indicators::SetResearchIndicatorForAvailableResearch(tileId);
}

void CityAnswers::SetBarracksIndicatorForTroopTraining() { building_indicators::SetBarracksIndicatorForTroopTraining(); }

void CityAnswers::SetHospitalIndicatorForInjuredTroops() { building_indicators::SetHospitalIndicatorForInjuredTroops(); }

void CityAnswers::SetPrisonCampIndicator() { building_indicators::SetPrisonCampIndicator(); }

void CityAnswers::ReloadUpgradeRequirements() {
    log::Info("[research] the requirement window would reload for the next level; no requirement window is built");
}

void CityAnswers::SetForResearchStats(std::int32_t researchType) {
    // Find() can give null, and the request is then dropped: it is neither kept for later nor does
    // it open the modal.
    if (UIModalStats* stats = UIModalStats::Find()) stats->SetForResearchStats(researchType);
}

}  // namespace bluegray::military
