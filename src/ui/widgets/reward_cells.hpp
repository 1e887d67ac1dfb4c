// Filling an item cell with one reward line, the way the rewards modal and the tooltip item lists
// show rewards: the catalogue's item with the line's amount, a gold item as a gold item, and a troop
// item with the number of troops it holds. Main thread only.
#pragma once

#include <cstdint>

#include "model/state/item_model.hpp"

namespace bluegray {

class IItemCell;

// Where a gold reward's quantity comes from: the catalogue's gold item, or the reward line.
enum class GoldQuantity { FromCatalogue, FromLine };

// The amount a cell shows: the line's amount, capped to what a 32-bit count holds.
std::int32_t RewardAmount(std::uint64_t amount);

void ShowRewardLine(IItemCell& cell, const ItemModel& line, GoldQuantity gold, bool canMarkAsSeen,
                    bool isInteractable);

}  // namespace bluegray
