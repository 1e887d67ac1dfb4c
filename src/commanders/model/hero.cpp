/*
 * Reads the hero's record and stamina from JSON, holds the definitions of its levels and skills,
 * and does the arithmetic of its skill points. The definitions are one shared object whose lists
 * are addressed by position: level or skill n is entry n - 1, and a number outside the list gets a
 * fallback. A hero carries two skill maps, the working one and the server's: reading fills both
 * alike, spending and taking back points changes the working one, and a reset empties both.
 */
#include "commanders/model/hero.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "commanders/model/definition_json.hpp"
#include "foundation/format/date_format.hpp"
#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

using tolerant_json::Int;
using tolerant_json::KeyInt;
using tolerant_json::Member;
using tolerant_json::UInt;

constexpr std::int32_t kBeyondLevels = 10000;

// Any other text, an unknown one included, reads as InMarch.
Hero::HeroStatus ReadHeroStatus(const JsonNode& node) {
    const std::string status = tolerant_json::Text(&node);
    if (status == "resting") return Hero::HeroStatus::Resting;
    if (status == "captured") return Hero::HeroStatus::Captured;
    return Hero::HeroStatus::InMarch;
}

// A member absent from the record leaves its field as the given hero had it.
void ReadCommon(const JsonNode& json, Hero& hero) {
    if (const JsonNode* level = Member(json, "level")) hero.Level = Int(level, "the hero's level");
    if (const JsonNode* xp = Member(json, "xp"))
        hero.CurrentLevelXP = definition_json::UInt64(xp, "the hero's xp");
    if (const JsonNode* sp = Member(json, "sp")) {
        hero.AvailableSkillPoints = Int(sp, "the hero's sp");
        // Both figures start equal; AddPoint and ModifySkillPoints then move AvailableSkillPoints
        // alone.
        hero.AvailableServerSkillPoints = hero.AvailableSkillPoints;
    }
    if (const JsonNode* status = Member(json, "status")) hero.Status = ReadHeroStatus(*status);
}

}  // namespace

HeroDefinitions& HeroDefinitions::Instance() {
    static HeroDefinitions definitions;
    return definitions;
}

std::int32_t HeroDefinitions::GetLevelSkillPoints(std::int32_t level) const {
    // The lower bound is tested first, since a negative level cast to size_t would become a huge
    // number. With 3 levels, 1 to 3 pass; 0 and 4 get the fallback.
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) return kBeyondLevels;
    return Levels[static_cast<std::size_t>(level - 1)].totalSkillPoints;
}

std::uint64_t HeroDefinitions::GetLevelExperienceCap(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) return kBeyondLevels;
    return Levels[static_cast<std::size_t>(level - 1)].requiredXp;
}

Commander::LevelReward HeroDefinitions::GetLevelUpRewards(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) return {};
    return Levels[static_cast<std::size_t>(level - 1)].levelReward;
}

// The pointer leads into Skills, so it holds only until SetHeroSkillsDetails replaces the list.
const HeroDefinitions::Skill* HeroDefinitions::SkillAt(std::int32_t skillId) const {
    if (skillId < 1 || static_cast<std::size_t>(skillId) > Skills.size()) return nullptr;
    return &Skills[static_cast<std::size_t>(skillId - 1)];
}

std::int32_t HeroDefinitions::GetSkillMaxLevel(std::int32_t skillId) const {
    const Skill* skill = SkillAt(skillId);
    return skill ? skill->maxlevels : 1;
}

std::int32_t HeroDefinitions::GetSkillUnlockOthersLevel(std::int32_t skillId) const {
    const Skill* skill = SkillAt(skillId);
    return skill ? skill->minLevelUnlock : 1;
}

// The result is the caller's own copy and outlives a later replacement of the skills.
std::map<std::int32_t, std::int32_t> HeroDefinitions::GetSkillUnlockedBy(std::int32_t skillId) const {
    const Skill* skill = SkillAt(skillId);
    if (skill == nullptr) return {};
    return std::map<std::int32_t, std::int32_t>(skill->unlockBy.begin(), skill->unlockBy.end());
}

