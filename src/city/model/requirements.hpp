// The one place where the client asks what a building level or a research level needs and gives:
// the resources, buildings and items it needs, how long it takes, its rewards, power and bonuses.
// Each question takes a requirement type, an object type (building or research type) and a level
// and goes to the building level table for Construction, to the research table for any other
// type. The model holds one (Game::m_Requirements), replaced whole by each configuration.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "city/model/build_requirements_data.hpp"
#include "model/config/config_tables.hpp"

namespace bluegray {

class Requirements {
  public:
    enum class RequirementType : std::int32_t { None = 0, Construction = 1, Research = 2 };
    using IntMap = std::map<std::int32_t, std::int32_t>;

    Requirements() = default;
    Requirements(bluegray::BuildRequirementsData build, bluegray::ResearchRequirementsData research)
        : build_(std::move(build)), research_(std::move(research)) {}

    const bluegray::BuildRequirementsData& BuildRequirementsData() const { return build_; }
    // The research table as the configuration gave it; the research subsystem answers its queries.
    const bluegray::ResearchRequirementsData& ResearchRequirementsData() const { return research_; }

    std::optional<IntMap> GetResourcesNeeded(RequirementType type, std::int32_t objectType,
                                             std::int32_t level) const;
    std::optional<IntMap> GetBuildingsNeeded(RequirementType type, std::int32_t objectType,
                                             std::int32_t level) const;
    // Construction only; research levels need no items.
    std::optional<IntMap> GetItemsNeeded(RequirementType type, std::int32_t objectType,
                                         std::int32_t level) const;
    std::int32_t GetTimeNeeded(RequirementType type, std::int32_t objectType, std::int32_t level) const;
    std::optional<std::map<std::string, float>> GetRewards(RequirementType type, std::int32_t objectType,
                                                           std::int32_t level) const;
    std::uint32_t GetRewardPower(RequirementType type, std::int32_t objectType, std::int32_t level) const;
    std::optional<IntMap> GetRewardItems(RequirementType type, std::int32_t objectType,
                                         std::int32_t level) const;
    // Construction only.
    std::optional<IntMap> GetResourcesRewards(RequirementType type, std::int32_t objectType,
                                              std::int32_t level) const;
    std::optional<std::map<std::string, std::int32_t>> GetBonuses(RequirementType type,
                                                                  std::int32_t objectType,
                                                                  std::int32_t level) const;

  private:
    bluegray::BuildRequirementsData build_;
    bluegray::ResearchRequirementsData research_;
};

}  // namespace bluegray
