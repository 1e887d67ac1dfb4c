/*
 * Holds the table of hero skills and answers from it how a skill is shown and how much one owner's
 * skills add to a bonus. Each row ties a skill to its rank, group, kind, bonus number, text terms
 * and icon. The sums walk the rows and ask the owner for the skill's level, then for the reward at
 * that level, so the table itself holds no amounts. Details are copied out of a row first and then
 * completed with an owner's levels and rewards by UpdateDetail.
 */
#include "commanders/model/hero_skill_types.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using T = HeroSkillTypes::Type;

// These numbers are copied as they are into HeroSkillDetail::Kind, so readers of that field depend
// on them.
constexpr std::uint8_t kEconomic = 0;
constexpr std::uint8_t kMilitary = 1;
constexpr std::uint8_t kNeither = HeroSkillTypes::KindNeither;
// Negative, so it cannot equal the std::uint8_t that GetBonusEquivalentValue is asked for.
constexpr std::int32_t kNoBonus = -1;

// The texts are views of literals, which lets the whole table be a compile-time constant without
// allocations. The two terms are keys for texts::Term, while the icon is handed on unchanged.
struct Row {
    T type;
    // The number that ends the type's name, 1 for a type without one; 0 only for None.
    std::uint8_t rank;
    // Shared by the ranks of one skill: Food_Production_1, _2 and _3 are all in group 1, which is
    // what makes GetBonusValue add them up. A new rank needs the group and bonus of its earlier
    // ranks.
    std::uint8_t group;
    std::uint8_t kind;
    std::int32_t bonus;  // kNoBonus for none
    std::string_view nameTerm;
    std::string_view detailsTerm;
    std::string_view icon;
};

