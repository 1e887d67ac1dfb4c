// The single hero (the lord) beside the commanders: reading its record and the player's stamina
// from the server's JSON, its skill-point operations, and its level and skill definitions
// (HeroDefinitions) with their lookups. The records themselves are the game model's Hero and
// HeroStamina, which the HUD reads. Main thread only.
//
// Points of attention:
// - No configuration key feeds the hero's definitions: they stay empty, and every lookup gives its
//   value for a number beyond the list (10000 skill points and experience, reward 0), so the hero
//   adds nothing to the bonus sums.
// - A stamina record whose "updatedAt" does not parse keeps an unset time and reads as its stored
//   amount; production is stored with the recovery-speed bonus, rounded half to even.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "commanders/model/commander.hpp"
#include "commanders/model/hero_skill_types.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class HeroDefinitions {
  public:
    static HeroDefinitions& Instance();

    // Lookups from 1; beyond the lists the fallback of each.
    std::int32_t GetLevelSkillPoints(std::int32_t level) const;     // 10000
    std::uint64_t GetLevelExperienceCap(std::int32_t level) const;  // 10000
    Commander::LevelReward GetLevelUpRewards(std::int32_t level) const;
    std::int32_t GetSkillMaxLevel(std::int32_t skillId) const;           // 1
    std::int32_t GetSkillUnlockOthersLevel(std::int32_t skillId) const;  // 1
    std::map<std::int32_t, std::int32_t> GetSkillUnlockedBy(std::int32_t skillId) const;
    // levels[level - 1]; 0 outside the skills or the skill's levels.
    float GetSkillReward(std::int32_t skillId, std::int32_t level) const;

    // Replace the lists from their documents (members in document order, keys not read).
    void SetHeroLevelsDetails(const JsonNode& json);
    void SetHeroSkillsDetails(const JsonNode& json);

    // A skill of the hero's tree: a commander's skill fields, with lists of its own (one hero, a
    // few skills).
    struct Skill {
        std::int32_t bonusType = 0;
        std::vector<float> levels;                         // level k is entry k - 1
        SortedPairs<std::int32_t, std::int32_t> unlockBy;  // prerequisite skill id to level
        std::int32_t maxlevels = 0;
        std::int32_t minLevelUnlock = 0;  // the level of it the others require
    };

    std::vector<Commander::Level> Levels;
    std::vector<Skill> Skills;
    std::int32_t HeroMaxLevel = 0;

  private:
    const Skill* SkillAt(std::int32_t skillId) const;
};

namespace hero {

// The hero record of an "onRefreshHero" body, "skills" included.
Hero Read(const JsonNode& json);
// The same without its "skills": both maps start as copies of `currentLevelsForSkills`.
Hero Read(const JsonNode& json, const std::map<std::int32_t, std::int32_t>& currentLevelsForSkills);
// A stamina record ("amount", "production", "capacity", "updatedAt") with the player's
// recovery-speed bonus (a percentage) applied to the production.
HeroStamina ReadStamina(const JsonNode& json, std::int32_t recoveryBonus);

std::int32_t GetSkillCurrentLevel(const Hero& hero, std::int32_t skillId);
void AddPoint(Hero& hero, std::int32_t skillId);
void RemovePointFromSkill(Hero& hero, std::int32_t skillId);
// Working level := updateValue; unspent points += currentValue - updateValue.
void ModifySkillPoints(Hero& hero, std::int32_t key, std::int32_t updateValue, std::int32_t currentValue);
std::int32_t GetAssignSkillPointsCount(const Hero& hero);
std::int32_t GetAllSkillPoints(const Hero& hero);
// Both maps emptied; the unspent points are every point of the hero's level.
void ResetHeroSkillTree(Hero& hero);

// The hero as an owner of skills for the skill table's sums.
class SkillOwner final : public HeroSkillTypes::SkillOwner {
  public:
    explicit SkillOwner(const Hero& hero) : hero_(hero) {}
    std::int32_t GetSkillCurrentLevel(std::int32_t skillId) const override;
    float GetSkillReward(std::int32_t skillId, std::int32_t level) const override;

  private:
    const Hero& hero_;
};

}  // namespace hero
}  // namespace bluegray
