/*
 * Looks tiles up afresh in GameManager on each call, caching nothing, so a result may go stale
 * once buildings change.
 */
#include "military/city_tiles.hpp"

#include "core/game/game_manager.hpp"

namespace bluegray::military::city_tiles {

std::optional<std::int32_t> GetBuildingTileId(std::int32_t buildingType) {
    return GameManager::HighestBuildingTile(buildingType);
}

std::optional<std::int32_t> FirstTileOf(std::int32_t buildingType) {
    const auto& tiles = GameManager::buildingTiles;
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
        // An empty tile holds null, so it is tested before Type(); with tiles {null, 12, 10, 10},
        // type 10 gives 2.
        if (tiles[tile] && tiles[tile]->Type() == buildingType) return static_cast<std::int32_t>(tile);
    }
    return std::nullopt;
}

}  // namespace bluegray::military::city_tiles
