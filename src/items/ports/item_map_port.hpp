// What the teleport items ask of the kingdom map: moving the city to the map's active tile with a
// teleport item (bought first when `buyAndUse` is set, which checks the gold and offers the store
// when it is short). Provided by the map subsystem; without it nothing moves and the call is only
// logged. Main thread only.
#pragma once

#include <memory>

#include "items/model/item.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

class ItemMapPort {
  public:
    virtual ~ItemMapPort() = default;
    virtual void StartTeleport(const std::shared_ptr<Item>& teleport, bool buyAndUse) {
        log::Info("[items] teleport with item {} (buy and use: {}) left to the map, which is not installed",
                  teleport ? teleport->Id() : std::string("none"), buyAndUse);
    }
};

}  // namespace bluegray
