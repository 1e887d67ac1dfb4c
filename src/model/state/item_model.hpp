// A reward line: an item by its string id with an amount and, for gold, a quantity. Reward lists of
// chests, chapters, events and the tavern are lists of it; the reward widgets show them. A plain
// record, built empty and filled by its producer.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

struct ItemModel {
    std::string Id;
    std::uint64_t Amount = 0;
    std::uint64_t Quantity = 0;
};

}  // namespace bluegray
