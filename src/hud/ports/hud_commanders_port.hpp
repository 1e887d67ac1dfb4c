// What the HUD's bottom menu asks of the commanders: for each commander of the collection, what its
// red badge counts (recruitable, owned, unspent skill points, a talent to raise, seen by the
// player). Provided by the commanders subsystem; without it there is no collection and the badge
// stays as it is. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bluegray {

class HudCommandersPort {
  public:
    struct CommanderBadge {
        std::uint32_t Id = 0;
        bool IsSummonable = false;
        bool IsUnlocked = false;
        std::int32_t AvailableSkillPoints = 0;
        bool CanUpgradeAnyTalent = false;
        bool IsSeen = false;
    };

    virtual ~HudCommandersPort() = default;
    // One entry per commander in the collection's order; none without a collection.
    virtual std::optional<std::vector<CommanderBadge>> CommanderBadges() const { return std::nullopt; }
};

}  // namespace bluegray
