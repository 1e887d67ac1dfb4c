/*
 * Computes minimap sizes and positions from plain values, with no state kept between calls.
 * ZoneSize gives the zone and TilesOf the tile span, which MarkerPosition combines into a scale;
 * PinOffset feeds PinVisible. The first two pass the map type through KnownMapType, so an unknown
 * type is treated alike in both.
 */
#include "map/tools/minimap_layout.hpp"

#include <cmath>

#include "platform/log/log.hpp"

namespace bluegray::minimap_layout {
namespace {

KingdomType KnownMapType(KingdomType type) {
    if (type == KingdomType::Normal || type == KingdomType::Super || type == KingdomType::AvA) return type;
    log::Warn("[map] minimap of map type {}: shown as a normal kingdom", static_cast<std::int32_t>(type));
    return KingdomType::Normal;
}

}  // namespace

Vector2 ZoneSize(Vector2 bounds, KingdomType type) {
    const KingdomType known = KnownMapType(type);
    const float ratio = known == KingdomType::AvA ? 8.0f / 5.0f : known == KingdomType::Super ? 1.0f : 2.0f;
    // For a Normal map in bounds of 400 x 600, the full width would need a height of 800, so the
    // height limits and the zone is 300 x 600.
    if (bounds.x * ratio > bounds.y) return {bounds.y / ratio, bounds.y};
    return {bounds.x, bounds.x * ratio};
}

Vector2 TilesOf(KingdomType type, std::int32_t arenaRadius, Vector2 avaHalfSize) {
    switch (KnownMapType(type)) {
        case KingdomType::Super:
            if (arenaRadius > 0)
                return {2.0f * static_cast<float>(arenaRadius), 2.0f * static_cast<float>(arenaRadius)};
            break;
        case KingdomType::AvA:
            if (avaHalfSize.x > 0 && avaHalfSize.y > 0) return {2 * avaHalfSize.x, 2 * avaHalfSize.y};
            break;
        default:
            break;
    }
    return {static_cast<float>(KingdomsHandler::KingdomWidth),
            static_cast<float>(KingdomsHandler::KingdomHeight)};
}

Vector2 MarkerPosition(GridVector coordinates, GridVector center, Vector2 zone, Vector2 tiles) {
    // Tiles must not be zero in either axis. With centre (256, 512), zone 300 x 600 and tiles 512
    // x 1024, the coordinates (384, 512) give (75, 0).
    return {(coordinates.x - center.x) * zone.x / tiles.x, (coordinates.y - center.y) * zone.y / tiles.y};
}

Vector2 PinOffset(GridVector playerGrid, bool superKingdom, Vector2 picture, Vector2 pin,
                  std::int32_t arenaRadius) {
    // The kingdom's centre and the city, both inside the kingdom.
    const GridVector c{256, 512};
    const GridVector q = KingdomsHandler::GetDisplayGridPosition(playerGrid);
    float sx = 0;
    float sy = 0;
    // A super kingdom without a known radius uses the ordinary scale, which avoids dividing by
    // zero.
    if (superKingdom && arenaRadius > 0) {
        sx = (picture.x / 2 + pin.x / 2) / static_cast<float>(arenaRadius);
        sy = (picture.y / 2 + pin.y / 2) / static_cast<float>(arenaRadius);
    } else {
        // Both scales divide by the kingdom's width, the vertical one too.
        const float width = static_cast<float>(KingdomsHandler::KingdomWidth);
        sx = (picture.x + pin.x) / width;
        sy = (picture.y + pin.y) / width;
    }
    return {(q.x - c.x) * sx, (q.y - c.y) * sy};
}

bool PinVisible(bool ownKingdom, bool superKingdom, Vector2 offset, float maxX, float maxY) {
    if (!ownKingdom) return false;
    // The limits are exclusive: an offset equal to maxX or maxY hides the pin.
    return superKingdom || (std::fabs(offset.x) < maxX && std::fabs(offset.y) < maxY);
}

std::string AllianceColorHex(bool ownAlliance) {
    return ownAlliance ? "378300" : "FF0000";
}

}  // namespace bluegray::minimap_layout
