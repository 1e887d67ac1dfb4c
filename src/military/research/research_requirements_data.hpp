// What each level of each research type costs, needs and gives: the configuration's "researches"
// table read once into typed records, and its accessors. Nothing looks the raw JSON up later.
//
// Points of attention:
// - Every accessor is a look-up of type, then level; an absent type or level answers nothing (a
//   null pointer) or 0. Level 0 never has a definition.
// - A level object without "rewards" or "requirements" has empty collections (a level without
//   requirements has none to meet), never nothing.
// - Values the tolerant conversions refuse read as 0 (logged); a node of the wrong shape (a type or
//   level that is not an object, a collection that is not an object or array) is skipped, logged.
// - The collections are handed out as the table's own objects (read-only).
// Built once per configuration document, then read on the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray::military {

struct ResearchRequirementLevel {
    using IntMap = std::map<std::int32_t, std::int32_t>;

    ResearchRequirementLevel() = default;
    explicit ResearchRequirementLevel(const JsonNode& node);

    std::int32_t TimeToComplete = 0;
    std::int32_t Bonus = 0;
    std::int32_t TotalBonus = 0;
    std::int32_t TotalPower = 0;
    std::int32_t Benefits = 0;
    std::int32_t TotalBenefits = 0;
    std::uint32_t RewardPower = 0;
    IntMap RewardItems;
    std::vector<std::uint32_t> Commanders;
    std::map<std::string, float> Rewards;
    IntMap BuildingsRequired;
    IntMap ResourcesRequired;
    IntMap ResearchesRequired;
};

struct ResearchRequirement {
    ResearchRequirement() = default;
    explicit ResearchRequirement(const JsonNode& node);
    std::map<std::int32_t, ResearchRequirementLevel> Levels;
};

class ResearchRequirementsData {
  public:
    using IntMap = ResearchRequirementLevel::IntMap;

    ResearchRequirementsData() = default;
    // The "researches" node: research type (decimal text) to levels (decimal text) to level objects.
    explicit ResearchRequirementsData(const JsonNode& node);

    std::map<std::int32_t, ResearchRequirement> Researches;

    bool HasResearchOfType(std::int32_t researchType) const;
    bool HasResearchOfLevel(std::int32_t researchType, std::int32_t level) const;
    // The level's record, or none.
    const ResearchRequirementLevel* Level(std::int32_t researchType, std::int32_t level) const;

    const IntMap* GetResourcesNeeded(std::int32_t researchType, std::int32_t level) const;
    const IntMap* GetBuildingsNeeded(std::int32_t researchType, std::int32_t level) const;
    const IntMap* GetResearchesNeeded(std::int32_t researchType, std::int32_t level) const;
    const std::map<std::string, float>* GetRewards(std::int32_t researchType, std::int32_t level) const;
    const IntMap* GetRewardItems(std::int32_t researchType, std::int32_t level) const;
    const std::vector<std::uint32_t>* GetCommanders(std::int32_t researchType, std::int32_t level) const;
    std::uint32_t GetRewardPower(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetTimeNeeded(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetBonus(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetTotalBonus(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetBenefits(std::int32_t researchType, std::int32_t level) const;
    std::int32_t GetTotalBenefits(std::int32_t researchType, std::int32_t level) const;
    // One entry, the type's details text to the level's bonus, when that bonus is at least 1.
    std::optional<std::map<std::string, std::int32_t>> GetBonuses(std::int32_t researchType,
                                                                  std::int32_t level) const;
};

}  // namespace bluegray::military
