/*
 * Routes each question about a level to one of two sources: the building level table held in
 * build_, or the research port. The requirement type alone makes the choice, and object type and
 * level are passed on unchanged. Building answers that come as table entries go through Copy, so
 * callers receive ordinary maps from either source. Nothing here changes state, and the research_
 * member is not consulted for these answers.
 */
#include "city/model/requirements.hpp"

#include "city/ports/city_research_port.hpp"
#include "foundation/engine/ports.hpp"

namespace bluegray {
namespace {

// Looked up on every call instead of being kept in a member, so a Requirements object holds no
// reference to the port.
const CityResearchPort& ResearchPort() {
    return Ports::Get<CityResearchPort>();
}

// Keeps "no entry" apart from "an entry with nothing in it": an absent value stays absent, while
// empty entries become an empty map. The result is the caller's own map.
std::optional<Requirements::IntMap> Copy(const std::optional<BuildRequirementsData::Entries>& entries) {
    return entries ? std::optional(entries->ToMap()) : std::nullopt;
}

}  // namespace

std::optional<Requirements::IntMap> Requirements::GetResourcesNeeded(RequirementType type,
                                                                     std::int32_t objectType,
                                                                     std::int32_t level) const {
    // Only Construction is tested, so None takes the research path just as Research does. The
    // number alone does not say what is asked about: object type 5 at level 3 means a building
    // type here and a research type below.
    if (type == RequirementType::Construction) return Copy(build_.GetResourcesNeeded(objectType, level));
    return ResearchPort().GetResourcesNeeded(objectType, level);
}

std::optional<Requirements::IntMap> Requirements::GetBuildingsNeeded(RequirementType type,
                                                                     std::int32_t objectType,
                                                                     std::int32_t level) const {
    if (type == RequirementType::Construction) return Copy(build_.GetBuildingsNeeded(objectType, level));
    return ResearchPort().GetBuildingsNeeded(objectType, level);
}

std::optional<Requirements::IntMap> Requirements::GetItemsNeeded(RequirementType type,
                                                                 std::int32_t objectType,
                                                                 std::int32_t level) const {
    if (type == RequirementType::Construction) return Copy(build_.GetItems(objectType, level));
    // Callers must be ready for an absent map here; the research port is not asked at all.
    return std::nullopt;
}

// A plain number has no separate state for a missing level, so whatever the chosen source returns
// in that case reaches the caller as it is.
std::int32_t Requirements::GetTimeNeeded(RequirementType type, std::int32_t objectType,
                                         std::int32_t level) const {
    if (type == RequirementType::Construction) return build_.GetTimeNeeded(objectType, level);
    return ResearchPort().GetTimeNeeded(objectType, level);
}

std::optional<std::map<std::string, float>> Requirements::GetRewards(RequirementType type,
                                                                     std::int32_t objectType,
                                                                     std::int32_t level) const {
    // No Copy is needed, because the table already returns the map type with text keys and float
    // values.
    if (type == RequirementType::Construction) return build_.GetRewards(objectType, level);
    return ResearchPort().GetRewards(objectType, level);
}

std::uint32_t Requirements::GetRewardPower(RequirementType type, std::int32_t objectType,
                                           std::int32_t level) const {
    if (type == RequirementType::Construction) return build_.GetRewardPower(objectType, level);
    return ResearchPort().GetRewardPower(objectType, level);
}

// Reward items exist on both sides, unlike needed items and resource rewards, which have no
// research source.
std::optional<Requirements::IntMap> Requirements::GetRewardItems(RequirementType type,
                                                                 std::int32_t objectType,
                                                                 std::int32_t level) const {
    if (type == RequirementType::Construction) return Copy(build_.GetRewardItems(objectType, level));
    return ResearchPort().GetRewardItems(objectType, level);
}

std::optional<Requirements::IntMap> Requirements::GetResourcesRewards(RequirementType type,
                                                                      std::int32_t objectType,
                                                                      std::int32_t level) const {
    if (type == RequirementType::Construction) return Copy(build_.GetResourcesRewards(objectType, level));
    // Absent, not an empty map, for every type but Construction.
    return std::nullopt;
}

std::optional<std::map<std::string, std::int32_t>> Requirements::GetBonuses(RequirementType type,
                                                                            std::int32_t objectType,
                                                                            std::int32_t level) const {
    if (type == RequirementType::Construction) return build_.GetBonuses(objectType, level);
    return ResearchPort().GetBonuses(objectType, level);
}

}  // namespace bluegray
