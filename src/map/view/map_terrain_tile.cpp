/*
 * Decides which terrain picture a map position shows, from the position and the current game
 * state. GetSpriteTileType tries the most special case first: a landmark, then the kingdom's
 * wonder, forest and margin areas or the battlefield's margins, and last a look derived from the
 * position alone. The same position therefore keeps its look for as long as the game's lists, the
 * event and the variant source stay the same.
 */
#include "map/view/map_terrain_tile.hpp"

#include <cstdint>

#include "map/definitions/wonders.hpp"
#include "map/view/terrain_hash.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/landmark.hpp"

namespace bluegray {
namespace {

using tile_looks::TileSpriteType;
using TerrainArea = tile_looks::WarZoneArea;

// Coordinates are floats, so positions closer than 0.00001 count as equal; the distance is
// compared squared to spare a root.
bool TerrainSamePosition(GridVector a, GridVector b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

std::uint64_t TerrainMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

// Fractions are dropped, then y is shifted above the low 21 bits so that x and y do not mix while
// x is between 0 and 2097151: x 3, y 1 gives 2097155. The upper half of the mixed value is
// returned.
std::uint32_t MapTerrainTile::DefaultVariant(GridVector position) {
    constexpr std::uint64_t kSeed = 0x6B696E67646F6D31ull;
    const auto x = static_cast<std::uint64_t>(static_cast<std::int64_t>(position.x));
    const auto y = static_cast<std::uint64_t>(static_cast<std::int64_t>(position.y));
    return static_cast<std::uint32_t>(TerrainMix(kSeed ^ (x + (y << 21))) >> 32);
}

// The tests run upwards, so each band starts where the one before ended: 64 is Forest1 and 65 is
// Forest2. Numbers 85 to 92 reach the last line as Hills1, and 93 or more are Hills2.
TileSpriteType MapTerrainTile::LookOfNumber(std::int32_t c) {
    if (c < 20) return TileSpriteType::Grass1;
    if (c < 40) return TileSpriteType::Grass2;
    if (c < 60) return TileSpriteType::Grass3;
    if (c < 65) return TileSpriteType::Forest1;
    if (c < 70) return TileSpriteType::Forest2;
    if (c < 75) return TileSpriteType::Swamp1;
    if (c < 80) return TileSpriteType::Mountain1;
    if (c < 85) return TileSpriteType::Mountain2;
    if (c > 92) return TileSpriteType::Hills2;
    return TileSpriteType::Hills1;
}

TileSpriteType MapTerrainTile::HashLook(GridVector position) {
    return LookOfNumber(terrain_hash::LookNumber(position.x, position.y));
}

// The lists hold positions within a kingdom, so the map position is converted first. The order
// settles overlaps: a wonder's own tile wins over forest, and forest over margin. Any type other
// than Normal uses the super kingdom lists.
tile_looks::WarZoneArea MapTerrainTile::IsWarZoneForest(GridVector position, KingdomType kingdomType) {
    const Game& game = Game::Instance();
    const GridVector inside = KingdomsHandler::GetDisplayGridPosition(position);
    for (const auto& wonder : game.WonderTiles) {
        if (wonder && wonder->KingdomType == kingdomType && TerrainSamePosition(wonder->Coordinates, inside))
            return TerrainArea::Wonder;
    }
    const bool normal = kingdomType == KingdomType::Normal;
    if ((normal ? game.KingdomForestTiles : game.SuperKingdomForestTiles).Contains(inside))
        return TerrainArea::Forest;
    if ((normal ? game.KingdomWonderMarginTiles : game.SuperKingdomWonderMarginTiles).Contains(inside))
        return TerrainArea::WonderMargin;
    return TerrainArea::None;
}

tile_looks::WarZoneArea MapTerrainTile::IsAvABuildingMargin(GridVector position) {
    // The battlefield's buildings come with the alliance-versus-alliance event; the tiles around
    // them are margins, drawn as plain grass that takes no tap.
    const auto& event = Game::Instance().AvAEvent;
    if (!event) return TerrainArea::None;
    const GridVector inside = KingdomsHandler::GetDisplayGridPosition(position);
    return event->IsBuildingMarginTile(static_cast<std::int32_t>(inside.x),
                                       static_cast<std::int32_t>(inside.y))
               ? TerrainArea::WonderMargin
               : TerrainArea::None;
}

TileSpriteType MapTerrainTile::GetSpriteTileType(GridVector position) {
    if (ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf()) {
        const auto& slots = Game::KingdomLandmarks;
        constexpr TileSpriteType kLandmarks[] = {TileSpriteType::Landmark1, TileSpriteType::Landmark2,
                                                 TileSpriteType::Landmark3, TileSpriteType::Landmark4};
        // Landmarks are compared with the unconverted position, unlike the areas below. The limit
        // of 4 keeps the index inside kLandmarks if there are more slots; empty slots are skipped.
        for (std::size_t i = 0; i < slots.size() && i < 4; ++i) {
            if (slots[i] && TerrainSamePosition(slots[i]->Coordinates, position)) return kLandmarks[i];
        }
    }
    const KingdomType type = KingdomsHandler::GetKingdomType(position);
    const TerrainArea area =
        type == KingdomType::AvA ? IsAvABuildingMargin(position) : IsWarZoneForest(position, type);
    switch (area) {
        case TerrainArea::Forest: {
            const auto& source = Variants.Get();
            // A variant source that has been set takes precedence over the hash. Only its parity
            // counts: 6 gives WarZoneForest1, 7 gives WarZoneForest2.
            const std::uint32_t variant = source ? source(position) : DefaultVariant(position);
            return variant % 2 == 0 ? TileSpriteType::WarZoneForest1 : TileSpriteType::WarZoneForest2;
        }
        case TerrainArea::WonderMargin:
            return TileSpriteType::WonderMargin;
        case TerrainArea::Wonder:
            return TileSpriteType::Wonder;
        case TerrainArea::None:
            break;
    }
    return HashLook(position);
}

}  // namespace bluegray
