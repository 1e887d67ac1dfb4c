// What the domains above the city read of its buildings in the game model: the level of a kind, the
// watchtower's tile, the building on a tile, and the figures of the building level table and the
// building capacities (the gold mine's collection limit, the hospital's beds, the prison camp's
// liberation capacity and time). Provided by the city; the answers are the game model's own, so
// without the city's module they are read from the model all the same (0, -1 or none where the
// model holds nothing). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/building.hpp"

namespace bluegray {

class CityBuildingsPort {
  public:
    virtual ~CityBuildingsPort() = default;

    // GameBuildings::GetBuildingLevel: the level of the first building of the kind; 0 when none.
    virtual std::int32_t GetBuildingLevel(std::int32_t buildingType) const;
    // GameBuildings::GetWatchtowerTileId: the watchtower's tile; -1 when none.
    virtual std::int32_t GetWatchtowerTileId() const;
    // GameBuildings::GetBuilding: the building on a model tile; none outside the tiles.
    virtual std::shared_ptr<Building> GetBuilding(std::int32_t tile) const;
    // BuildRequirementsData::GetTotalCollectionLimit of the gold mine's level; 0 without the table.
    virtual std::int32_t GetTotalCollectionLimit(std::int32_t level) const;
    // BuildRequirementsData::GetLiberateCapacity and GetLiberateTime; 0 without the table.
    virtual std::uint32_t GetLiberateCapacity(std::int32_t buildingType, std::int32_t level) const;
    virtual std::uint32_t GetLiberateTime(std::int32_t buildingType, std::int32_t level) const;
    // BuildingCapacities::GetHospitalBeds; 0 before the capacities have come.
    virtual std::uint32_t GetHospitalBeds() const;
};

}  // namespace bluegray
