#include "items/kinds/commander_definitions.hpp"

#include <charconv>
#include <exception>
#include <string>

#include "items/model/item_json.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray::commander_definitions {
namespace {

std::optional<Bonuses> FirstLevelBonuses(const JsonNode& definition) {
    const JsonNode* levels = item_json::Field(definition, "levels");
    const JsonNode* first = nullptr;
    if (levels && levels->is_object() && !levels->get_object().empty())
        first = &levels->get_object().begin()->value();
    if (levels && levels->is_array() && !levels->get_array().empty()) first = &levels->get_array().front();
    const JsonNode* bonuses = first ? item_json::Field(*first, "bonuses") : nullptr;
    Bonuses list;
    if (bonuses == nullptr || !bonuses->is_object()) return list;
    for (const auto& [key, value] : bonuses->get_object()) {
        std::int32_t type = 0;
        const std::string_view name(key);
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), type);
        if (error != std::errc() || end != name.data() + name.size()) {
            log::Warn("[items] a commander item's bonus \"{}\" skipped: not a bonus id", name);
            continue;
        }
        if (!value.is_number()) continue;
        list.emplace_back(type, static_cast<float>(value.to_number<double>()));
    }
    return list;
}

template <typename Definition>
std::optional<Bonuses> Find(const std::optional<Game::List<Definition>>& definitions, std::string_view id) {
    if (!definitions) return std::nullopt;
    for (const std::shared_ptr<Definition>& definition : *definitions) {
        if (!definition || !definition->Json.is_object()) continue;
        const JsonNode& json = definition->Json.get();
        try {
            if (std::to_string(item_json::Int(json, "id")) != id) continue;
        } catch (const std::exception&) {
            continue;  // an id that is no number names no definition
        }
        return FirstLevelBonuses(json);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bonuses> EquipmentFirstLevelBonuses(std::string_view id) {
    return Find(Game::Instance().EquipmentItemsDefinitions, id);
}

std::optional<Bonuses> SupplyFirstLevelBonuses(std::string_view id) {
    return Find(Game::Instance().SupplyItemsDefinitions, id);
}

}  // namespace bluegray::commander_definitions
