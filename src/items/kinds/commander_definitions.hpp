// The bonuses of the first level of a commander equipment or supply definition, as the item texts
// show them. The definitions are the commanders' configuration tables; an item names one by its
// numeric id, compared as decimal text with the definition's "id". Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace bluegray::commander_definitions {

using Bonuses = std::vector<std::pair<std::int32_t, float>>;

// The first level's (bonus type, value) pairs in the definition's order; none when no definition
// has that id. Bonus keys that are no bonus id, and values that are no number, are skipped.
std::optional<Bonuses> EquipmentFirstLevelBonuses(std::string_view id);
std::optional<Bonuses> SupplyFirstLevelBonuses(std::string_view id);

}  // namespace bluegray::commander_definitions
