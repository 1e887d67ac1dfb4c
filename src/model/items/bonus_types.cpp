/*
 * Answers what a bonus number is called, which icon it has and which groups it belongs to. One
 * constant table of rows feeds the type checks, the type list, the name terms and the atlas icons;
 * the categories, flat icons and the mayor, defender and global-buff lists are written out
 * separately, so a new type may need an entry in both. Derived lists are built on first use and
 * then stay fixed. The localised names differ: they sit in one shared array that a refresh
 * overwrites in place, after the language has been switched.
 */
#include "model/items/bonus_types.hpp"

#include <algorithm>

#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using Atlas = BonusTypes::Atlas;

// One type's static data. The views point at string literals, which live as long as the program,
// so the table can be constexpr and views taken from it never dangle.
struct Row {
    // Stored in the row because the position does not give it: 88 and 89 are missing, so type 90
    // sits at index 88.
    std::int32_t type;
    std::string_view term;  // the name term; empty for none
    // Decides alone whether the type gets an icon record; the sprite text is not consulted for
    // that.
    bool hasIcon;
    Atlas atlas;
    std::string_view sprite;
};

constexpr Atlas G = Atlas::GameItems;
constexpr Atlas R = Atlas::ResearchAtlas;
constexpr Atlas N = Atlas::None;

