#include "city/city_answers.hpp"

#include <algorithm>

#include "city/model/instant_build_costs.hpp"
#include "city/model/requirements.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "model/state/game.hpp"

namespace bluegray {

void CityAnswers::OpenCastleSkins() {
    UIWindowBuildingDetails::OpenOnCastleSkins();
}

bool CityAnswers::OpenAvAHospital() {
    return UIWindowBuildingDetails::OpenOnAvAHospital();
}

std::optional<std::uint32_t> CityAnswers::GetGoldNeeded(std::int32_t seconds) const {
    const auto& costs = Game::Instance().m_InstantBuildCosts;
    if (!costs) return std::nullopt;
    const std::int32_t gold = costs->getGoldNeeded(seconds);
    return gold > 0 ? static_cast<std::uint32_t>(gold) : 0u;
}

std::int32_t CityAnswers::ActiveMarchesCapacity(std::int32_t castleLevel) const {
    const auto& requirements = Game::Instance().m_Requirements;
    if (!requirements) return 0;
    // A level whose row leaves the capacity out reads as -1: no slot from it.
    return std::max(requirements->BuildRequirementsData().GetActiveMarchesCapacity(castleLevel), 0);
}

}  // namespace bluegray