// clang-format off
constexpr std::array<Row, 58> kRows = {{
    {T::None, 0, 0, kNeither, kNoBonus, "", "", ""},
    {T::Food_Production_1, 1, 1, kEconomic, 4, "HeroSkillFoodProduction", "HeroSkillFoodProductionToolTip", "research_food_production"},
    {T::Troop_Attack_1, 1, 2, kMilitary, 13, "HeroSkillTroopAttack", "HeroSkillTroopAttackToolTip", "research_troop_attack"},
    {T::Construction_1, 1, 3, kEconomic, 3, "HeroSkillConstruction", "HeroSkillConstructionToolTip", "research_construction_speed"},
    {T::Research_1, 1, 4, kEconomic, 2, "HeroSkillResearch", "HeroSkillResearchToolTip", "research_research_speed"},
    {T::Troop_Training_1, 1, 5, kEconomic, 1, "HeroSkillTroopTraining", "HeroSkillTroopTrainingToolTip", "research_military_training_speed"},
    {T::Wood_Production_1, 1, 6, kEconomic, 7, "HeroSkillWoodProduction", "HeroSkillWoodProductionToolTip", "research_wood_production"},
    {T::Stone_Production_1, 1, 7, kEconomic, 5, "HeroSkillStoneProduction", "HeroSkillStoneProductionToolTip", "research_cotton_production"},
    {T::Iron_Production_1, 1, 8, kEconomic, 6, "HeroSkillIronProduction", "HeroSkillIronProductionToolTip", "research_iron_production"},
    {T::Silver_Production_1, 1, 9, kEconomic, 12, "HeroSkillSilverProduction", "HeroSkillSilverProductionToolTip", "research_greenbacks_production"},
    {T::Ranged_Attack_1, 1, 10, kMilitary, 16, "HeroSkillRangedAttack", "HeroSkillRangedAttackToolTip", "research_field_artillery_attack"},
    {T::Siege_Attack_1, 1, 11, kMilitary, 17, "HeroSkillSiegeAttack", "HeroSkillSiegeAttackToolTip", "research_siege_attack"},
    {T::Cavalry_Attack_1, 1, 12, kMilitary, 18, "HeroSkillCavalryAttack", "HeroSkillCavalryAttackToolTip", "research_cavalry_attack"},
    {T::Infantry_Attack_1, 1, 13, kMilitary, 19, "HeroSkillInfantryAttack", "HeroSkillInfantryAttackToolTip", "research_infantry_attack"},
    {T::Gather_1, 1, 14, kMilitary, 10, "HeroSkillGathering", "HeroSkillGatheringToolTip", "research_gathering_speed"},
    {T::Trap_Building_1, 1, 15, kNeither, 20, "HeroSkillTrapBuilding", "HeroSkillTrapBuildingToolTip", ""},
    {T::Troop_Health_1, 1, 16, kMilitary, 14, "HeroSkillTroopHealth", "HeroSkillTroopHealthToolTip", "research_troop_health"},
    {T::Troop_Defense_1, 1, 17, kMilitary, 15, "HeroSkillTroopDefense", "HeroSkillTroopDefenseToolTip", "research_troop_defense"},
    {T::Trap_Attack_1, 1, 18, kNeither, 21, "HeroSkillTrapAttack", "HeroSkillTrapAttackToolTip", "research_troop_attack"},
    {T::Food_Production_2, 2, 1, kEconomic, 4, "HeroSkillFoodProduction2", "HeroSkillFoodProduction2ToolTip", "research_food_production"},
    {T::Wood_Production_2, 2, 6, kEconomic, 7, "HeroSkillWoodProduction2", "HeroSkillWoodProduction2ToolTip", "research_wood_production"},
    {T::Iron_Production_2, 2, 8, kEconomic, 6, "HeroSkillIronProduction2", "HeroSkillIronProduction2ToolTip", "research_iron_production"},
    {T::Silver_Production_2, 2, 9, kEconomic, 12, "HeroSkillSilverProduction2", "HeroSkillSilverProduction2ToolTip", "research_greenbacks_production"},
    {T::Stone_Production_2, 2, 7, kEconomic, 5, "HeroSkillStoneProduction2", "HeroSkillStoneProduction2ToolTip", "research_cotton_production"},
    {T::Construction_2, 2, 3, kEconomic, 3, "HeroSkillConstruction2", "HeroSkillConstruction2ToolTip", "research_construction_speed"},
    {T::Research_2, 2, 4, kEconomic, 2, "HeroSkillResearch2", "HeroSkillResearch2ToolTip", "research_research_speed"},
    {T::Trap_Building_2, 2, 15, kNeither, 20, "HeroSkillTrapBuilding2", "HeroSkillTrapBuilding2ToolTip", ""},
    {T::Trap_Attack_2, 2, 18, kNeither, 21, "HeroSkillTrapAttack2", "HeroSkillTrapAttack2ToolTip", "research_troop_attack"},
    {T::Gather_2, 2, 14, kMilitary, 10, "HeroSkillGathering2", "HeroSkillGathering2ToolTip", "research_gathering_speed"},
    {T::Infantry_Attack_2, 2, 13, kMilitary, 19, "HeroSkillInfantryAttack2", "HeroSkillInfantryAttack2ToolTip", "research_infantry_attack"},
    {T::Cavalry_Attack_2, 2, 12, kMilitary, 18, "HeroSkillCavalryAttack2", "HeroSkillCavalryAttack2ToolTip", "research_cavalry_attack"},
    {T::Ranged_Attack_2, 2, 10, kMilitary, 16, "HeroSkillRangedAttack2", "HeroSkillRangedAttack2ToolTip", "research_field_artillery_attack"},
    {T::Siege_Attack_2, 2, 11, kMilitary, 17, "HeroSkillSiegeAttack2", "HeroSkillSiegeAttack2ToolTip", "research_siege_attack"},
    {T::Troop_Training_2, 2, 5, kEconomic, 1, "HeroSkillTroopTraining2", "HeroSkillTroopTraining2ToolTip", "research_military_training_speed"},
    {T::Troop_Defense_2, 2, 17, kMilitary, 15, "HeroSkillTroopDefense2", "HeroSkillTroopDefense2ToolTip", "research_troop_defense"},
    {T::Troop_Health_2, 2, 16, kMilitary, 14, "HeroSkillTroopHealth2", "HeroSkillTroopHealth2ToolTip", "research_troop_health"},
    {T::Iron_Production_3, 3, 8, kEconomic, 6, "HeroSkillIronProduction3", "HeroSkillIronProduction3ToolTip", "research_iron_production"},
    {T::Food_Production_3, 3, 1, kEconomic, 4, "HeroSkillFoodProduction3", "HeroSkillFoodProduction3ToolTip", "research_food_production"},
    {T::Wood_Production_3, 3, 6, kEconomic, 7, "HeroSkillWoodProduction3", "HeroSkillWoodProduction3ToolTip", "research_wood_production"},
    {T::Stone_Production_3, 3, 7, kEconomic, 5, "HeroSkillStoneProduction3", "HeroSkillStoneProduction3ToolTip", "research_cotton_production"},
    {T::Silver_Production_3, 3, 9, kEconomic, 12, "HeroSkillSilverProduction3", "HeroSkillSilverProduction3ToolTip", "research_greenbacks_production"},
    {T::Infantry_Defense, 1, 19, kMilitary, 25, "HeroSkillInfantryDefense", "HeroSkillInfantryDefenseToolTip", "research_infantry_defense"},
    {T::Cavalry_Defense, 1, 20, kMilitary, 24, "HeroSkillCavalryDefense", "HeroSkillCavalryDefenseToolTip", "research_cavalry_defense"},
    {T::Ranged_Defense, 1, 21, kMilitary, 22, "HeroSkillRangedDefense", "HeroSkillRangedDefenseToolTip", "research_field_artillery_defense"},
    {T::Resource_Production, 1, 22, kEconomic, 35, "HeroSkillAllResources", "HeroSkillAllResourcesToolTip", "research_resource_production"},
    {T::Troop_Load, 1, 23, kMilitary, 8, "ResearchTroopLoad", "HeroSkillTroopLoadToolTip", "research_troop_load"},
    {T::Troop_Attack_2, 2, 2, kMilitary, 13, "HeroSkillTroopAttack2", "HeroSkillTroopAttack2ToolTip", "research_troop_attack"},
    {T::March_Speed, 1, 24, kMilitary, 9, "HeroSkillMarchSpeed", "HeroSkillMarchSpeedToolTip", "research_march_speed"},
    {T::Monster_March_Speed, 1, 25, kMilitary, 31, "HeroSkillMonsterMarchSpeed", "HeroSkillMonsterMarchSpeedToolTip", "research_monster_march_speed"},
    {T::Resource_Capacity, 1, 26, kEconomic, 36, "HeroSkillResourceCapacity", "HeroSkillResourceCapacityToolTip", "research_resource_capacity"},
    {T::Enemy_Health_Debuff, 1, 27, kMilitary, 33, "ResearchTroopHealthDebuff", "HeroSkillTroopHealthDebuffToolTip", "research_enemy_health_debuff"},
    {T::Enemy_Defense_Debuff, 1, 28, kMilitary, 32, "HeroSkillTroopDefenseDebuff", "HeroSkillTroopDefenseDebuffToolTip", "research_enemy_defense_debuff"},
    {T::Enemy_Attack_Debuff, 1, 29, kMilitary, 34, "HeroSkillTroopAttackDebuff", "HeroSkillTroopAttackDebuffToolTip", "research_enemy_attack_debuff"},
    {T::Infantry_Health, 1, 30, kMilitary, 37, "HeroSkillInfantryHealth", "HeroSkillInfantryHealthToolTip", "research_infantry_health"},
    {T::Cavalry_Health, 1, 31, kMilitary, 38, "HeroSkillCavalryHealth", "HeroSkillCavalryHealthToolTip", "research_cavalry_health"},
    {T::Ranged_Health, 1, 32, kMilitary, 39, "HeroSkillRangedHealth", "HeroSkillRangedHealthToolTip", "research_field_artillery_health"},
    {T::Rally_Troop_Attack, 1, 33, kMilitary, 40, "HeroSkillRallyTroopAttack", "HeroSkillRallyTroopAttackTooltip", "research_attack_rally_capacity"},
    {T::Rally_March_Speed_Debuff, 1, 34, kMilitary, 41, "HeroSkillRallyMarchSpeedDebuff", "HeroSkillRallyMarchSpeedDebuffTooltip", "research_rally_march_speed_debuff"},
}};
// clang-format on

