/*
 * Answers single numbers from the stored push object by key. Only the bed count is calculated
 * further, with a bonus looked up on each call, so it can change between two pushes.
 */
#include "city/model/building_capacities.hpp"

#include <cmath>
#include <limits>

#include "city/model/city_bonuses.hpp"
#include "city/model/city_json.hpp"

namespace bluegray {

std::uint32_t BuildingCapacities::GetHospitalBeds() const {
    const JsonNode* beds = city_json::Member(&m_BuildingCapacitiesJson, "1");
    if (beds == nullptr) return 0;
    const double bonus = static_cast<double>(city_bonuses::Value(city_bonuses::HospitalCapacity));
    // For example, 250 beds with a bonus of 15 give 287.5, truncated to 287.
    const double value =
        std::trunc(static_cast<double>(city_json::UInt(beds, "hospital beds")) * (1.0 + bonus / 100.0));
    // Written as a negation so that NaN also ends here, before the cast.
    if (!(value > 0)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}

std::uint32_t BuildingCapacities::GetPrisonCapacity() const {
    return city_json::UInt(city_json::Member(&m_BuildingCapacitiesJson, "3"), "prison capacity");
}

std::int32_t BuildingCapacities::GetBaracksSlots() const {
    return city_json::Int(city_json::Member(&m_BuildingCapacitiesJson, "2"), "barracks slots");
}

}  // namespace bluegray
