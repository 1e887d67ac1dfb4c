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

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

// A monument level's needs and booster, or a booster that arrived elsewhere.
struct TileBonus {
    TileBonus() = default;
    // A monument level.
    TileBonus(std::int32_t neededLoad, std::int32_t bonusType, std::int32_t bonusValue,
              std::int32_t duration);
    // A booster node: "bonusType", "bonusValue", "seconds", each 0 when missing.
    explicit TileBonus(const JsonNode& booster);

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
    // The item ids (each read as an integer; none without an array).
    std::vector<std::int32_t> GetItems(std::int32_t type, std::int32_t level) const;
    // None for a pair that is not configured.
    const TileBonus* GetMonumentData(std::int32_t monumentId, std::int32_t level) const;
    // How many resource types and monuments the table defines (each with its levels).
    std::size_t TypeCount() const { return typeCount_; }

  private:
    // A resource point level; its items are a run of the table's item pool.
    struct Loot {
        std::int32_t type = 0;
        std::int32_t level = 0;
        std::int32_t minItems = 0;
        std::int32_t maxItems = 0;
        std::uint32_t firstItem = 0;
        std::uint32_t itemCount = 0;
    };
    struct Monument {
        std::int32_t id = 0;
        std::int32_t level = 0;
        TileBonus bonus;
    };
    const Loot* FindLoot(std::int32_t type, std::int32_t level) const;

    std::vector<Loot> loot_;           // by type, then level
    std::vector<std::int32_t> items_;  // the item pool
    std::vector<Monument> monuments_;  // by id, then level
    std::size_t typeCount_ = 0;
};

}  // namespace bluegray
