// The commanders' answers to what the other domains ask of them: the skill table for the city's
// stats modal, a skill's name for the troop stats modal, the commanders' red-badge state for the
// HUD's bottom menu, and a commander's skill sums for the bonuses. The questions that need the
// player's progress with the commanders (mayor, defender, the selected commander, equipment) and
// the single hero's skills keep their neutral answers until those are read. Main thread only.
#pragma once

#include "city/ports/city_commanders_port.hpp"
#include "hud/ports/hud_commanders_port.hpp"
#include "items/ports/commander_bonuses_port.hpp"
#include "military/ports/military_commanders_port.hpp"

namespace bluegray {

class CommandersAnswers final : public CityCommandersPort,
                                public military::MilitaryCommandersPort,
                                public HudCommandersPort,
                                public CommanderBonusesPort {
  public:
    // The 58 rows of the skill table in table order, names in the current language.
    std::vector<SkillDetail> SkillDetails() const override;
    // The skill's name in the current language; empty for a type without a row.
    std::string SkillName(std::int32_t skillId) const override;
    std::optional<std::vector<CommanderBadge>> CommanderBadges() const override;
    // The commander's skill sums at its applied skill levels; the single hero's (no commander) stay
    // 0 until the hero is read.
    float GetBonusEquivalentValue(const Commander* commander, std::int32_t type) const override;
    std::int32_t GetSkillGroupBonusValue(const Commander* commander, Skill skill) const override;
    float GetBonusOnCommanderFromSkills(const Commander& commander, std::int32_t type) const override;
};

}  // namespace bluegray
