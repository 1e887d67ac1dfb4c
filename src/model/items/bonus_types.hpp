// The bonus types: the 90 percentage bonuses of the game by the numbers the server shares (the
// keys of the player's bonus object, the bonus ids of research, talents, equipment, supplies,
// event buffs and landmarks), with the static tables beside them: each type's display name, the
// five categories of the player's buff list, each type's icon, and the mayor, defender and
// global-buff lists.
//
// Points of attention:
// - 88 and 89 are not assigned; 44, 45 and 46 are types without a slot in the value table.
// - Several types share a name term (the monument types 71 to 86 reuse their plain types' terms).
// - Icons name a sprite of one of two legacy atlases as data; nothing turns them into paths.
// - The name table is built on first use in the current language and rebuilt by
//   RefreshBonusesNames after a language switch.
// Main thread only (the names read the localisation service).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

struct BonusTypes {
    enum class CategoryTypes : std::int32_t {
        EconomySpeed = 0,
        EconomyResources = 1,
        TroopsMilitary = 2,
        TroopsResources = 3,
        Lord = 4,
    };

    enum class Type : std::int32_t {
        None = 0,
        TroopTraining = 1,
        Research = 2,
        Construction = 3,
        FoodProduction = 4,
        StoneProduction = 5,
        IronProduction = 6,
        WoodProduction = 7,
        TroopLoad = 8,
        MarchSpeed = 9,
        Gathering = 10,
        GoldGatheringSpeed = 11,
        SilverProduction = 12,
        TroopAttack = 13,
        TroopHealth = 14,
        TroopDefense = 15,
        RangedAttack = 16,
        SiegeAttack = 17,
        CavalryAttack = 18,
        InfantryAttack = 19,
        TrapBuilding = 20,
        TrapAttack = 21,
        RangedDefense = 22,
        SiegeDefense = 23,
        CavalryDefense = 24,
        InfantryDefense = 25,
        UpkeepReduction = 26,
        MarchSize = 27,
        TradeMarchSpeed = 28,
        Antiscout = 29,
        GatheringMarchSpeed = 30,
        MonsterMarchSpeed = 31,
        TroopDefenseDebuff = 32,
        TroopHealthDebuff = 33,
        TroopAttackDebuff = 34,
        ResourceProduction = 35,
        ResourceCapacity = 36,
        InfantryHealth = 37,
        CavalryHealth = 38,
        RangedHealth = 39,
        RallyTroopAttack = 40,
        RallyMarchSpeedDebuff = 41,
        CommanderXp = 42,
        SuppliesActiveTime = 43,
        CavalryHealthDebuff = 44,
        InfantryHealthDebuff = 45,
        RangedHealthDebuff = 46,
        AllianceHelp = 47,
        GreaterAlliance = 48,
        MonsterAttack = 49,
        FoodGathering = 50,
        WoodGathering = 51,
        StoneGathering = 52,
        IronGathering = 53,
        SilverGathering = 54,
        TroopHealing = 55,
        ScoutMarchSpeed = 56,
        RallyMarchSpeed = 57,
        SiegeHealth = 58,
        SiegeHealthDebuff = 59,
        FasterRallyPreparation = 60,
        AttackRallyCapacity = 61,
        HospitalCapacity = 62,
        StaminaRecoverySpeed = 63,
        TrainCapacity = 64,
        AllianceDonateBonus = 65,
        StaminaCostReductionSuper = 66,
        VaultCapacity = 67,
        PrisonCapacity = 68,
        MonsterDefense = 69,
        NotUsed3 = 70,
        MonumentTroopAttack = 71,
        MonumentTroopHealth = 72,
        MonumentTroopDefense = 73,
        MonumentInfantryHealth = 74,
        MonumentCavalryHealth = 75,
        MonumentRangedHealth = 76,
        MonumentMarchSize = 77,
        MonumentSuppliesActiveTime = 78,
        MonumentCavalryHealthDebuff = 79,
        MonumentInfantryHealthDebuff = 80,
        MonumentRangedHealthDebuff = 81,
        MonumentTroopLoad = 82,
        MonumentGatheringSpeed = 83,
        MonumentMonsterMarchSpeed = 84,
        MonumentRallyMarchSpeed = 85,
        MonumentResourceProduction = 86,
        ReducedOccupationTimer = 87,
        WonderMarchSpeed = 90,
        ReturningMarchSpeed = 91,
    };

    // The legacy atlas an icon's sprite is in; None for the flat icons.
    enum class Atlas : std::int32_t { None = 0, GameItems = 1, ResearchAtlas = 2 };

    struct BonusImageDetails {
        std::int32_t BonusId = 0;
        bluegray::BonusTypes::Atlas Atlas = Atlas::None;
        std::string ImageName;
    };

    // The highest type value; the name table has one entry per value from 0 to it.
    static constexpr std::int32_t MaxType = 91;

    // Every type value in ascending order (90 values).
    static const std::vector<Type>& AllTypes();
    // Whether `type` is a member (88, 89 and values outside 0 to 91 are not).
    static bool IsType(std::int32_t type);
    // Whether the value table has a slot for `type` (every type but 44, 45 and 46).
    static bool HasValueSlot(std::int32_t type);

    // The category lists, in the display order of the player's buff list.
    static const std::map<CategoryTypes, std::vector<std::int32_t>>& Categories();
    static const std::vector<BonusImageDetails>& bonusImageDetails();
    static const std::vector<BonusImageDetails>& BonusesFlatImageDetails();
    static const std::vector<std::int32_t>& MayorBonuses();
    static const std::vector<std::int32_t>& DefenderBonuses();
    static const std::vector<std::int32_t>& GlobalBuffs();

    // The name term of a type; empty for 0, 70, 87, 88, 89 and values outside 0 to 91.
    static std::string_view NameTerm(std::int32_t type);
    // Rewrites the name table in the current language.
    static void RefreshBonusesNames();
    // The name table's text; the empty text for a value outside 0 to 91.
    static std::string GetBonusLocalizedName(std::int32_t type);
    // The first icon record of the type; none for a negative value or a type without one.
    static std::optional<BonusImageDetails> GetBonusImageDetails(std::int32_t type);
    static std::optional<BonusImageDetails> GetBonusFlatImageDetails(std::int32_t type);
    // The first icon record whose sprite name is `imageName` exactly (ordinal).
    static std::optional<BonusImageDetails> GetBonusImageDetailsBySprite(std::string_view imageName);
    // The value as a type, unchecked.
    static Type GetBonusType(std::int32_t type) { return static_cast<Type>(type); }
    static bool isMayorBonus(std::int32_t type);
    static bool isDefenderBonus(std::int32_t type);
    static bool isGlobalBuff(std::int32_t type);
};

}  // namespace bluegray
