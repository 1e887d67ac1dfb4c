// The resource-tile table of the kingdom map: per resource point type and level the items its
// gathering may bring (with the least and most of them), and per monument and level the load it
// needs and the booster it gives, built from the configuration's "resourceTiles". A monument booster
// that arrives elsewhere (a gathering report, a push) is read into the same TileBonus.
//
// Points of attention:
// - Keys "1" to "5" (Stone, Wood, Iron, Food, Silver) hold loot, "11" to "26" monuments; other keys
//   are not read.
// - A pair that is not configured has no entry: counts 0, no items, no monument data.
// Main thread only, like the model that holds the table (Game::ResourceTilesConfig).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

struct TileBonus {
    TileBonus() = default;
    // A resource point level: the item ids (each read as an integer; none without an array).
    TileBonus(const JsonNode* items, std::int32_t minItems, std::int32_t maxItems);
    // A monument level.
    TileBonus(std::int32_t neededLoad, std::int32_t bonusType, std::int32_t bonusValue,
              std::int32_t duration);
    // A booster node: "bonusType", "bonusValue", "seconds", each 0 when missing.
    explicit TileBonus(const JsonNode& booster);

    std::vector<std::int32_t> ItemsIds;
    std::int32_t MinItems = 0;
    std::int32_t MaxItems = 0;
    std::int32_t NeededLoad = 0;
    std::int32_t BonusType = 0;
    std::int32_t BonusValue = 0;
    std::int32_t BonusDuration = 0;  // seconds
};

class ResourceTilesConfig {
  public:
    ResourceTilesConfig() = default;
    explicit ResourceTilesConfig(const JsonNode& dataObj);

    std::int32_t GetMinItems(std::int32_t type, std::int32_t level) const;
    std::int32_t GetMaxItems(std::int32_t type, std::int32_t level) const;
    std::vector<std::int32_t> GetItems(std::int32_t type, std::int32_t level) const;
    // None for a pair that is not configured.
    const TileBonus* GetMonumentData(std::int32_t monumentId, std::int32_t level) const;

    // Resource type or monument id -> level -> definition.
    std::map<std::int32_t, std::map<std::int32_t, TileBonus>> data;

  private:
    const TileBonus* Find(std::int32_t type, std::int32_t level) const;
};

}  // namespace bluegray
