/*
 * Turns wonder positions into grid position sets by scanning a disc around each wonder, column by
 * column. Calculate makes one pass over all wonder tiles per kingdom type, AddWonders picks the
 * tiles of that type and finds their definitions, and AddWonder sorts the disc's positions into
 * forest or margin.
 */
#include "map/definitions/wonder_footprint.hpp"

#include <cmath>
#include <cstdlib>

#include "map/definitions/wonders.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray::wonder_footprint {
namespace {

// No forest reaches further than a kingdom is high; a larger radius is bad data.
constexpr std::int64_t kLargestForestRadius = KingdomsHandler::KingdomHeight;

void AddWonder(const WonderTile& tile, const Wonder& wonder, GridTileSet& forest, GridTileSet& margin) {
    const std::int64_t r = wonder.ForestRadius;
    const std::int64_t size = wonder.Size;
    if (r > kLargestForestRadius) {
        log::Warn("[map] wonder type {} has a forest radius of {}; its forest and footprint are not drawn",
                  wonder.TypeId, r);
        return;
    }
    const std::int64_t cx = tile.X;
    const std::int64_t cy = tile.Y;
    // A negative radius makes the first column lie past the last, so nothing is added.
    for (std::int64_t x = cx - r; x <= static_cast<std::int64_t>(tile.Coordinates.x) + r; ++x) {
        const std::int64_t dx = x - cx;
        // Half the disc's height in this column, rounded down: with r = 5, dx = 3 gives 4 and dx =
        // 5 gives 0.
        const auto h = static_cast<std::int64_t>(std::sqrt(static_cast<double>(r * r - dx * dx)));
        for (std::int64_t y = cy + h; y >= cy - h; --y) {
            // The remainder of a negative odd sum is -1, so the test is against 0 and not for 1.
            if ((x + y) % 2 != 0) continue;
            const std::int64_t distance = std::llabs(dx) + std::llabs(y - cy);
            // With size 3, an offset of (1, 1) has distance 2 and is margin, (2, 2) has distance 4
            // and is forest. With size 0 even the centre is forest.
            GridTileSet& set = distance > size - 1 ? forest : margin;
            set.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
    }
}

void AddWonders(Game& game, KingdomType type, GridTileSet& forest, GridTileSet& margin) {
    for (const auto& tile : game.WonderTiles) {
        if (!tile || tile->KingdomType != type) continue;
        if (const Wonder* wonder = FindWonder(game, tile->TypeId)) AddWonder(*tile, *wonder, forest, margin);
    }
}

}  // namespace

void Calculate(Game& game) {
    AddWonders(game, KingdomType::Normal, game.KingdomForestTiles, game.KingdomWonderMarginTiles);
    AddWonders(game, KingdomType::Super, game.SuperKingdomForestTiles, game.SuperKingdomWonderMarginTiles);
}

}  // namespace bluegray::wonder_footprint
