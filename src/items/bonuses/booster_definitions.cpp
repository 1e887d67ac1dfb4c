/*
 * Translates between the server's JSON and the booster catalogue: a kind becomes a name, and a
 * monument's JSON becomes a TileBooster handed to ActiveBoosts.
 */
#include "items/bonuses/booster_definitions.hpp"

#include "items/bonuses/active_boosts.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/booster_catalogue.hpp"

namespace bluegray {

std::optional<std::string> BoosterDefinitions::BoosterDefinitionName(std::string_view kind) const {
    const BoosterItemData* entry = BoosterCatalogue::FindByKind(kind);
    if (entry == nullptr) return std::nullopt;
    return entry->Name;
}

bool BoosterDefinitions::AddActiveBoostMonument(Game& game, const JsonNode& booster) {
    // Type 73, value 10 and 600 seconds start monumentTroopDefense at 10 for ten minutes. A
    // missing type reads as 0, which has no monument, so the result is false.
    TileBooster bonus;
    bonus.BonusType =
        tolerant_json::Int(tolerant_json::Member(booster, "bonusType"), "a monument's bonus type");
    bonus.BonusValue =
        tolerant_json::UInt(tolerant_json::Member(booster, "bonusValue"), "a monument's bonus");
    bonus.BonusDuration =
        tolerant_json::UInt(tolerant_json::Member(booster, "seconds"), "a monument's seconds");
    return ActiveBoosts::AddActiveBoostMonument(game, bonus);
}

}  // namespace bluegray
