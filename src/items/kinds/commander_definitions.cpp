/*
 * Turns an item's textual id into a number, finds the equipment or supply definition under it and
 * copies out the bonuses of level 1. An unreadable id and an unknown one both give none, while a
 * definition without a first level or bonus list gives an empty list.
 */
#include "items/kinds/commander_definitions.hpp"

#include <charconv>

#include "model/config/commander_item_definitions.hpp"

namespace bluegray::commander_definitions {
namespace {

// The id as a whole decimal number; none for any other text.
std::optional<std::int32_t> ParseId(std::string_view id) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The end check refuses trailing text: "12a" parses as 12 but stops at the 'a', so it gives
    // none.
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return value;
}

Bonuses FirstLevelBonuses(const CommanderItem& definition) {
    const CommanderItemLevel* first = definition.LevelEntry(1);
    if (first == nullptr || !first->BonusesList) return {};
    return *first->BonusesList;
}

}  // namespace

std::optional<Bonuses> EquipmentFirstLevelBonuses(std::string_view id) {
    const auto number = ParseId(id);
    const auto definition = number ? FindEquipmentItemDefinition(*number) : nullptr;
    if (!definition) return std::nullopt;
    return FirstLevelBonuses(*definition);
}

std::optional<Bonuses> SupplyFirstLevelBonuses(std::string_view id) {
    const auto number = ParseId(id);
    const auto definition = number ? FindSupplyItemDefinition(*number) : nullptr;
    if (!definition) return std::nullopt;
    return FirstLevelBonuses(*definition);
}

}  // namespace bluegray::commander_definitions
