// What the alliance research screens decide from the records, apart from the widgets: the tab
// badges, whether a research may start or an expertise be activated, whether the player holds a
// donation's resource, the day timer, the bonus values and the donation panel's labels.
// Main thread only (the texts read the localisation service).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/state/alliance_research_records.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::alliance_research {

using ResearchTab = AllianceResearch::ResearchType;

// The tab a research type sits on: Economy below 24, Military 24 to 44, Expertise 45 to 52.
ResearchTab TabOfType(std::int32_t type);

// Badges shown on the Economy, Military and Expertise tabs: all hidden without chances, else the
// tab of the recommended research (Economy when nothing is recommended).
std::array<bool, 3> TabBadges(std::int32_t chances, const RecommendedAllianceResearch& recommended);

// False at the maximum level; else the donated points reach the next level's requirement.
bool CanStartResearch(const AllianceResearch& research);
// The donated expertise points reach the activation points of the current expertise level
// (surplus points do not block it).
bool CanActivateExpertise(const AllianceResearch& research);
// The player holds multiplier x the donation amount of resource `resourceId`.
bool HasEnoughToDonate(std::int32_t resourceId, std::int32_t amount, std::int32_t multiplier);

// Midnight UTC of the day `now` falls in.
Clock::TimePoint DayStart(Clock::TimePoint now);
// Seconds shown by the day timer: to the end of the day that began at `dayStart`, minus one; 0 once
// it has passed.
std::int64_t DaySecondsLeft(Clock::TimePoint dayStart, Clock::TimePoint now);

// (current, next) bonus values of a research's bonuses part.
std::pair<std::string, std::string> BonusValues(const AllianceResearch& research);

// The donation panel's chances label.
std::string ChancesLabel(std::int32_t chances, std::int32_t maxChances);

// The term `key`, or `fallback` when the term table has no text for it.
std::string TermOr(std::string_view key, std::string_view fallback);
// The refusal shown to members below rank 4 before an expertise activation.
std::string ExpertiseRankRequiredText();

// The gathering-speed (50) and resource-point (51) expertises ask for a resource when they are
// neither active nor cooling down.
bool MustSelectResource(const AllianceResearch& research);

// A toast: (title, text).
using ExpertiseToast = std::pair<std::string, std::string>;
// Why a disabled activate button refuses, in the order told: below rank 4 only the rank; else the
// short storage, then the missing resource choice.
std::vector<ExpertiseToast> ExpertiseActivateRefusals(std::int32_t rank, bool enoughResources,
                                                      bool mustSelectResource, std::int32_t selectedResource);

// The countdown of an active or cooling-down expertise at `now`; empty once `endTime` has passed.
std::string ExpertiseCountdownText(Clock::TimePoint endTime, bool isCooldown, Clock::TimePoint now);

}  // namespace bluegray::alliance_research
