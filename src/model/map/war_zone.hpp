// The war zone of the kingdom map: the main wonder's centre, at the same place (256, 512) inside
// every kingdom, and the forest ringing the wonders, in which a peace shield does not hold and
// marches slow down. Static; main thread only (it reads the game model).
#pragma once

#include <cstdint>

#include "model/state/grid_vector.hpp"

namespace bluegray {

class WarZone {
  public:
    static constexpr GridVector wonderCenter{256, 512};

    static GridVector GetCenterDisplayCoordinates() { return wonderCenter; }
    // The war-zone centre of a real kingdom on the global grid.
    static GridVector GetCenterGridCoordinates(std::int32_t realKingdomId);
    // Whether the position (global grid) lies in the forest of its kingdom's type: the normal
    // kingdoms' forest tiles for a normal kingdom, the super kingdom's for the super kingdom and the
    // battlefield kingdoms.
    static bool IsTileInForest(GridVector gridPosition);
};

}  // namespace bluegray
