// One troop definition of the catalogue: a troop type at a tier with its ratings, upkeep, power and
// load, and its training, healing and liberation costs, read from one element of the
// configuration's "troops" array; plus what the player's research allows of it (train it, upgrade
// it, the highest tier it may be upgraded to).
//
// Points of attention:
// - A missing number reads as 0; a type outside 1 to 4 has no names and trains at tier 1 only.
// - Tiers 2 to 4 are unlocked by research type + 17, + 23, + 29; tier 5 by 66, 69, 63, 70 (infantry,
//   ranged, cavalry, siege). Gaps do not stop MaxLevelForUpgrade's scan.
// - The research answers read the player's current research levels (Game::m_Researches).
// - The training and healing costs are read with the troop (the five resources by name); a cost
//   object of another shape costs nothing, one that is absent is none.
// Built on the main thread when the configuration arrives; read on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray::military {

// One troop's cost in the five resources, read from a "resources" object ("food", "wood", "iron",
// "stone", "silver"; a missing one costs 0).
struct TroopCosts {
    TroopCosts() = default;
    explicit TroopCosts(const JsonNode& resources);

    std::uint32_t Food = 0;
    std::uint32_t Wood = 0;
    std::uint32_t Iron = 0;
    std::uint32_t Stone = 0;
    std::uint32_t Silver = 0;

    // The cost in a resource by id (1 stone, 2 wood, 3 iron, 4 food, 5 silver); 0 for another id.
    std::uint32_t Of(std::int32_t resourceId) const;
    // The resource ids the costs name, in their rows' order (food, wood, iron, stone, silver).
    static constexpr std::array<std::int32_t, 5> kResourceIds = {4, 2, 3, 1, 5};
};

class Troop {
  public:
    explicit Troop(const JsonNode& troopObject);
    Troop(std::uint32_t type, std::uint32_t tier, std::uint32_t attack, std::uint32_t defense,
          std::uint32_t health, std::uint32_t speed, float realSpeed, std::uint32_t upkeep,
          std::uint32_t power, std::uint32_t load);

    std::uint32_t Type = 0;
    std::uint32_t Tier = 0;
    std::uint32_t Attack = 0;
    std::uint32_t Defense = 0;
    std::uint32_t Health = 0;
    std::uint32_t Speed = 0;
    std::uint32_t Upkeep = 0;
    std::uint32_t Power = 0;
    std::uint32_t Load = 0;
    std::optional<TroopCosts> ResourcesNeededToTrain;
    std::uint32_t TimeNeededToTrain = 0;
    std::optional<TroopCosts> ResourcesNeededToHeal;
    double TimeNeededToHeal = 0;
    float RealSpeed = 0;
    std::uint32_t LiberateCost = 0;
    // Resource id (4 food, 2 wood, 3 iron, 1 stone, 5 silver) to the per-troop training cost.
    std::map<std::int32_t, std::uint32_t> ResourcesForTrain;

    // The troop's name at its tier and its type's name in the current terms, read when asked, so
    // that a table of terms imported after the catalogue was built is the one shown; none for a
    // type outside 1 to 4.
    std::optional<std::string> Name() const;
    std::optional<std::string> TypeName() const;

    bool CanTrain() const;
    bool CanUpgrade() const;
    std::uint32_t MaxLevelForUpgrade() const;
    void CalculateTrainResources();

    // The research that unlocks `tier` of `troopType`; 0 for tier 1 and outside the table.
    static std::int32_t GetResearchTypeForTier(std::int64_t tier, std::int64_t troopType);
    // The player's research of that type exists and has a level other than 0.
    static bool CheckIfHasResearch(std::int32_t researchType);
};

}  // namespace bluegray::military