// With levels {2.5, 5}, level 2 gives 5, while level 0 (no point spent) and level 3 give 0.
float HeroDefinitions::GetSkillReward(std::int32_t skillId, std::int32_t level) const {
    const Skill* skill = SkillAt(skillId);
    if (skill == nullptr || level < 1 || static_cast<std::size_t>(level) > skill->levels.size()) return 0;
    return skill->levels[static_cast<std::size_t>(level - 1)];
}

void HeroDefinitions::SetHeroLevelsDetails(const JsonNode& json) {
    Levels.clear();
    if (json.is_object()) {
        for (const auto& member : json.as_object()) {
            const JsonNode& value = member.value();
            Commander::Level level;
            level.requiredXp = definition_json::UInt64(Member(value, "requiredXp"), "hero requiredXp");
            const JsonNode* rewards = Member(value, "rewards");
            level.levelReward.sp = Int(Member(rewards, "sp"), "hero level sp");
            level.levelReward.power = UInt(Member(rewards, "power"), "hero level power");
            level.totalSkillPoints = Int(Member(value, "totalSkillPoints"), "hero totalSkillPoints");
            level.totalPower = UInt(Member(value, "totalPower"), "hero totalPower");
            Levels.push_back(level);
        }
    }
    // Set outside the object test, so that a document that is no object resets the maximum to 0
    // along with the list.
    HeroMaxLevel = static_cast<std::int32_t>(Levels.size());
}

void HeroDefinitions::SetHeroSkillsDetails(const JsonNode& json) {
    Skills.clear();
    if (!json.is_object()) return;
    for (const auto& member : json.as_object()) {
        const JsonNode& value = member.value();
        Skill skill;
        skill.bonusType = Int(Member(value, "bonusType"), "hero skill bonusType");
        skill.maxlevels = Int(Member(value, "maxLevel"), "hero skill maxLevel");
        if (const JsonNode* levels = Member(value, "levels"); levels != nullptr && levels->is_object()) {
            for (const auto& level : levels->as_object())
                skill.levels.push_back(tolerant_json::Float(&level.value(), "hero skill level"));
        }
        if (const JsonNode* unlockedBy = Member(value, "unlockedBy");
            unlockedBy != nullptr && unlockedBy->is_object()) {
            for (const auto& [key, level] : unlockedBy->as_object()) {
                const std::int32_t required = KeyInt(key);
                const std::int32_t v = Int(&level, "hero skill unlock level");
                skill.unlockBy[required] = v;
                // Only skills read before this one: ids follow document order.
                if (required >= 1 && static_cast<std::size_t>(required) <= Skills.size()) {
                    Skill& prior = Skills[static_cast<std::size_t>(required - 1)];
                    // Keeps the highest level that later skills ask of the prior one, as far as it
                    // can reach it. For a prior skill with a maximum of 10, requirements of 3, 5
                    // and 12 leave 5.
                    if (v > prior.minLevelUnlock && v <= prior.maxlevels) prior.minLevelUnlock = v;
                }
            }
        }
        // Appended only after its prerequisites are handled: until then Skills holds just the
        // earlier skills, so a skill cannot count as its own prerequisite above, and `prior` is
        // not invalidated by the list growing.
        Skills.push_back(std::move(skill));
    }
}

