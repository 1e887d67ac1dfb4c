// The terrain of the kingdom map: the look a grid position shows when no map object stands on it.
// Landmark slots first (in the product that has them), then the war-zone layout (forest, wonder,
// wonder margin; the battlefields' building margins), then the terrain hash.
//
// Points of attention:
// - The war-zone area is read from the model's forest and margin bitmaps on every call, so a change
//   of those lists shows at the next lay; nothing is cached per position.
// - The two forest variants come from the variant source, keyed by position: a forest tile keeps
//   its variant however often it is laid. The default source hashes the position with a fixed seed;
//   tests inject their own.
// Main thread only (it reads the game model).
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/engine/process_hook.hpp"
#include "map/view/tile_looks.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"

namespace bluegray {

class MapTerrainTile {
  public:
    using VariantSource = std::function<std::uint32_t(GridVector)>;

    static tile_looks::TileSpriteType GetSpriteTileType(GridVector position);
    // The look of the terrain hash alone.
    static tile_looks::TileSpriteType HashLook(GridVector position);
    static tile_looks::TileSpriteType LookOfNumber(std::int32_t c);

    // Which of the war-zone forest looks a position takes (a test's hook); empty: the default.
    static inline ProcessHook<VariantSource> Variants{"MapTerrainTile::Variants"};
    static std::uint32_t DefaultVariant(GridVector position);

    static tile_looks::WarZoneArea IsWarZoneForest(GridVector position, KingdomType kingdomType);
    static tile_looks::WarZoneArea IsAvABuildingMargin(GridVector position);
};

}  // namespace bluegray
