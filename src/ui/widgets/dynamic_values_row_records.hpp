// The small records some layouts of the dynamic values row draw before their own subsystems exist:
// a contributor of an alliance research donation report and a commander skill's reward now and at
// the next level. Plain values, owned by the caller.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

// One contributor of a report's alliance research donation list. Name comes from a player.
struct AllianceResearchDonationDetails {
    std::uint64_t Points = 0;
    std::string Name;
    std::uint32_t Rank = 0;
};

// A skill's reward in percent at its level and at the next one.
struct SkillRewardLevels {
    bool IsMaxedOut = false;
    float CurrentSkillReward = 0;
    float NextSkillReward = 0;
};

}  // namespace bluegray
