/*
 * Places the wonder's centre in a given kingdom and tests forest tiles, leaving the coordinate
 * conversions to KingdomsHandler.
 */
#include "model/map/war_zone.hpp"

#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"

namespace bluegray {

GridVector WarZone::GetCenterGridCoordinates(std::int32_t realKingdomId) {
    return KingdomsHandler::GetGridPositionFromRealKingdom(wonderCenter.x, wonderCenter.y, realKingdomId);
}

bool WarZone::IsTileInForest(GridVector gridPosition) {
    const Game& game = Game::Instance();
    const GridVector inside = KingdomsHandler::GetDisplayGridPosition(gridPosition);
    // The kingdom type is taken from the global position, while the lookup uses the converted one.
    // Every type but Normal shares the second set.
    const GridTileSet& forest = KingdomsHandler::GetKingdomType(gridPosition) == KingdomType::Normal
                                    ? game.KingdomForestTiles
                                    : game.SuperKingdomForestTiles;
    return forest.Contains(inside);
}

}  // namespace bluegray
