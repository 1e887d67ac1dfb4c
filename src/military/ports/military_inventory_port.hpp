// What the prison camp asks of the items subsystem's specific-inventory window: to offer a pass pack
// for the passes the player lacks (UIWindowSpecificInventory::SetAsSpecialItems) before the window
// "Specific Inventory" is shown. Provided by the items subsystem's window; without it the offer is
// only logged and the screen opens as it is. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace bluegray {
class Item;
}

namespace bluegray::military {

class MilitaryInventoryPort {
  public:
    virtual ~MilitaryInventoryPort() = default;
    virtual void SetAsSpecialItems(std::uint64_t itemsNeeded, const std::shared_ptr<Item>& item);
};

}  // namespace bluegray::military
