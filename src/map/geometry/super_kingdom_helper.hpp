// The super kingdom's arena: a circle of ArenaRadius grid units around the super kingdom's
// war-zone centre, and the castle level a player needs to go there.
//
// Points of attention:
// - ArenaRadius is 40 until a configuration's "superKingdom" brings "available"."y".
// - The arena centre is computed on first use and then kept, also when a later configuration moves
//   the super kingdom; a use before any super kingdom is configured is not kept.
// - A tile exactly ArenaRadius from the centre is inside.
// Static; main thread only (it reads the game model).
#pragma once

#include <cstdint>
#include <optional>

#include "model/state/grid_vector.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class SuperKingdomHelper {
  public:
    static inline std::int32_t ArenaRadius = 40;
    static inline std::int32_t RequiredCastleLevel = 15;

    // The arena radius of a "superKingdom" node: its "available"."y" when "available" is present.
    static void ReadArenaRadius(const JsonNode& superKingdom);

    // The global position of in-kingdom (256, 512) of the super kingdom.
    static GridVector ArenaCenter();
    static bool TileInsideArena(GridVector gridPosition);
    static GridVector GetDistanceFromArenaCenter(GridVector gridPosition);
    // The castle (the building on tile 0) stands at RequiredCastleLevel or higher.
    static bool IsUserAllowed();

    // Forgets the kept centre (a new game start in tests).
    static void ResetArenaCenter() { arenaCenter.reset(); }

  private:
    static inline std::optional<GridVector> arenaCenter;
};

}  // namespace bluegray
