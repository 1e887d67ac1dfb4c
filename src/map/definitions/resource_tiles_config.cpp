#include "map/definitions/resource_tiles_config.hpp"

#include <string>

#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

constexpr std::int32_t kFirstResource = 1;
constexpr std::int32_t kLastResource = 5;
constexpr std::int32_t kFirstMonument = 11;
constexpr std::int32_t kLastMonument = 26;

// The level entries of one key, or none (logged) when the key's value is not an object.
const JsonObject* Levels(const JsonObject& table, std::int32_t key) {
    const JsonNode* value = table.if_contains(std::to_string(key));
    if (value == nullptr) return nullptr;
    if (!value->is_object()) log::Warn("[map] \"resourceTiles\" \"{}\" is not an object; skipped", key);
    return value->if_object();
}

}  // namespace

TileBonus::TileBonus(const JsonNode* items, std::int32_t minItems, std::int32_t maxItems)
    : MinItems(minItems), MaxItems(maxItems) {
    if (const JsonArray* array = items != nullptr ? items->if_array() : nullptr) {
        for (const JsonNode& id : *array) ItemsIds.push_back(tj::Int(&id, "resource tile item"));
    }
}

TileBonus::TileBonus(std::int32_t neededLoad, std::int32_t bonusType, std::int32_t bonusValue,
                     std::int32_t duration)
    : NeededLoad(neededLoad), BonusType(bonusType), BonusValue(bonusValue), BonusDuration(duration) {}

TileBonus::TileBonus(const JsonNode& booster)
    : BonusType(tj::Int(tj::Member(booster, "bonusType"), "booster bonusType")),
      BonusValue(tj::Int(tj::Member(booster, "bonusValue"), "booster bonusValue")),
      BonusDuration(tj::Int(tj::Member(booster, "seconds"), "booster seconds")) {}

ResourceTilesConfig::ResourceTilesConfig(const JsonNode& dataObj) {
    const JsonObject* table = dataObj.if_object();
    if (table == nullptr) {
        log::Warn("[map] \"resourceTiles\" is not an object; no resource tile is defined");
        return;
    }
    for (std::int32_t type = kFirstResource; type <= kLastResource; ++type) {
        const JsonObject* levels = Levels(*table, type);
        if (levels == nullptr) continue;
        std::map<std::int32_t, TileBonus> byLevel;
        for (const auto& [level, value] : *levels) {
            byLevel.insert_or_assign(
                tj::KeyInt(level),
                TileBonus(tj::Member(value, "items"), tj::Int(tj::Member(value, "minItems"), "minItems"),
                          tj::Int(tj::Member(value, "maxItems"), "maxItems")));
        }
        data[type] = std::move(byLevel);
    }
    for (std::int32_t monument = kFirstMonument; monument <= kLastMonument; ++monument) {
        const JsonObject* levels = Levels(*table, monument);
        if (levels == nullptr) continue;
        std::map<std::int32_t, TileBonus> byLevel;
        for (const auto& [level, value] : *levels) {
            TileBonus bonus;
            if (const JsonNode* booster = tj::Member(value, "booster")) bonus = TileBonus(*booster);
            bonus.NeededLoad = tj::Int(tj::Member(value, "neededLoad"), "neededLoad");
            byLevel.insert_or_assign(tj::KeyInt(level), std::move(bonus));
        }
        data[monument] = std::move(byLevel);
    }
}

const TileBonus* ResourceTilesConfig::Find(std::int32_t type, std::int32_t level) const {
    const auto byType = data.find(type);
    if (byType == data.end()) return nullptr;
    const auto byLevel = byType->second.find(level);
    return byLevel != byType->second.end() ? &byLevel->second : nullptr;
}

std::int32_t ResourceTilesConfig::GetMinItems(std::int32_t type, std::int32_t level) const {
    const TileBonus* bonus = Find(type, level);
    return bonus != nullptr ? bonus->MinItems : 0;
}

std::int32_t ResourceTilesConfig::GetMaxItems(std::int32_t type, std::int32_t level) const {
    const TileBonus* bonus = Find(type, level);
    return bonus != nullptr ? bonus->MaxItems : 0;
}

std::vector<std::int32_t> ResourceTilesConfig::GetItems(std::int32_t type, std::int32_t level) const {
    const TileBonus* bonus = Find(type, level);
    return bonus != nullptr ? bonus->ItemsIds : std::vector<std::int32_t>{};
}

const TileBonus* ResourceTilesConfig::GetMonumentData(std::int32_t monumentId, std::int32_t level) const {
    return Find(monumentId, level);
}

}  // namespace bluegray
