// What the bonuses ask of the commanders: the mayor and the city's defending commander, a
// commander's own bonuses, skills and equipment sets, and the lord's skills and status. Provided
// by the commanders subsystem; without it there is no mayor, no defender, no skill and no set, and
// the lord is never captured. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/state/neighbour_records.hpp"

namespace bluegray {

class CommanderBonusesPort {
  public:
    // The commander skills whose group bonus the bonuses read.
    enum class Skill : std::int32_t { Troop_Training_1, Research_1, Construction_1, Troop_Load };
    // One tier of an equipment set: worn with at least ItemsCount pieces, it gives Bonuses (bonus
    // type, value) in their order.
    struct SetTier {
        std::int32_t ItemsCount = 0;
        std::vector<std::pair<std::int32_t, float>> Bonuses;
    };

    virtual ~CommanderBonusesPort() = default;

    virtual const Commander* GetMayor() const { return nullptr; }
    virtual const Commander* GetDefender() const { return nullptr; }
    // The lord's status is Captured.
    virtual bool IsLordCaptured() const { return false; }
    // The skill equivalent of a bonus type: the commander's, or the lord's for none.
    virtual float GetBonusEquivalentValue(const Commander* /*commander*/, std::int32_t /*type*/) const {
        return 0;
    }
    // The bonus of the skill group of `skill`, truncated: the commander's, or the lord's for none.
    virtual std::int32_t GetSkillGroupBonusValue(const Commander* /*commander*/, Skill /*skill*/) const {
        return 0;
    }
    // The commander's own total of a type: its talents, its equipped equipment and supplies, and its
    // equipment-set bonus (Bonuses::GetSetBonusValue).
    virtual float GetCommanderBonusValue(const Commander& /*commander*/, std::int32_t /*type*/) const {
        return 0;
    }
    // The commander's skill rewards at their current levels over the skills whose bonus equivalent
    // is the type.
    virtual float GetBonusOnCommanderFromSkills(const Commander& /*commander*/, std::int32_t /*type*/) const {
        return 0;
    }
    // The set of each of the player's equipment items that the commander wears and whose
    // definition belongs to a set, in the list's order.
    virtual std::vector<std::int32_t> EquippedSetIds(const Commander& /*commander*/) const { return {}; }
    // The tiers of the first set definition with that id, in order; none when there is none.
    virtual std::optional<std::vector<SetTier>> SetBonuses(std::int32_t /*setId*/) const {
        return std::nullopt;
    }
};

}  // namespace bluegray
