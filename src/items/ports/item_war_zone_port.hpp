// What a use of an item asks of the kingdom map: whether a tile (a global grid position, such as
// the player's castle) stands in the forest of the war zone, where a peace shield does not hold.
// Provided by the map subsystem (WarZone::IsTileInForest); without it no tile is in the forest.
// Main thread only.
#pragma once

#include "model/state/grid_vector.hpp"

namespace bluegray {

class ItemWarZonePort {
  public:
    virtual ~ItemWarZonePort() = default;
    virtual bool IsTileInForest(const GridVector& /*tile*/) const { return false; }
};

}  // namespace bluegray
