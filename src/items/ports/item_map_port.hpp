// What the items ask of the kingdom map: moving the city to the map's active tile with a teleport
// item (bought first when `buyAndUse` is set, which checks the gold and offers the store when it is
// short), whether a tile lies in the forest (a peace shield does not hold there), and moving the map
// to the super kingdom (the boosters window's event-buff tab). Provided by the map subsystem;
// without it nothing moves (each call is only logged) and no tile is in the forest. Main thread only.
#pragma once

#include <memory>

#include "model/items/item.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

class ItemMapPort {
  public:
    virtual ~ItemMapPort() = default;
    virtual void StartTeleport(const std::shared_ptr<Item>& teleport, bool buyAndUse) {
        log::Info("[items] teleport with item {} (buy and use: {}) left to the map, which is not installed",
                  teleport ? teleport->Id() : std::string("none"), buyAndUse);
    }
    // The map's war zone: the tile lies in the forest.
    virtual bool IsTileInForest(const GridVector& /*tile*/) const { return false; }
    virtual void GoToSuperKingdom() { log::Info("[items] the kingdom map is not installed"); }
};

}  // namespace bluegray
