// The building level table of the configuration ("buildings"): per building type whether it may be
// demolished or built more than once, and per level what it needs (buildings, resources, items),
// how long it takes, what it gives (power, resources, items, named rewards, bonuses) and the
// capacities and rates it grants. Parsed once per configuration; read-only afterwards.
//
// Points of attention:
// - A level counts only while Game::constructionMaxLevel (the number of castle levels) is at least
//   its number, so nothing is above the castle's highest level and nothing is present before the
//   configuration has been read. An absent type, level or key answers 0, false or nothing.
// - Number fields of a level start at -1 and stay so when their key is absent (the unsigned ones
//   at 0); numbers and numeric keys go through the model's tolerant conversions (not a plain
//   decimal number: 0).
// - Copies share one table. The maps handed out are the table's own.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

class BuildRequirementLevel {
  public:
    BuildRequirementLevel() = default;
    explicit BuildRequirementLevel(const JsonNode& level);

    std::int32_t Time = -1;
    std::int32_t MarchCapacity = -1;
    std::int32_t ActiveMarchesCapacity = -1;
    std::int32_t ActiveScoutsCapacity = -1;
    std::int32_t MaxAllianceHelp = -1;
    std::int32_t TotalPower = -1;
    std::uint32_t RewardPower = 0;
    std::int32_t TrapCapacity = -1;
    std::int32_t Production = -1;
    std::int32_t Capacity = -1;
    std::int32_t TotalScout = -1;
    std::int32_t TotalTax = -1;
    float KingTax = -1.0f;
    std::int32_t TotalResourceHelpCapacity = -1;
    std::int32_t TotalCollectionLimit = -1;
    std::int32_t TotalReinforceCapacity = -1;
    std::int32_t TotalRallyCapacity = -1;
    std::uint32_t ImprisonedKilledPercentage = 0;
    std::uint32_t LiberateCapacity = 0;
    std::uint32_t LiberateTime = 0;
    std::map<std::int32_t, std::int32_t> Buildings;
    std::map<std::int32_t, std::int32_t> Resources;
    std::map<std::string, float> Rewards;
    std::map<std::int32_t, std::int32_t> RewardResources;
    std::map<std::int32_t, std::int32_t> RewardItems;
    std::map<std::int32_t, std::int32_t> StoreCapacity;
    std::map<std::string, std::int32_t> Bonuses;
    std::map<std::string, std::int32_t> TotalBonuses;
    std::map<std::int32_t, std::int32_t> ItemsRequired;
};

struct BuildRequirementLevels {
    // Level number to its definition; none when the type's entry has no "levels".
    std::optional<std::map<std::int32_t, BuildRequirementLevel>> Level;
};

class BuildRequirement {
  public:
    BuildRequirement() = default;
    explicit BuildRequirement(const JsonNode& type);

    bool CanDemolish = false;
    bool CanBuildMoreThanOne = false;
    BuildRequirementLevels Levels;
};

class BuildRequirementsData {
  public:
    using IntMap = std::map<std::int32_t, std::int32_t>;

    // An empty table.
    BuildRequirementsData();
    // The "buildings" object; anything else gives an empty table (logged).
    explicit BuildRequirementsData(const JsonNode& buildings);

    const std::map<std::int32_t, BuildRequirement>& Buildings() const { return *buildings_; }

    bool HasBuildingOfType(std::int32_t type) const;
    bool HasBuildingOfLevel(std::int32_t type, std::int32_t level) const;
    // The number of level entries of the type (at most 255); 0 when absent or without levels.
    std::uint8_t GetMaxLevel(std::int32_t type) const;
    bool CanDemolish(std::int32_t type) const;

    const IntMap* GetResourcesNeeded(std::int32_t type, std::int32_t level) const;
    const IntMap* GetBuildingsNeeded(std::int32_t type, std::int32_t level) const;
    const IntMap* GetItems(std::int32_t type, std::int32_t level) const;
    std::int32_t GetTimeNeeded(std::int32_t type, std::int32_t level) const;
    const std::map<std::string, float>* GetRewards(std::int32_t type, std::int32_t level) const;
    float GetReward(std::int32_t type, std::int32_t level, const std::string& key) const;
    const IntMap* GetRewardItems(std::int32_t type, std::int32_t level) const;
    const IntMap* GetResourcesRewards(std::int32_t type, std::int32_t level) const;
    std::uint32_t GetRewardPower(std::int32_t type, std::int32_t level) const;
    const std::map<std::string, std::int32_t>* GetBonuses(std::int32_t type, std::int32_t level) const;
    std::int32_t GetTotalBonusesValue(std::int32_t type, std::int32_t level, const std::string& key) const;
    bool DisplayDetailsAsBonus(std::int32_t type, std::int32_t level) const;
    std::int32_t GetProduction(std::int32_t type, std::int32_t level) const;
    // The level's capacity with the capacity bonus of the prison camp (68), storehouse (67) or
    // hospital (62): (bonus / 100 + 1) x capacity in single precision, truncated; 0 below 0.
    std::uint32_t GetCapacity(std::int32_t type, std::int32_t level) const;
    // The storehouse's protected capacity of the resource with the vault bonus (67).
    std::uint32_t GetVaultCapacity(std::int32_t resourceType, std::int32_t level) const;
    std::uint32_t GetImprisonedKilledPercentage(std::int32_t type, std::int32_t level) const;
    std::uint32_t GetLiberateCapacity(std::int32_t type, std::int32_t level) const;
    std::uint32_t GetLiberateTime(std::int32_t type, std::int32_t level) const;
    // The gold mine's collection limit: -1 when the level lacks the key, 0 when the level is absent.
    std::int32_t GetTotalCollectionLimit(std::int32_t level) const;
    std::uint32_t GetMarchSize(std::int32_t level) const;
    std::int32_t GetMaxAllianceHelp(std::int32_t level) const;
    std::int32_t GetActiveMarchesCapacity(std::int32_t level) const;
    std::int32_t GetResourceHelpCapacity(std::int32_t level) const;
    std::int32_t GetTradeTax(std::int32_t level) const;
    float GetKingTax(std::int32_t level) const;
    std::int32_t GetEmbassyReinforceCapacity(std::int32_t level) const;
    std::int32_t GetScoutCost(std::int32_t level) const;
    std::int32_t GetHallOfWarRallyCapacity(std::int32_t level) const;

    // The level's definition, or none when it is not present.
    const BuildRequirementLevel* Level(std::int32_t type, std::int32_t level) const;

  private:
    std::shared_ptr<const std::map<std::int32_t, BuildRequirement>> buildings_;
};

}  // namespace bluegray