namespace hero {

Hero Read(const JsonNode& json) {
    Hero hero;
    ReadCommon(json, hero);
    if (const JsonNode* skills = Member(json, "skills"); skills != nullptr && skills->is_object()) {
        for (const auto& [key, value] : skills->as_object()) {
            const std::int32_t level = Int(&value, "a hero skill level");
            hero.SkillsCurrentLevel[KeyInt(key)] = level;
            hero.SkillsServerLevel[KeyInt(key)] = level;
        }
    }
    return hero;
}

// For a record whose skills are to be kept: a "skills" member in it is not looked at.
Hero Read(const JsonNode& json, const std::map<std::int32_t, std::int32_t>& currentLevelsForSkills) {
    Hero hero;
    ReadCommon(json, hero);
    hero.SkillsCurrentLevel = currentLevelsForSkills;
    hero.SkillsServerLevel = currentLevelsForSkills;
    return hero;
}

HeroStamina ReadStamina(const JsonNode& json, std::int32_t recoveryBonus) {
    HeroStamina stamina;
    // Negative figures are held at 0 before the cast, which would turn -1 into 4294967295.
    stamina.StoredAmount =
        static_cast<std::uint32_t>(std::max(Int(Member(json, "amount"), "stamina amount"), 0));
    stamina.Capacity =
        static_cast<std::uint32_t>(std::max(Int(Member(json, "capacity"), "stamina capacity"), 0));
    const float production =
        std::max(tolerant_json::Float(Member(json, "production"), "stamina production"), 0.0f);
    // A bonus of 25 gives 1.25, so a production of 10 becomes 12.5 and is stored as 12, and 14
    // becomes 17.5 and is stored as 18. A negative bonus counts as none.
    const float factor = (static_cast<float>(std::max(recoveryBonus, 0)) + 100.0f) / 100.0f;
    // Half to the even neighbour, as the server's figures round.
    stamina.Production = static_cast<std::uint32_t>(std::nearbyint(production * factor));
    if (const JsonNode* at = Member(json, "updatedAt"); at != nullptr && at->is_string()) {
        const auto& text = at->as_string();
        stamina.UpdatedAt =
            Utils::ParseExactUtc(std::string_view(text.data(), text.size()), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'")
                .value_or(kMinDateTime);
    }
    return stamina;
}

// Uses find, not the index operator, so that asking about a skill never adds an entry; a skill
// without one is at level 0.
std::int32_t GetSkillCurrentLevel(const Hero& hero, std::int32_t skillId) {
    const auto found = hero.SkillsCurrentLevel.find(skillId);
    return found == hero.SkillsCurrentLevel.end() ? 0 : found->second;
}

// The index operator starts a missing skill at 0, so its first point makes it 1. The total of
// GetAllSkillPoints stays the same.
void AddPoint(Hero& hero, std::int32_t skillId) {
    ++hero.SkillsCurrentLevel[skillId];
    --hero.AvailableSkillPoints;
}

// Unlike AddPoint this leaves AvailableSkillPoints alone, so GetAllSkillPoints falls by one. A
// skill without an entry gets none.
void RemovePointFromSkill(Hero& hero, std::int32_t skillId) {
    const auto found = hero.SkillsCurrentLevel.find(skillId);
    if (found != hero.SkillsCurrentLevel.end()) --found->second;
}

// `currentValue` is the level before the change, as the caller knows it; the total holds only if
// it matches the map. Going from 3 to 5 takes 2 unspent points, and going from 5 to 3 gives 2
// back.
void ModifySkillPoints(Hero& hero, std::int32_t key, std::int32_t updateValue, std::int32_t currentValue) {
    hero.SkillsCurrentLevel[key] = updateValue;
    hero.AvailableSkillPoints += currentValue - updateValue;
}

std::int32_t GetAssignSkillPointsCount(const Hero& hero) {
    std::int32_t sum = 0;
    for (const auto& [skill, level] : hero.SkillsCurrentLevel) sum += level;
    return sum;
}

std::int32_t GetAllSkillPoints(const Hero& hero) {
    return GetAssignSkillPointsCount(hero) + hero.AvailableSkillPoints;
}

// hero.Level must already be set, because the unspent points are looked up from it.
void ResetHeroSkillTree(Hero& hero) {
    hero.SkillsCurrentLevel = {};
    hero.SkillsServerLevel = {};
    hero.AvailableSkillPoints = HeroDefinitions::Instance().GetLevelSkillPoints(hero.Level);
}

std::int32_t SkillOwner::GetSkillCurrentLevel(std::int32_t skillId) const {
    // The qualified name reaches the free function; unqualified, it would find this member.
    return hero::GetSkillCurrentLevel(hero_, skillId);
}

// Rewards come from the shared definitions and do not depend on which hero is wrapped.
float SkillOwner::GetSkillReward(std::int32_t skillId, std::int32_t level) const {
    return HeroDefinitions::Instance().GetSkillReward(skillId, level);
}

}  // namespace hero
}  // namespace bluegray
