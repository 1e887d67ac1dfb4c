// What the item windows ask of the VIP: buying a VIP-shop offer, the VIP points and level table
// behind the VIP progress, the VIP activation, scrolling the VIP shop to an item, and the free
// speed-up minutes of the VIP level. Provided by the store subsystem (store, VIP and tavern);
// without it nothing is bought or opened (each request is logged), VIP is never active and the
// points are 0. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/log/log.hpp"

namespace bluegray {

class ItemVipPort {
  public:
    virtual ~ItemVipPort() = default;
    virtual void PurchaseVipShopItem(std::int32_t itemId, std::uint32_t price, std::uint32_t position,
                                     std::int32_t amount, const std::string& listKey) {
        log::Info(
            "[items] the VIP shop is not installed: offer {} of item {} x {} ({} each, list {}) not bought",
            position, itemId, amount, price, listKey);
    }
    virtual bool IsVipActive() const { return false; }
    virtual std::int64_t VipPoints() const { return 0; }
    // The points that reach `level`; 0 when the table has no such level.
    virtual std::int64_t VipPointsNeeded(std::int32_t /*level*/) const { return 0; }
    // The prompt to activate VIP; `onCancel` (may be empty) runs when the player cancels it.
    virtual void OpenActivateVip(std::function<void()> /*onCancel*/) {
        log::Info("[items] the VIP activation is not installed");
    }
    void OpenActivateVip() { OpenActivateVip(std::function<void()>{}); }
    // Scrolls the VIP-shop inventory to the item; false when that screen is not there.
    virtual bool ScrollVipShopTo(std::int32_t /*itemId*/) { return false; }
    // The `FreeSpeedUp` minutes of the player's VIP level while VIP is active; none otherwise.
    virtual std::optional<std::int32_t> VipFreeSpeedUpMinutes() const { return std::nullopt; }
};

}  // namespace bluegray