constexpr std::int32_t kResourceProduction = static_cast<std::int32_t>(T::Resource_Production);

// Takes a plain number so that a value outside the enumeration can be asked for and simply finds
// nothing. The row belongs to the constant table, so the pointer stays valid.
const Row* FindRow(std::int32_t type) {
    const auto found = std::find_if(kRows.begin(), kRows.end(), [type](const Row& row) {
        return static_cast<std::int32_t>(row.type) == type;
    });
    return found == kRows.end() ? nullptr : &*found;
}

// The level has to be asked first, as the reward depends on it. With hero::SkillOwner, a skill the
// hero has no entry for is at level 0, whose reward is 0, so it adds nothing to a sum.
float Reward(const HeroSkillTypes::SkillOwner& owner, std::int32_t skill) {
    return owner.GetSkillReward(skill, owner.GetSkillCurrentLevel(skill));
}

// An empty term means the row has no text, as with None, and is not looked up.
std::string HeroSkillText(std::string_view term) {
    return term.empty() ? std::string() : texts::Term(term);
}

}  // namespace

// Forwards to the numeric overload, so that both give the same answer for the same skill.
std::optional<HeroSkillTypes::HeroSkillDetail> HeroSkillTypes::HeroSkillDetails(Type type) {
    return HeroSkillDetails(static_cast<std::int32_t>(type));
}

