// What the troop stats modal asks of the commanders subsystem: the bonus that a hero skill gives
// the player's hero now (HeroHandler::GetSkillReward at Hero::GetSkillCurrentLevel, a percentage)
// and the skill's localised name (HeroSkillTypes details). Provided by the commanders subsystem;
// without it the hero has no skills, so the modal lists only the research bonuses. The tree item's
// commander-skill form asks the selected commander's level of a skill (applied, or of a preset
// slot's draft) and opens the commanders' assign dialog for it; without the commanders the item
// shows 0/0, locked, and a tap is only logged. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/log/log.hpp"

namespace bluegray::military {

class MilitaryCommandersPort {
  public:
    virtual ~MilitaryCommandersPort() = default;
    virtual float GetSkillReward(std::int32_t /*skillId*/) const { return 0; }
    virtual std::string SkillName(std::int32_t /*skillId*/) const { return {}; }

    // A skill of the selected commander as a tree item shows it.
    struct CommanderSkillNode {
        std::int32_t level = 0;
        std::int32_t maxLevel = 0;
        bool requirementsMet = false;
        std::string sprite;
        std::string name;
    };
    // None without a selected commander or for a skill it does not have.
    virtual std::optional<CommanderSkillNode> CommanderSkill(std::int32_t /*skillId*/, bool /*isPreset*/,
                                                             std::int32_t /*presetSlot*/) const {
        return std::nullopt;
    }
    // Shows the assign dialog for the skill.
    virtual void OpenAssignSkills(std::int32_t skillId, bool /*requirementsMet*/, bool /*isPreset*/,
                                  std::int32_t /*presetSlot*/) {
        log::Info("[military] the commanders' assign dialog for skill {} is not installed", skillId);
    }
};

}  // namespace bluegray::military
