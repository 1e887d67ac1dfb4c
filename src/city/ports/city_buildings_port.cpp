// The answers of CityBuildingsPort: the game model's buildings and tables.
#include "city/ports/city_buildings_port.hpp"

#include "city/model/build_requirements_data.hpp"
#include "city/model/building_capacities.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/requirements.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

// Returns a reference, so the fallback is a static that outlives the call and is built once, on
// first use. The other branch refers into the model's current Requirements, which each
// configuration replaces, so use the result at once and do not store it.
const BuildRequirementsData& CityBuildingsLevelTable() {
    static const BuildRequirementsData empty;
    const auto& requirements = Game::Instance().m_Requirements;
    return requirements ? requirements->BuildRequirementsData() : empty;
}

}  // namespace

// Of() builds a short-lived object around the game reference, so each answer reflects the
// buildings at the moment of the call.
std::int32_t CityBuildingsPort::GetBuildingLevel(std::int32_t buildingType) const {
    return GameBuildings::Of().GetBuildingLevel(buildingType);
}

std::int32_t CityBuildingsPort::GetWatchtowerTileId() const {
    return GameBuildings::Of().GetWatchtowerTileId();
}

std::shared_ptr<Building> CityBuildingsPort::GetBuilding(std::int32_t tile) const {
    return GameBuildings::Of().GetBuilding(tile);
}

// Needs no null check of its own, since the helper always yields a table.
std::int32_t CityBuildingsPort::GetTotalCollectionLimit(std::int32_t level) const {
    return CityBuildingsLevelTable().GetTotalCollectionLimit(level);
}

std::uint32_t CityBuildingsPort::GetLiberateCapacity(std::int32_t buildingType, std::int32_t level) const {
    return CityBuildingsLevelTable().GetLiberateCapacity(buildingType, level);
}

std::uint32_t CityBuildingsPort::GetLiberateTime(std::int32_t buildingType, std::int32_t level) const {
    return CityBuildingsLevelTable().GetLiberateTime(buildingType, level);
}

std::uint32_t CityBuildingsPort::GetHospitalBeds() const {
    // The capacities are a separate model member from the requirements, so having one does not
    // imply the other, and this pointer is checked by itself.
    const auto& capacities = Game::Instance().m_BuildingCapacities;
    return capacities ? capacities->GetHospitalBeds() : 0;
}

}  // namespace bluegray
