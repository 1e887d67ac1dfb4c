// Where the minimaps put things: the battlefield minimap's zone inside its bounds, a marker's place
// in the zone, the kingdom minimap's player pin, and the occupant text of a wonder marker. Pure
// rules on plain values; any thread.
//
// Points of attention:
// - A map type other than Normal, Super and AvA is sized and placed as Normal (logged), and a
//   battlefield without map data is placed on the kingdom's tiles, so the window never divides by
//   nothing.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray::minimap_layout {

// The map zone inside bounds of `bounds`, keeping a height-to-width ratio of 8/5 (AvA), 1 (Super)
// or 2 (Normal).
Vector2 ZoneSize(Vector2 bounds, KingdomType type);
// The tiles the zone spans: a kingdom (512 x 1024), the arena (2 radii square), or twice the
// battlefield's half-size (`avaHalfSize`; none known reads as zero and falls back to a kingdom).
Vector2 TilesOf(KingdomType type, std::int32_t arenaRadius, Vector2 avaHalfSize);
// A marker's anchored position for in-kingdom `coordinates` in a zone centred on `center`.
Vector2 MarkerPosition(GridVector coordinates, GridVector center, Vector2 zone, Vector2 tiles);

// The kingdom minimap's pin offset from the picture's centre for the player's city at global
// `playerGrid`: the picture's size `picture`, the pin's `pin`.
Vector2 PinOffset(GridVector playerGrid, bool superKingdom, Vector2 picture, Vector2 pin,
                  std::int32_t arenaRadius);
// Whether the pin shows: only on the player's own kingdom; there always in the super kingdom,
// elsewhere while its offset lies within the wonders' largest coordinates.
bool PinVisible(bool ownKingdom, bool superKingdom, Vector2 offset, float maxX, float maxY);

// "378300" for the player's alliance, "FF0000" for another.
std::string AllianceColorHex(bool ownAlliance);

}  // namespace bluegray::minimap_layout
