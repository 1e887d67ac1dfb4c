// The items' answer to the interface's catalogue questions: the catalogue's item for a reward
// line, the gold and troop items whose reward amounts show differently, and the free speed-up for
// the main screen's queues, the timer the speed-up screen opens on, and what the commanders show of an
// item. The VIP shop's inventory
// keeps its neutral answer until that screen exists. Main thread only.
#pragma once

#include "ui/ports/items_port.hpp"

namespace bluegray {

class CatalogueItems : public ItemsPort {
  public:
    // A copy with the owned count; none for an empty, unknown or non-numeric id (the last logged).
    std::shared_ptr<Item> GetItem(const std::string& id) override;
    std::shared_ptr<Item> GetItem(std::int32_t id) override;
    std::shared_ptr<Item> AsGoldItem(const Item& item, std::optional<std::uint64_t> quantity) override;
    std::string BonusName(std::int32_t bonusId) override;
    std::optional<std::int32_t> TroopAmount(const Item& item) override;
    std::optional<std::int32_t> ItemCategory(std::int32_t id) const override;
    std::optional<std::int32_t> ItemIntegerId(const Item& item) const override;
    std::optional<CatalogueEntry> DescribeItem(std::int32_t id) const override;
    void UseFreeSpeedUp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone) override;
    // The speed-up window's timer (UIWindowSpeedup::TimerPressed).
    void SetSpeedupTimer(std::shared_ptr<QueueTimer> timer) override;
    void SetSpeedupForReinforcementMarch() override;
};

}  // namespace bluegray