std::optional<HeroSkillTypes::HeroSkillDetail> HeroSkillTypes::HeroSkillDetails(std::int32_t type) {
    const Row* row = FindRow(type);
    // Only a number without a row gives nothing. None has a row, so it yields a detail with empty
    // texts and rank 0.
    if (row == nullptr) return std::nullopt;
    HeroSkillDetail detail;
    detail.Rank = row->rank;
    detail.Group = row->group;
    detail.Kind = row->kind;
    // Resolved at each copy, so that the texts follow the current language.
    detail.Name = HeroSkillText(row->nameTerm);
    detail.SpriteName = std::string(row->icon);
    detail.Details = HeroSkillText(row->detailsTerm);
    // For a row without a bonus the field keeps its initial state, so that -1 never reaches a
    // reader as a bonus number.
    if (row->bonus != kNoBonus) detail.BonusEquivalent = row->bonus;
    return detail;
}

// The types in table order, None first. The list is built on the first call and kept, so the
// returned reference stays valid for later use.
const std::vector<HeroSkillTypes::Type>& HeroSkillTypes::RowTypes() {
    static const std::vector<Type> types = [] {
        std::vector<Type> all;
        for (const Row& row : kRows) all.push_back(row.type);
        return all;
    }();
    return types;
}

// Adds the rewards of every rank in the group and drops the fraction. For group 1, rewards of 2.5,
// 3 and 1.25 with 4 from Resource_Production make 10.75, which is returned as 10.
std::int32_t HeroSkillTypes::GetBonusValue(const SkillOwner& owner, std::uint8_t group) {
    float sum = 0;
    for (const Row& row : kRows) {
        if (row.group == group) sum += Reward(owner, static_cast<std::int32_t>(row.type));
    }
    // The food, wood, stone, iron and silver groups also gain from the skill that raises all
    // resources. Its own group, 22, is not listed, because the loop has already counted it there.
    if (group == 1 || group == 6 || group == 7 || group == 8 || group == 9)
        sum += Reward(owner, kResourceProduction);
    // Toward zero; a sum outside the 32-bit range (a damaged configuration) is held at its ends.
    if (std::isnan(sum)) return 0;
    // Casting a float outside the integer's range is undefined, and 2147483647 has no exact float:
    // it would round up to 2^31, one past the range. A NaN is answered before this, since clamp
    // would let it through.
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(sum, -kLimit, kLimit));
}

// The same sum chosen by bonus number instead of group. It stays a float, so 10.75 is returned
// with its fraction and is not held to a range.
float HeroSkillTypes::GetBonusEquivalentValue(const SkillOwner& owner, std::uint8_t bonusEquivalent) {
    float sum = 0;
    for (const Row& row : kRows) {
        if (row.bonus != kNoBonus && row.bonus == bonusEquivalent)
            sum += Reward(owner, static_cast<std::int32_t>(row.type));
    }
    // The bonus numbers of the same five resources as in GetBonusValue: 4 food, 5 stone, 6 iron, 7
    // wood and 12 silver. A new resource skill has to be added to both conditions. Bonus 35, which
    // is Resource_Production's own, is left out so that it counts once.
    if (bonusEquivalent == 4 || bonusEquivalent == 5 || bonusEquivalent == 6 || bonusEquivalent == 7 ||
        bonusEquivalent == 12) {
        sum += Reward(owner, kResourceProduction);
    }
    return sum;
}

// Takes the commander selected at the time of the call as the owner. With none selected the
// pointer is null and both rewards become 0. The pointer is used during the call and not kept, so
// a later change of selection needs another call.
void HeroSkillTypes::HeroSkillDetail::UpdateDetail(Type type, std::int32_t currentLevel,
                                                   std::int32_t maxLevel, bool isPreset,
                                                   std::int32_t presetSlot) {
    UpdateDetail(type, currentLevel, maxLevel, isPreset, presetSlot,
                 CommandersHandler::Instance().SelectedCommander.get());
}

// Fills only the fields that depend on a level, an owner or a preset; the rank, group, kind and
// texts stay as HeroSkillDetails set them. The levels are the caller's and are not compared with
// the owner's own, so a level that is only planned can be shown with its reward.
void HeroSkillTypes::HeroSkillDetail::UpdateDetail(Type type, std::int32_t currentLevel,
                                                   std::int32_t maxLevel, bool isPreset,
                                                   std::int32_t presetSlot, const SkillOwner* owner) {
    CurrentLevel = currentLevel;
    MaxLevel = maxLevel;
    IsPreset = isPreset;
    PresetSlot = presetSlot;
    // A skill at 0 of 0 also counts as maxed out.
    IsMaxedOut = currentLevel == maxLevel;
    const auto skill = static_cast<std::int32_t>(type);
    CurrentSkillReward = owner != nullptr ? owner->GetSkillReward(skill, currentLevel) : 0;
    // At level 4 of 5 this is the whole reward of level 5, not the gain over level 4. At 5 of 5
    // the owner is not asked and the value is 0.
    NextSkillReward =
        owner != nullptr && currentLevel < maxLevel ? owner->GetSkillReward(skill, currentLevel + 1) : 0;
}

}  // namespace bluegray
