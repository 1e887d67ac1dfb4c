// The fort table of the kingdom map: per fort type and level, the recommended troops of an attack,
// the alliance gift level, the stamina an attack costs, the monument it is tied to and its reward
// items, built from the configuration's "newForts" ({type: {"staminaCost", "levels": {level: ..}}}).
//
// Points of attention:
// - Looking up a type or level that is not configured adds an empty entry (all numbers 0, no
//   rewards) and returns it: a lookup never gives none.
// - An update of a type clears its levels first; each level's details are read afresh.
// Main thread only, like the model that holds the table (Game::Forts).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

class FortLevelDetails {
  public:
    struct AttackRecommendedTroops {
        std::int32_t Tier = 0;
        std::int32_t Amount = 0;
    };

    FortLevelDetails() = default;
    explicit FortLevelDetails(const JsonNode& node) { Update(node); }
    // Clears the troops, the gift level and the rewards, then reads the members present.
    void Update(const JsonNode& node);

    std::int32_t AllianceGiftLevel = 0;
    std::int32_t StaminaCost = 0;
    std::int32_t MonumentId = 0;
    AttackRecommendedTroops RecommendedTroops;
    std::vector<std::int32_t> Rewards;
};

class FortDetails {
  public:
    // The fort types (also the fort object's type on the map).
    enum class Type : std::int32_t {
        Normal = 1,
        SuperWonder = 2,
        FortsAssaultHalloween = 3,
        Guardian = 4,
        FortsAssaultGeneric = 20,
    };

    // The level's details; a level not in the table gets a new empty entry, which is kept.
    FortLevelDetails& GetLevelDetails(std::int32_t level);
    // Clears the levels and the stamina cost, then reads "staminaCost" and "levels".
    void UpdateDetails(const JsonNode& node);

    std::int32_t StaminaCost = 0;
    std::map<std::int32_t, FortLevelDetails> Details;
};

class FortsHandler {
  public:
    FortsHandler() = default;
    // The "newForts" node: each type key in order.
    explicit FortsHandler(const JsonNode& node);

    // The type's details; a type not in the table gets a new empty entry, which is kept.
    FortDetails& GetDetails(std::int32_t type);
    FortLevelDetails& GetFortLevelDetails(std::int32_t type, std::int32_t level);

    std::map<std::int32_t, FortDetails> forts;
};

}  // namespace bluegray
