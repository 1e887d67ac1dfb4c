/*
 * Measures grid positions against the super kingdom's arena and checks the player's castle level.
 * ArenaCenter converts the war zone's centre to a grid position and caches it,
 * GetDistanceFromArenaCenter subtracts it, and TileInsideArena compares the length of that offset
 * with ArenaRadius. The radius is read anew at each test, so a changed value counts at once.
 */
#include "map/geometry/super_kingdom_helper.hpp"

#include <cmath>

#include "model/config/tolerant_json.hpp"
#include "model/map/war_zone.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"

namespace bluegray {

void SuperKingdomHelper::ReadArenaRadius(const JsonNode& superKingdom) {
    // Without "available" the current radius stays, also one that an earlier configuration set.
    if (const JsonNode* available = tolerant_json::Member(superKingdom, "available")) {
        ArenaRadius = tolerant_json::Int(tolerant_json::Member(available, "y"), "superKingdom available y");
    }
}

GridVector SuperKingdomHelper::ArenaCenter() {
    if (arenaCenter) return *arenaCenter;
    const auto& super = Game::Instance().SuperKingdom;
    // Before any configuration there is no super kingdom: the grid's origin, not kept.
    if (!super || super->RealKingdomID < 0) return {};
    arenaCenter = KingdomsHandler::GetGridPosition(WarZone::wonderCenter.x, WarZone::wonderCenter.y,
                                                   super->DisplayKingdomID);
    return *arenaCenter;
}

bool SuperKingdomHelper::TileInsideArena(GridVector gridPosition) {
    const GridVector offset = GetDistanceFromArenaCenter(gridPosition);
    // Squared and summed as doubles: an offset of (24, 32) has length 40 and is just inside the
    // default radius.
    const double distance =
        std::sqrt(static_cast<double>(offset.x) * offset.x + static_cast<double>(offset.y) * offset.y);
    return distance <= ArenaRadius;
}

GridVector SuperKingdomHelper::GetDistanceFromArenaCenter(GridVector gridPosition) {
    const GridVector center = ArenaCenter();
    return {gridPosition.x - center.x, gridPosition.y - center.y};
}

bool SuperKingdomHelper::IsUserAllowed() {
    const auto& castle = Game::Instance().m_Buildings[0];
    // An empty building slot counts as not allowed.
    return castle != nullptr && castle->Level() >= RequiredCastleLevel;
}

}  // namespace bluegray