// Every type, in value order.
constexpr Row kRows[] = {
    {0, "", true, G, ""},
    {1, "ResearchTrainingSpeed", true, G, "trainingSpeedBooster"},
    {2, "ResearchSpeedBonus", true, G, "researchSpeedBooster"},
    {3, "ResearchConstruction", true, G, "constructionSpeedBooster"},
    {4, "FoodProduction", true, G, "foodProductionBooster"},
    {5, "StoneProduction", true, G, "stoneProductionBooster"},
    {6, "IronProduction", true, G, "ironProductionBooster"},
    {7, "WoodProduction", true, G, "woodProductionBooster"},
    {8, "ResearchTroopLoad", true, R, "troopLoad"},
    {9, "ResearchMarchSpeed", true, G, "marchSpeedBooster"},
    {10, "ResearchGathering", true, G, "gatheringSpeedBooster"},
    {11, "ResearchGoldGathering", true, R, "goldSpeed"},
    {12, "SilverProduction", true, G, "silverProductionBooster"},
    {13, "HeroSkillTroopAttack", true, G, "troopAttackBooster"},
    {14, "HeroSkillTroopHealth", true, G, "troopHealthBooster"},
    {15, "HeroSkillTroopDefense", true, G, "troopDefenseBooster_special"},
    {16, "HeroSkillRangedAttack", true, R, "rangedAttack"},
    {17, "HeroSkillSiegeAttack", true, R, "siegeAttack"},
    {18, "HeroSkillCavalryAttack", true, R, "cavalryAttack"},
    {19, "HeroSkillInfantryAttack", true, R, "infantryAttack"},
    {20, "HeroSkillTrapBuilding", true, R, "trapBuilding"},
    {21, "HeroSkillTrapAttack", true, R, "trapAttack"},
    {22, "HeroSkillRangedDefense", true, R, "rangedDefense"},
    {23, "ResearchSiegeDefense", true, R, "siegeDefense"},
    {24, "HeroSkillCavalryDefense", true, R, "cavalryDefense"},
    {25, "HeroSkillInfantryDefense", true, R, "infantryDefense"},
    {26, "HeroSkillUpkeepReduction", true, G, "upkeepReductionBooster"},
    {27, "HeroSkillMarchSize", true, G, "marchSizeBooster"},
    {28, "HeroSkillTradeMarchSpeed", true, G, ""},
    {29, "antiscoutBoosterTitle", true, G, "antiscoutBooster"},
    {30, "ResearchGatheringMarchSpeed", true, R, "gatheringMarchSpeed"},
    {31, "ResearchMonsterMarchSpeed", true, R, "monsterMarchSpeed"},
    {32, "ResearchTroopDefenseDebuff", true, R, "troopDefenseDebuff"},
    {33, "ResearchTroopHealthDebuff", true, R, "troopHealthDebuff"},
    {34, "ResearchTroopAttackDebuff", true, R, "troopAttackDebuff"},
    {35, "HeroSkillAllResources", true, R, "resourceProduction"},
    {36, "HeroSkillResourceCapacity", true, R, "resourceCapacity"},
    {37, "HeroSkillInfantryHealth", true, R, "infantryHealth"},
    {38, "HeroSkillCavalryHealth", true, R, "cavalryHealth"},
    {39, "HeroSkillRangedHealth", true, R, "rangedHealth"},
    {40, "HeroSkillRallyTroopAttack", true, R, "rallyTroopAttack"},
    {41, "HeroSkillRallyMarchSpeedDebuff", true, R, "rallyMarchSpeedDebuff"},
    {42, "LordXpBonus", true, G, "lordXpBooster"},
    {43, "ResearchSuppliesActiveTime", true, R, "suppliesActiveTime"},
    {44, "ResearchCavalryHealthDebuff", false, N, ""},
    {45, "ResearchInfantryHealthDebuff", false, N, ""},
    {46, "ResearchRangedHealthDebuff", false, N, ""},
    {47, "ResearchAllianceHelp", false, N, ""},
    {48, "ResearchGreaterAlliance", false, N, ""},
    {49, "ResearchMonsterAttack", false, N, ""},
    {50, "ResearchFoodGathering", false, N, ""},
    {51, "ResearchWoodGathering", false, N, ""},
    {52, "ResearchStoneGathering", false, N, ""},
    {53, "ResearchIronGathering", false, N, ""},
    {54, "ResearchSilverGathering", false, N, ""},
    {55, "ResearchTroopHealing", false, N, ""},
    {56, "FeatureUnavailable", false, N, ""},
    {57, "AllianceResearchRallyMarchSpeedTitle", false, N, ""},
    {58, "AllianceResearchSiegeHealthTitle", false, N, ""},
    {59, "AllianceResearchSiegeHealthDebuffTitle", false, N, ""},
    {60, "AllianceResearchFasterRallyPreparationTitle", false, N, ""},
    {61, "ResearchAttackRallyCapacity", false, N, ""},
    {62, "hospitalCapacity", false, N, ""},
    {63, "staminaRecoverySpeedBoosterTitle", false, N, ""},
    {64, "trainingCapacityBoosterTitle", false, N, ""},
    {65, "allianceDonationsCapacityTitle", false, N, ""},
    {66, "StaminaCostReductionSuperTitle", false, N, ""},
    {67, "SwBuffsVaultCapacityBuffTitle", false, N, ""},
    {68, "SwBuffsPrisonCapacityBuffTitle", false, N, ""},
    {69, "MonsterDefense", false, N, ""},
    {70, "", false, N, ""},
    {71, "HeroSkillTroopAttack", true, G, "troopAttackBooster"},
    {72, "HeroSkillTroopHealth", true, G, "troopHealthBooster"},
    {73, "HeroSkillTroopDefense", true, G, "troopDefenseBooster_special"},
    {74, "HeroSkillInfantryHealth", true, R, "infantryHealth"},
    {75, "HeroSkillCavalryHealth", true, R, "cavalryHealth"},
    {76, "HeroSkillRangedHealth", true, R, "rangedHealth"},
    {77, "HeroSkillMarchSize", true, G, "marchSizeBooster"},
    {78, "ResearchSuppliesActiveTime", true, R, "suppliesActiveTime"},
    {79, "ResearchCavalryHealthDebuff", true, G, "research_cavalry_health_debuff"},
    {80, "ResearchInfantryHealthDebuff", true, G, "research_infantry_health_debuff"},
    {81, "ResearchRangedHealthDebuff", true, R, "rangedHealthDebuff"},
    {82, "ResearchTroopLoad", true, R, "troopLoad"},
    {83, "ResearchGathering", true, G, "gatheringSpeedBooster"},
    {84, "ResearchMonsterMarchSpeed", true, R, "monsterMarchSpeed"},
    {85, "AllianceResearchRallyMarchSpeedTitle", true, R, "rallyMarchSpeed"},
    {86, "HeroSkillAllResources", true, R, "resourceProduction"},
    {87, "", false, N, ""},
    {90, "BonusWonderMarchSpeed", true, R, "wonderMarchSpeed"},
    {91, "BonusReturnMarchSpeed", true, R, "returnMarchSpeed"},
};

