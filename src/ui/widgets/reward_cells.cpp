/*
 * Turns a reward line into what an item cell draws: it looks the item up, swaps in a gold item or
 * a troop count where one applies, and hands both to the cell.
 */
#include "ui/widgets/reward_cells.hpp"

#include <limits>
#include <memory>
#include <optional>

#include "foundation/engine/ports.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/item_cell.hpp"

namespace bluegray {

// A line of 3,000,000,000 shows 2,147,483,647; a plain cast would turn it negative.
std::int32_t RewardAmount(std::uint64_t amount) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(amount > kMax ? kMax : amount);
}

void ShowRewardLine(IItemCell& cell, const ItemModel& line, GoldQuantity gold, bool canMarkAsSeen,
                    bool isInteractable) {
    ItemsPort& items = Ports::Get<ItemsPort>();
    std::shared_ptr<Item> item = items.GetItem(line.Id);
    std::int32_t amount = RewardAmount(line.Amount);
    if (item) {
        const std::optional<std::uint64_t> quantity =
            gold == GoldQuantity::FromLine ? std::optional(line.Quantity) : std::nullopt;
        // Gold is tested first and keeps the line's amount; a troop count replaces that amount, it
        // does not multiply it.
        if (std::shared_ptr<Item> goldItem = items.AsGoldItem(*item, quantity)) {
            item = std::move(goldItem);
        } else if (std::optional<std::int32_t> troops = items.TroopAmount(*item)) {
            amount = *troops;
        }
    }
    cell.SetData(item, canMarkAsSeen, isInteractable, false);
    cell.UpdateAmount(amount);
}

}  // namespace bluegray
