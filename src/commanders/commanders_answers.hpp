// The commanders' answers to what the other domains ask of them: the skill table for the city's
// stats modal, a skill's name for the troop stats modal, and the commanders' red-badge state for
// the HUD's bottom menu. The questions that need the player's progress with the commanders keep
// their neutral answers until it is read. Main thread only.
#pragma once

#include "city/ports/city_commanders_port.hpp"
#include "hud/ports/hud_commanders_port.hpp"
#include "military/ports/military_commanders_port.hpp"

namespace bluegray {

class CommandersAnswers final : public CityCommandersPort,
                                public military::MilitaryCommandersPort,
                                public HudCommandersPort {
  public:
    // The 58 rows of the skill table in table order, names in the current language.
    std::vector<SkillDetail> SkillDetails() const override;
    // The skill's name in the current language; empty for a type without a row.
    std::string SkillName(std::int32_t skillId) const override;
    std::optional<std::vector<CommanderBadge>> CommanderBadges() const override;
};

}  // namespace bluegray
