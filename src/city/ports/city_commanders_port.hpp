// What the city asks of the commanders: the commander skill table, the selected commander's skill
// levels (now or of a preset), rewards and own bonuses for the stats modal's boosts, the city's two
// leaders for the castle window, and the commanders a research level unlocks. Provided by the commanders
// subsystem; without it no commander is selected or holds a role, and the tables are empty. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bluegray {

class CityCommandersPort {
  public:
    // HeroSkillTypes.HeroSkillDetails: one skill of the table, in table order.
    struct SkillDetail {
        std::int32_t Skill = 0;
        std::uint8_t Rank = 0;
        std::uint8_t Group = 0;
        std::int32_t Kind = 0;  // Economic 0, Military 1
        std::string Name;       // localised
        std::optional<std::int32_t> BonusEquivalent;
    };
    // Commander.Role.
    enum class Role : std::int32_t { None = 0, Mayor = 1, Defender = 2 };
    // What a leader card shows of a commander.
    struct Leader {
        std::uint32_t Id = 0;
        std::string Name;
        std::string Specialization;        // the first specialisation's name
        std::vector<std::string> Talents;  // the talent slots' names
    };

    virtual ~CityCommandersPort() = default;

    virtual std::vector<SkillDetail> SkillDetails() const { return {}; }
    // Game.CommandersHandler.SelectedCommander exists.
    virtual bool HasSelectedCommander() const { return false; }
    // Of the selected commander: GetSkillCurrentLevel(skill[, presetSlot]), GetSkillReward, GetBonusValue.
    virtual std::int32_t GetSkillCurrentLevel(std::int32_t /*skill*/,
                                              std::optional<std::int32_t> /*presetSlot*/) const {
        return 0;
    }
    virtual float GetSkillReward(std::int32_t /*skill*/, std::int32_t /*level*/) const { return 0; }
    virtual float GetBonusValue(std::int32_t /*bonusType*/) const { return 0; }

    // CommandersHandler::GetMayor / GetDefender; none while the role is empty.
    virtual std::optional<Leader> GetLeader(Role /*role*/) const { return std::nullopt; }
    // A commander of the list (CommandersHandler::GetCommander) as an upgrade's unlock row shows
    // it: its name and small picture; none for an id the list does not hold.
    struct Unlocked {
        std::string Name;
        std::string SmallImagePath;
    };
    virtual std::optional<Unlocked> GetCommander(std::uint32_t /*commanderId*/) const { return std::nullopt; }
    // The commander becomes the handler's selected commander.
    virtual void SelectCommander(std::uint32_t /*commanderId*/) {}
    // The commander picker ("Commanders Popup") listing only resting commanders with `selectedId`
    // selected; `onSelected` gets the chosen id. False when there is no picker to show.
    virtual bool ShowCommanderPicker(std::uint32_t /*selectedId*/,
                                     std::function<void(std::uint32_t)> /*onSelected*/) {
        return false;
    }
    // Sends the role change for the commander; `onAccepted` runs only when the server accepted.
    virtual void SetCommanderRole(Role /*role*/, std::uint32_t /*commanderId*/,
                                  std::function<void()> /*onAccepted*/) {}
};

}  // namespace bluegray
