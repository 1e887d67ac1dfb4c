/*
 * Passes the requests of research and troops on to the city's interface and keeps no state of its
 * own. Badge requests go straight to the building indicators; window requests look the window up
 * at each call and are dropped when there is none.
 */
#include "city/military_city_answers.hpp"

#include "city/ui/ui_modal_stats.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "city/view/building_indicators.hpp"

namespace bluegray::military {

void CityAnswers::SetResearchIndicatorForAvailableResearch(std::int32_t tileId) {
    building_indicators::SetResearchIndicatorForAvailableResearch(tileId);
}

void CityAnswers::SetBarracksIndicatorForTroopTraining() {
    building_indicators::SetBarracksIndicatorForTroopTraining();
}

void CityAnswers::SetHospitalIndicatorForInjuredTroops() {
    building_indicators::SetHospitalIndicatorForInjuredTroops();
}

void CityAnswers::SetPrisonCampIndicator() {
    building_indicators::SetPrisonCampIndicator();
}

void CityAnswers::ReloadUpgradeRequirements() {
    if (UIWindowUpgradeRequirements* window = UIWindowUpgradeRequirements::Find()) window->LoadData(true);
}

void CityAnswers::ShowResearchRequirements(std::int32_t researchType, bool forceRefresh) {
    // Looked up anew each time, so no pointer is held to a window that may have closed meanwhile.
    if (UIWindowUpgradeRequirements* window = UIWindowUpgradeRequirements::Find()) {
        window->ShowResearchRequirements(researchType, forceRefresh);
    }
}

void CityAnswers::SetForResearchStats(std::int32_t researchType) {
    if (UIModalStats* stats = UIModalStats::Find()) stats->SetForResearchStats(researchType);
}

}  // namespace bluegray::military