// Searches by value instead of indexing, because the gap at 88 and 89 shifts the last rows. The
// returned pointer is into constant static data and stays valid; null means the number is not a
// type.
const Row* RowOf(std::int32_t type) {
    for (const Row& row : kRows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Indexed by type value, so it has 92 entries for 90 rows, and numbers without a row or a term
// keep an empty string. The reference is mutable so that RefreshBonusesNames can rewrite the same
// array that GetBonusLocalizedName reads.
std::array<std::string, BonusTypes::MaxType + 1>& NameTable() {
    static std::array<std::string, BonusTypes::MaxType + 1> names = [] {
        std::array<std::string, BonusTypes::MaxType + 1> table;
        for (const Row& row : kRows) {
            // Types that share a term each get their own copy of the text: 13 and 71 both hold the
            // one for HeroSkillTroopAttack.
            if (!row.term.empty()) table[static_cast<std::size_t>(row.type)] = texts::Term(row.term);
        }
        return table;
    }();
    return names;
}

}  // namespace

// Keeps the order of the rows. The position equals the value up to 87 only; index 88 holds type
// 90.
const std::vector<BonusTypes::Type>& BonusTypes::AllTypes() {
    static const std::vector<Type> types = [] {
        std::vector<Type> list;
        for (const Row& row : kRows) list.push_back(static_cast<Type>(row.type));
        return list;
    }();
    return types;
}

bool BonusTypes::IsType(std::int32_t type) {
    return RowOf(type) != nullptr;
}

// Doubles as a bounds check for the value array in Bonuses: a number that passes lies within 0 to
// 91. For example 43 and 47 pass, 45 fails the range test and 88 fails IsType.
bool BonusTypes::HasValueSlot(std::int32_t type) {
    return IsType(type) && (type < 44 || type > 46);
}

// The map yields the categories in enum order, while the order inside a list is the display order
// and must be kept when editing. Not every type is listed: 47 and the monument types 71 to 86
// belong to no category. 44, 45 and 46 do appear here although they have no value slot, so a total
// for them has to start from the server value.
const std::map<BonusTypes::CategoryTypes, std::vector<std::int32_t>>& BonusTypes::Categories() {
    static const std::map<CategoryTypes, std::vector<std::int32_t>> categories = {
        {CategoryTypes::EconomySpeed, {3, 2, 1, 64, 55, 62, 67, 68}},
        {CategoryTypes::EconomyResources, {26, 4, 12, 6, 5, 7, 35, 36}},
        {CategoryTypes::TroopsMilitary, {27, 9,  13, 14, 15, 34, 32, 33, 19, 25, 37, 45, 16, 22, 39,
                                         46, 18, 24, 38, 44, 17, 23, 58, 59, 57, 41, 40, 60, 90, 91}},
        {CategoryTypes::TroopsResources, {8, 10, 11, 30, 31, 28, 50, 51, 52, 53, 54, 63}},
        {CategoryTypes::Lord, {42, 43}},
    };
    return categories;
}

const std::vector<BonusTypes::BonusImageDetails>& BonusTypes::bonusImageDetails() {
    static const std::vector<BonusImageDetails> records = [] {
        std::vector<BonusImageDetails> list;
        for (const Row& row : kRows) {
            // Copies the sprite name into an owning string, so a record handed out by value does
            // not depend on the table.
            if (row.hasIcon) list.push_back({row.type, row.atlas, std::string(row.sprite)});
        }
        return list;
    }();
    return records;
}

// A second icon set for three types that also have an atlas icon. Type 37 is "infantryHealth" in
// the atlas records and "misc-talents-infantry-health" here, so the two lookups must not be
// swapped.
const std::vector<BonusTypes::BonusImageDetails>& BonusTypes::BonusesFlatImageDetails() {
    static const std::vector<BonusImageDetails> records = {
        {37, Atlas::None, "misc-talents-infantry-health"},
        {38, Atlas::None, "misc-talents-cavalry-health"},
        {39, Atlas::None, "misc-talents-ranged-health"},
    };
    return records;
}

// Membership makes Bonuses::GetBonusValue add the mayor's share to a total. No number here is also
// in the defender list, so a type never draws on both commanders.
const std::vector<std::int32_t>& BonusTypes::MayorBonuses() {
    static const std::vector<std::int32_t> list = {1, 2, 3, 4, 5, 6, 7, 12, 26, 28, 35, 36, 55, 62, 64, 68};
    return list;
}

// Membership makes the same total include the defender's share. The troop types are listed under
// their plain numbers; the monument types from 71 up are not in it.
const std::vector<std::int32_t>& BonusTypes::DefenderBonuses() {
    static const std::vector<std::int32_t> list = {13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 32,
                                                   33, 34, 37, 38, 39, 41, 44, 45, 46, 58, 59};
    return list;
}

// Restricts which totals look at the global buffs at all. 62 and 68 are mayor bonuses too, so
// their totals can take from both sources.
const std::vector<std::int32_t>& BonusTypes::GlobalBuffs() {
    static const std::vector<std::int32_t> list = {9, 62, 68};
    return list;
}

// The view refers to a literal and may be kept. An empty result does not tell an unknown number
// from a type that has no term.
std::string_view BonusTypes::NameTerm(std::int32_t type) {
    const Row* row = RowOf(type);
    return row == nullptr ? std::string_view() : row->term;
}

// Overwrites the entries in place. Names fetched earlier are copies and keep the old language, so
// whoever shows them has to fetch them again.
void BonusTypes::RefreshBonusesNames() {
    auto& names = NameTable();
    for (const Row& row : kRows) {
        if (!row.term.empty()) names[static_cast<std::size_t>(row.type)] = texts::Term(row.term);
    }
}

std::string BonusTypes::GetBonusLocalizedName(std::int32_t type) {
    // The check must come before the cast, which would turn -1 into a huge index. 88 and 89 pass
    // it and reach entries that are empty.
    if (type < 0 || type > MaxType) return {};
    return NameTable()[static_cast<std::size_t>(type)];
}

// Returns a copy of the record. A type has at most one here, because each row adds at most one.
std::optional<BonusTypes::BonusImageDetails> BonusTypes::GetBonusImageDetails(std::int32_t type) {
    if (type < 0) return std::nullopt;
    for (const BonusImageDetails& record : bonusImageDetails()) {
        if (record.BonusId == type) return record;
    }
    return std::nullopt;
}

std::optional<BonusTypes::BonusImageDetails> BonusTypes::GetBonusFlatImageDetails(std::int32_t type) {
    if (type < 0) return std::nullopt;
    for (const BonusImageDetails& record : BonusesFlatImageDetails()) {
        if (record.BonusId == type) return record;
    }
    return std::nullopt;
}

// Several types share a sprite and the lowest number wins: "troopAttackBooster" gives type 13,
// never 71. The result therefore identifies the picture, not reliably the type it was drawn for.
std::optional<BonusTypes::BonusImageDetails> BonusTypes::GetBonusImageDetailsBySprite(
    std::string_view imageName) {
    for (const BonusImageDetails& record : bonusImageDetails()) {
        if (record.ImageName == imageName) return record;
    }
    return std::nullopt;
}

// A linear search is enough for these short lists; the order of their entries has no effect on the
// three tests.
bool BonusTypes::isMayorBonus(std::int32_t type) {
    return Contains(MayorBonuses(), type);
}
bool BonusTypes::isDefenderBonus(std::int32_t type) {
    return Contains(DefenderBonuses(), type);
}
bool BonusTypes::isGlobalBuff(std::int32_t type) {
    return Contains(GlobalBuffs(), type);
}

}  // namespace bluegray
