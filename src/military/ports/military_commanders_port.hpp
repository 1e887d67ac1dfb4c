// What the troop stats modal asks of the commanders subsystem: the bonus that a hero skill gives
// the player's hero now (HeroHandler::GetSkillReward at Hero::GetSkillCurrentLevel, a percentage)
// and the skill's localised name (HeroSkillTypes details). Provided by the commanders subsystem;
// without it the hero has no skills, so the modal lists only the research bonuses. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray::military {

class MilitaryCommandersPort {
  public:
    virtual ~MilitaryCommandersPort() = default;
    virtual float GetSkillReward(std::int32_t /*skillId*/) const { return 0; }
    virtual std::string SkillName(std::int32_t /*skillId*/) const { return {}; }
};

}  // namespace bluegray::military
