// The VIP's answers to the item windows (ItemVipPort: the VIP points and level table, whether VIP
// is active, the activation prompt, the free speed-up minutes), and the VIP questions of the
// store's own ports that the store's answers hand on (the header badge's news, the free speed-up
// of the city), and the VIP shop's purchase and openers. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "items/ports/item_vip_port.hpp"

namespace bluegray::vip {

class VipAnswers final : public ItemVipPort {
  public:
    bool IsVipActive() const override;
    std::int64_t VipPoints() const override;
    std::int64_t VipPointsNeeded(std::int32_t level) const override;
    void OpenActivateVip(std::function<void()> onCancel) override;
    std::optional<std::int32_t> VipFreeSpeedUpMinutes() const override;
    void PurchaseVipShopItem(std::int32_t itemId, std::uint32_t price, std::uint32_t position,
                             std::int32_t amount, const std::string& listKey) override;
    bool ScrollVipShopTo(std::int32_t itemId) override;
};

// UIWindowVipShopInventory::SetData, then the window shown; false when there is no such window.
bool ShowVipShopInventory();
// GameManager::SetVipPrefs: the week of the year (local date) of the player's visit to the VIP shop
// under "vipIndicatorWeekNumber", saved at once.
constexpr const char* kVipIndicatorWeekKey = "vipIndicatorWeekNumber";
void SetVipPrefs();

// The `FreeSpeedUp` minutes of the player's level while VIP is active.
std::optional<std::int32_t> FreeSpeedUpMinutes();
// The VIP window has something to collect or an unseen pack at the player's level.
bool VipHasNotification();
// GameManager::OpenActivateVip: the prompt to activate VIP, at the end of the frame; its confirm
// opens the VIP-time items, its cancel runs `onCancel` (when given).
void OpenActivateVip(std::function<void()> onCancel = {});

}  // namespace bluegray::vip
