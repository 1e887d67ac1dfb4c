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
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/cache/map_cache_kinds.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/troops_data.hpp"
#include "platform/json/json.hpp"
#include "platform/json/json_ref.hpp"

namespace bluegray {

struct MonstersData {
    struct Monster {
        std::int32_t level = 0;
        MonsterCacheResource::MonsterType type = MonsterCacheResource::MonsterType::None;
        // Empty until the level's "troops" fill it.
        std::shared_ptr<TroopsData> troopsData = std::make_shared<TroopsData>();
    };
    std::map<std::int32_t, Monster> data;
};

// One monster set.
class MonsterHandler {
  public:
    MonsterHandler() = default;
    // The set's node; the level table points into `shared` when the node lies in it.
    explicit MonsterHandler(const JsonNode& set, const std::shared_ptr<const JsonNode>& shared = {});

    MonsterCacheResource::MonsterType GetMonsterType(std::int32_t level) const;
    std::vector<std::int32_t> GetRewardsForLevel(std::int32_t level) const;
    // None for a level that is not configured.
    const TroopsData* GetMonsterTroops(std::int32_t level) const;
    // The monster's name for a battle report of the event theme `reportTheme`; empty without a
    // report.
    std::string GetMonsterNameReport(std::int32_t level, std::optional<std::int32_t> reportTheme,
                                     bool superKingdom) const;

    std::int32_t StaminaCost = 0;
    MonstersData monstersData;
    JsonRef m_Monsters;  // the level table as received
    std::int32_t MaxMonsterLevel = 0;
    std::int32_t LastKilledMonsterLevel = 0;

  private:
    const JsonNode* Level(std::int32_t level) const;
};

class Monsters {
  public:
    void InitDefault(const JsonNode& set, const std::shared_ptr<const JsonNode>& shared = {});
    void InitSuperWonder(const JsonNode& set, const std::shared_ptr<const JsonNode>& shared = {});

    MonsterCacheResource::MonsterType GetMonsterType(std::int32_t level, std::int32_t kind) const;
    std::int32_t MaxMonsterLevel(std::int32_t kind) const;
    void SetLastKilledMonsterLevel(std::int32_t level, std::int32_t kind);
    std::int32_t GetLastKilledMonsterLevel(std::int32_t kind) const;
    std::vector<std::int32_t> GetRewardsForLevel(std::int32_t level, std::int32_t kind) const;
    std::string GetMonsterNameReport(std::int32_t level, std::int32_t kind,
                                     std::optional<std::int32_t> reportTheme) const;
    std::int32_t GetStaminaCost(std::int32_t kind) const;
    const TroopsData* GetMonsterTroops(std::int32_t level, std::int32_t kind) const;

    // The set a kind reads.
    MonsterHandler& Set(std::int32_t kind);
    const MonsterHandler& Set(std::int32_t kind) const;

    MonsterHandler DefaultMonsters;
    MonsterHandler SuperWonderMonsters;
};

}  // namespace bluegray
