// What the controller asks of the items screens: whether the VIP shop's inventory is open.
// Provided by the items subsystem; without it it never is. Main thread only.
#pragma once

namespace bluegray {

class ItemsPort {
  public:
    virtual ~ItemsPort() = default;
    virtual bool IsVipShopInventoryOpen() const { return false; }
};

}  // namespace bluegray
