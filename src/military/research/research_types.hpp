// The fixed research types: 70 researches in four categories, each with its full name
// ("Economy_Construction"), its key in quest, achievement and talent data and in metrics
// (`stringId`), its icon sprite and its localised name and detail texts.
//
// Points of attention:
// - Categories are not contiguous: Military holds 10 to 33 and 61 to 70.
// - GetResearchType tries the name parts first (ignoring case), then the string ids, so "troopAttack"
//   is 37 (name part) and never 49; an empty key or an unknown one is None.
// - `names` and `details` are taken in the language current when the tables are first used and
//   written again by RefreshNames / RefreshDescription (the language switch calls both).
// Main thread only (the texts follow the current language).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bluegray::military {

class ResearchTypes {
  public:
    static constexpr std::int32_t Count = 71;  // values 0 to 70

    enum class Type : std::int32_t {
        None = 0,
        Economy_Construction = 1,
        Economy_StoneProduction,
        Economy_FoodProduction,
        Economy_IronProduction,
        Economy_TroopLoad,
        Economy_WoodProduction,
        Economy_MarchSpeed,
        Economy_Gathering,
        Economy_GoldGathering,
        Military_Scout = 10,
        Military_TrainingSpeed,
        Military_InfantryAttack,
        Military_RangedAttack,
        Military_CavalryAttack,
        Military_InfantryDefense,
        Military_RangedDefense,
        Military_CavalryDefense,
        Military_Pikemen,
        Military_Longbowmen,
        Military_HeavyCavalry,
        Military_Ballista,
        Military_SiegeAttack,
        Military_SiegeDefense,
        Military_ArmoredSwordsmen,
        Military_Crossbowmen,
        Military_Templars,
        Military_Catapult,
        Military_TroopHealth,
        Military_TroopDefense,
        Military_RoyalGuard,
        Military_Musketeers,
        Military_WarElephants,
        Military_Trebuchet,
        Combat_AdvancedVault = 34,
        Combat_GatheringMarchSpeed,
        Combat_MonsterMarchSpeed,
        Combat_TroopAttack,
        Combat_MarchSlot,
        Combat_EquipmentSlot,
        Combat_EquipmentSkillPreset,
        Combat_MarchPreset,
        Combat_TroopDefenseDebuff,
        Combat_TroopHealthDebuff,
        Combat_TroopAttackDebuff,
        Combat_WonderRallyCapacity,
        Combat_AttackRallyCapacity,
        Supply_UnlockSupplySlot = 47,
        Supply_SuppliesActiveTime,
        Supply_TroopAttack2,
        Supply_TroopDefense2,
        Supply_TroopHealth2,
        Supply_EquipmentSlot2,
        Supply_GatheringMarchSpeed2,
        Supply_MonsterMarchSpeed2,
        Supply_RallyMarchSpeedDebuff2,
        Supply_TroopAttackDebuff2,
        Supply_TroopHealthDebuff2,
        Supply_TroopDefenseDebuff2,
        Supply_UnlockSupplySlot2,
        Supply_SuppliesActiveTime2,
        Military_CavalryHealth = 61,
        Military_CavalryHealthDebuff,
        Military_CavalryTier5,
        Military_InfantryHealth,
        Military_InfantryHealthDebuff,
        Military_InfantryTier5,
        Military_RangedHealth,
        Military_RangedHealthDebuff,
        Military_RangedTier5,
        Military_SiegeTier5,
    };

    enum class Category : std::int32_t { None = 0, Economy = 1, Military = 2, Combat = 3, Supply = 4 };

    // The type's full name ("None", "Economy_Construction"); empty outside 0 to 70.
    static std::string_view Name(std::int32_t type);
    // The name part after the underscore ("Construction"); empty for None and outside 0 to 70.
    static std::string_view NamePart(std::int32_t type);

    // Entry 0 is the empty text; outside 0 to 70 the empty text.
    static const std::string& stringId(std::int32_t type);
    static const std::string& Icons(std::int32_t type);
    static const std::string& names(std::int32_t type);
    static const std::string& details(std::int32_t type);

    static Type GetResearchType(std::string_view researchKey);
    static Category GetCategory(Type researchType);
    static Category GetCategory(std::int32_t researchType) {
        return GetCategory(static_cast<Type>(researchType));
    }

    static void RefreshNames();
    static void RefreshDescription();

    // The term keys of a type's name and details text (empty for None).
    static std::string NameTerm(std::int32_t type);
    static std::string DetailsTerm(std::int32_t type);
};

}  // namespace bluegray::military
