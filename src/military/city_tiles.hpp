// Where research and troops find their buildings on the city's tiles (GameManager::buildingTiles,
// the building shown on each tile). Main thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace bluegray::military::city_tiles {

inline constexpr std::int32_t PRISON_CAMP = 3;
inline constexpr std::int32_t BARRACKS = 10;
inline constexpr std::int32_t UNIVERSITY = 11;
inline constexpr std::int32_t HOSPITAL = 12;

// The tile of the highest-level building of the type (the first such tile); none when not built.
std::optional<std::int32_t> GetBuildingTileId(std::int32_t buildingType);
// The first tile, from 0 upwards, showing a building of the type; none when not built.
std::optional<std::int32_t> FirstTileOf(std::int32_t buildingType);

}  // namespace bluegray::military::city_tiles
