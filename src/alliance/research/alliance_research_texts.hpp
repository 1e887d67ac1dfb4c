// The texts the alliance research shows beside its records: the name of the bonus a research raises
// and the bonus row of an expertise. Main thread only (the names read the localisation service).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/state/alliance_research_records.hpp"

namespace bluegray::alliance_research {

// The display name of the bonus type named like the research type ("2" and "3" removed when the
// exact name is none); the name of bonus type None when nothing matches.
std::string GetBonusEquivalent(const AllianceResearch& research);

struct AllianceExpertiseExtensions {
    // (label, value) of an expertise's bonus row; an empty value hides the row.
    static std::pair<std::string, std::string> GetBonusValue(const AllianceExpertise& expertise,
                                                             std::int32_t bonusId,
                                                             AllianceResearchType researchType,
                                                             const AllianceResearchPlayer& player);
};

}  // namespace bluegray::alliance_research
