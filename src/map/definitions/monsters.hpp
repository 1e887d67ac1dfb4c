// The monster tables of the kingdom map: what a monster of a given level is (its kind, the troops it
// fights with, its rewards) and the stamina an attack costs, one set for the normal kingdoms and
// one for the super kingdom, built from the configuration's "newMonsters" ("1" and "2"; the older
// "monsters" holds the normal set alone), with the highest level the player has killed in each set.
//
// Points of attention:
// - A set is {"staminaCost", "levels": level table} or, in the older form, the level table itself,
//   which costs 2000 stamina an attack.
// - The kind argument is a KingdomsHandler::MonsterKingdomType value: 2 reads the super-kingdom
//   set, any other value the normal one.
// - Levels that are not configured give the type None, no rewards and no troops; a set the
//   configuration did not give is empty (so a killed level read before it is still kept).
// Main thread only, like the model that holds the tables (Game::Monsters).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/troop_counts.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// One monster set.
class MonsterHandler {
  public:
    MonsterHandler() = default;
    explicit MonsterHandler(const JsonNode& set);

    MonsterCacheResource::MonsterType GetMonsterType(std::int32_t level) const;
    std::vector<std::int32_t> GetRewardsForLevel(std::int32_t level) const;
    // None for a level that is not configured; an empty list for one without "troops".
    std::optional<std::span<const TroopCount>> GetMonsterTroops(std::int32_t level) const;
    // The monster's name for a battle report of the event theme `reportTheme`; empty without a
    // report.
    std::string GetMonsterNameReport(std::int32_t level, std::optional<std::int32_t> reportTheme,
                                     bool superKingdom) const;

    std::int32_t StaminaCost = 0;
    std::int32_t MaxMonsterLevel = 0;
    std::int32_t LastKilledMonsterLevel = 0;

  private:
    // A configured level; its troops and rewards are runs of the set's pools, so that a level costs
    // a few bytes beyond its numbers and no allocation of its own.
    struct Level {
        std::int32_t level = 0;
        std::int32_t type = 0;  // a MonsterType value as configured
        std::uint32_t firstTroop = 0;
        std::uint32_t firstReward = 0;
        std::uint16_t troopCount = 0;
        std::uint16_t rewardCount = 0;
    };
    // Reads the level table (an object of levels by key); the highest level, 0 for none.
    std::int32_t ReadLevels(const JsonNode& table);
    const Level* Find(std::int32_t level) const;

    std::vector<Level> levels_;  // by level
    std::vector<TroopCount> troops_;
    std::vector<std::int32_t> rewards_;
};

class Monsters {
  public:
    void InitDefault(const JsonNode& set);
    void InitSuperWonder(const JsonNode& set);

    MonsterCacheResource::MonsterType GetMonsterType(std::int32_t level, std::int32_t kind) const;
    std::int32_t MaxMonsterLevel(std::int32_t kind) const;
    void SetLastKilledMonsterLevel(std::int32_t level, std::int32_t kind);
    std::int32_t GetLastKilledMonsterLevel(std::int32_t kind) const;
    std::vector<std::int32_t> GetRewardsForLevel(std::int32_t level, std::int32_t kind) const;
    std::string GetMonsterNameReport(std::int32_t level, std::int32_t kind,
                                     std::optional<std::int32_t> reportTheme) const;
    std::int32_t GetStaminaCost(std::int32_t kind) const;
    std::optional<std::span<const TroopCount>> GetMonsterTroops(std::int32_t level, std::int32_t kind) const;

    // The set a kind reads.
    MonsterHandler& Set(std::int32_t kind);
    const MonsterHandler& Set(std::int32_t kind) const;

    MonsterHandler DefaultMonsters;
    MonsterHandler SuperWonderMonsters;
};

}  // namespace bluegray
