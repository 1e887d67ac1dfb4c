// The commander skill table (HeroSkillTypes): for every skill type its place in the skill tree (rank
// and group), its kind (the stats modal's city or army list), the bonus type it raises and the terms
// and icon that show it, with the group and bonus-type sums that the bonus engine adds up. The skill
// levels and rewards come from the owner, a commander or the single hero. Main thread only.
//
// Points of attention:
// - Skill types 58 to 60 are members of the enumeration without a row; looking one of them (or any
//   number outside it) up gives none.
// - A row copied out of the table carries its name and description in the language of that
//   moment: the table keeps the term keys, so a language change shows in the next copy.
// - The sums add single-precision floats in table order; the group sum drops the fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bluegray {

class HeroSkillTypes {
  public:
    // The values are the server's: it names skills by these numbers in JSON keys.
    enum class Type : std::int32_t {
        None = 0,
        Food_Production_1 = 1,
        Troop_Attack_1 = 2,
        Construction_1 = 3,
        Research_1 = 4,
        Troop_Training_1 = 5,
        Wood_Production_1 = 6,
        Stone_Production_1 = 7,
        Iron_Production_1 = 8,
        Silver_Production_1 = 9,
        Ranged_Attack_1 = 10,
        Siege_Attack_1 = 11,
        Cavalry_Attack_1 = 12,
        Infantry_Attack_1 = 13,
        Gather_1 = 14,
        Trap_Building_1 = 15,
        Troop_Health_1 = 16,
        Troop_Defense_1 = 17,
        Trap_Attack_1 = 18,
        Food_Production_2 = 19,
        Wood_Production_2 = 20,
        Iron_Production_2 = 21,
        Silver_Production_2 = 22,
        Stone_Production_2 = 23,
        Construction_2 = 24,
        Research_2 = 25,
        Trap_Building_2 = 26,
        Trap_Attack_2 = 27,
        Gather_2 = 28,
        Infantry_Attack_2 = 29,
        Cavalry_Attack_2 = 30,
        Ranged_Attack_2 = 31,
        Siege_Attack_2 = 32,
        Troop_Training_2 = 33,
        Troop_Defense_2 = 34,
        Troop_Health_2 = 35,
        Iron_Production_3 = 36,
        Food_Production_3 = 37,
        Wood_Production_3 = 38,
        Stone_Production_3 = 39,
        Silver_Production_3 = 40,
        Infantry_Defense = 41,
        Cavalry_Defense = 42,
        Ranged_Defense = 43,
        Resource_Production = 44,
        Troop_Load = 45,
        Troop_Attack_2 = 46,
        March_Speed = 47,
        Monster_March_Speed = 48,
        Resource_Capacity = 49,
        Enemy_Health_Debuff = 50,
        Enemy_Defense_Debuff = 51,
        Enemy_Attack_Debuff = 52,
        Infantry_Health = 53,
        Cavalry_Health = 54,
        Ranged_Health = 55,
        Rally_Troop_Attack = 56,
        Rally_March_Speed_Debuff = 57,
        Monster_March_Speed_2 = 58,
        March_Speed_2 = 59,
        Troop_Load_2 = 60
    };
    enum class Kind : std::int32_t { Economic = 0, Military = 1 };
    // The byte kind of the rows in neither list (None and the trap skills).
    static constexpr std::uint8_t KindNeither = 99;

    // Whose skills a sum reads: a commander's applied levels or the single hero's.
    class SkillOwner {
      public:
        virtual ~SkillOwner() = default;
        // 0 for a skill without a level.
        virtual std::int32_t GetSkillCurrentLevel(std::int32_t skillId) const = 0;
        // The bonus the skill gives at that level; 0 at level 0.
        virtual float GetSkillReward(std::int32_t skillId, std::int32_t level) const = 0;
    };

    // One row, a value: copies are independent. The first six fields come from the table, the
    // working fields after them are filled on a copy by UpdateDetail.
    struct HeroSkillDetail {
        std::uint8_t Rank = 0;
        std::uint8_t Group = 0;
        std::uint8_t Kind = 0;  // 0 economic, 1 military, 99 neither
        std::string Name;
        std::string SpriteName;
        std::string Details;
        std::int32_t CurrentLevel = 0;
        std::int32_t MaxLevel = 0;
        bool IsMaxedOut = false;
        bool IsPreset = false;
        std::int32_t PresetSlot = 0;
        float CurrentSkillReward = 0;
        float NextSkillReward = 0;
        std::optional<std::int32_t> BonusEquivalent;  // a Bonuses type number; none only for None

        // Fills the working fields for display, the rewards being those of the commander that the
        // collection holds as selected (0 without one).
        void UpdateDetail(Type type, std::int32_t currentLevel, std::int32_t maxLevel, bool isPreset,
                          std::int32_t presetSlot);
        // The same with the rewards of `owner` (none: 0).
        void UpdateDetail(Type type, std::int32_t currentLevel, std::int32_t maxLevel, bool isPreset,
                          std::int32_t presetSlot, const SkillOwner* owner);
    };

    // A copy of the row of that type with its texts in the current language; none for a type
    // without a row.
    static std::optional<HeroSkillDetail> HeroSkillDetails(Type type);
    static std::optional<HeroSkillDetail> HeroSkillDetails(std::int32_t type);
    // The 58 types that have a row, in table order (None first).
    static const std::vector<Type>& RowTypes();

    // The owner's total bonus over the skills of the group; for the five production groups (1, 6, 7,
    // 8, 9) the all-resources skill (44) is added. The fraction is dropped.
    static std::int32_t GetBonusValue(const SkillOwner& owner, std::uint8_t group);
    // The owner's total bonus over the skills that raise that bonus type; for the five production
    // types (4, 5, 6, 7, 12) the all-resources skill (44) is added.
    static float GetBonusEquivalentValue(const SkillOwner& owner, std::uint8_t bonusEquivalent);
};

}  // namespace bluegray
