/*
 * Turns research and expertise records into display texts. A research has no bonus number of its
 * own here, so its type name is looked up in a table of bonus member names, and the number found
 * there selects the localised name. An expertise row takes its label from a given bonus number
 * when there is one, else from a choice by research type. The table is therefore a matching key
 * and not display text: changing a spelling in it breaks the lookup without a compile error.
 */
#include "alliance/research/alliance_research_texts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/format/number_format.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"

namespace bluegray::alliance_research {
namespace {

// The bonus types by their member names.
constexpr std::pair<std::int32_t, std::string_view> kBonusMembers[] = {
    {0, "None"},
    {1, "TroopTraining"},
    {2, "Research"},
    {3, "Construction"},
    {4, "FoodProduction"},
    {5, "StoneProduction"},
    {6, "IronProduction"},
    {7, "WoodProduction"},
    {8, "TroopLoad"},
    {9, "MarchSpeed"},
    {10, "Gathering"},
    {11, "GoldGatheringSpeed"},
    {12, "SilverProduction"},
    {13, "TroopAttack"},
    {14, "TroopHealth"},
    {15, "TroopDefense"},
    {16, "RangedAttack"},
    {17, "SiegeAttack"},
    {18, "CavalryAttack"},
    {19, "InfantryAttack"},
    {20, "TrapBuilding"},
    {21, "TrapAttack"},
    {22, "RangedDefense"},
    {23, "SiegeDefense"},
    {24, "CavalryDefense"},
    {25, "InfantryDefense"},
    {26, "UpkeepReduction"},
    {27, "MarchSize"},
    {28, "TradeMarchSpeed"},
    {29, "Antiscout"},
    {30, "GatheringMarchSpeed"},
    {31, "MonsterMarchSpeed"},
    {32, "TroopDefenseDebuff"},
    {33, "TroopHealthDebuff"},
    {34, "TroopAttackDebuff"},
    {35, "ResourceProduction"},
    {36, "ResourceCapacity"},
    {37, "InfantryHealth"},
    {38, "CavalryHealth"},
    {39, "RangedHealth"},
    {40, "RallyTroopAttack"},
    {41, "RallyMarchSpeedDebuff"},
    {42, "CommanderXp"},
    {43, "SuppliesActiveTime"},
    {44, "CavalryHealthDebuff"},
    {45, "InfantryHealthDebuff"},
    {46, "RangedHealthDebuff"},
    {47, "AllianceHelp"},
    {48, "GreaterAlliance"},
    {49, "MonsterAttack"},
    {50, "FoodGathering"},
    {51, "WoodGathering"},
    {52, "StoneGathering"},
    {53, "IronGathering"},
    {54, "SilverGathering"},
    {55, "TroopHealing"},
    {56, "ScoutMarchSpeed"},
    {57, "RallyMarchSpeed"},
    {58, "SiegeHealth"},
    {59, "SiegeHealthDebuff"},
    {60, "FasterRallyPreparation"},
    {61, "AttackRallyCapacity"},
    {62, "HospitalCapacity"},
    {63, "StaminaRecoverySpeed"},
    {64, "TrainCapacity"},
    {65, "AllianceDonateBonus"},
    {66, "StaminaCostReductionSuper"},
    {67, "VaultCapacity"},
    {68, "PrisonCapacity"},
    {69, "MonsterDefense"},
    {70, "NotUsed3"},
    {71, "MonumentTroopAttack"},
    {72, "MonumentTroopHealth"},
    {73, "MonumentTroopDefense"},
    {74, "MonumentInfantryHealth"},
    {75, "MonumentCavalryHealth"},
    {76, "MonumentRangedHealth"},
    {77, "MonumentMarchSize"},
    {78, "MonumentSuppliesActiveTime"},
    {79, "MonumentCavalryHealthDebuff"},
    {80, "MonumentInfantryHealthDebuff"},
    {81, "MonumentRangedHealthDebuff"},
    {82, "MonumentTroopLoad"},
    {83, "MonumentGatheringSpeed"},
    {84, "MonumentMonsterMarchSpeed"},
    {85, "MonumentRallyMarchSpeed"},
    {86, "MonumentResourceProduction"},
    {87, "ReducedOccupationTimer"},
    {90, "WonderMarchSpeed"},
    {91, "ReturningMarchSpeed"},
};

// A linear search for an exact, case-sensitive match. The view is only compared during the call
// and not kept, so a temporary string may be passed.
std::optional<std::int32_t> BonusByName(std::string_view name) {
    for (const auto& [type, member] : kBonusMembers) {
        if (member == name) return type;
    }
    // A miss is kept apart from 0, because 0 is itself a valid entry (None). GetBonusEquivalent
    // needs the difference to know when to try again.
    return std::nullopt;
}

// The bonus is in whole percent points, not a fraction: 15 is shown as +15%.
std::string Percent(std::int32_t bonus) {
    // Formatted in one piece: g++ -O3 reads a string built by appending to a literal here as a copy
    // of any size and refuses it (a false -Wstringop-overflow).
    return fmt::format("+{}%", Utils::FormatNumber(std::int64_t{bonus}));
}

}  // namespace

// Tries the type's own name first and a name without its digits second. A name such as
// TroopAttack2 is not in the table, becomes TroopAttack and then matches bonus 13.
std::string GetBonusEquivalent(const AllianceResearch& research) {
    std::string name(AllianceResearchTypeName(static_cast<std::int32_t>(research.Config.Type)));
    std::optional<std::int32_t> type = BonusByName(name);
    if (!type) {
        // Drops the characters 2 and 3 wherever they stand, not only at the end; other digits
        // stay, so a name ending in 4 would still not match. The step has to come after the exact
        // lookup, since the table holds a name with such a digit, NotUsed3, which would no longer
        // match once stripped.
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '2' || c == '3'; }),
                   name.end());
        type = BonusByName(name);
    }
    // Falls back to number 0, so the function returns the name of None instead of failing when
    // both lookups miss.
    return Bonuses::GetBonusLocalizedName(type.value_or(0));
}

// Works in two stages: a non-zero bonusId decides the row alone, and only with 0 does the research
// type matter. The two halves of the pair are not symmetrical, because the value also controls
// whether the row is seen.
std::pair<std::string, std::string> AllianceExpertiseExtensions::GetBonusValue(
    const AllianceExpertise& expertise, std::int32_t bonusId, AllianceResearchType researchType,
    const AllianceResearchPlayer& player) {
    // The early return means that an expertise with a bonus number never reaches the special
    // labels below, whatever its research type.
    if (bonusId != 0) return {Bonuses::GetBonusLocalizedName(bonusId), Percent(expertise.Bonus)};
    switch (researchType) {
        case AllianceResearchType::AllianceShieldExpertise:
            return {texts::Term("ExpertiseAllianceShieldBonus"), ""};
        case AllianceResearchType::ResourcePointExpertise:
            // The level is part of the label, so there is no separate value to show. The value is
            // a single space instead of an empty string because an empty one would hide the row;
            // trimming it would make the row disappear.
            return {texts::Term("ExpertiseResourcePointBonus") + " " + std::to_string(player.CurrentLevel),
                    " "};
        case AllianceResearchType::GatheringSpeedExpertise: {
            std::string label = texts::Term("ResearchGathering");
            const std::int32_t resource = player.ExpertiseResourceId;
            // 0 stands for no resource chosen, and the label then stays without the bracketed
            // name.
            if (resource != 0) {
                const auto& names = ResourcesTypes::names();
                // The resource number is used directly as an index into the names, so it is
                // checked against both ends first. With a list of 5 names, number 4 reads the last
                // one, while 5 or a negative number gives an empty name instead of reading outside
                // the list.
                const std::string resourceName =
                    resource > 0 && static_cast<std::size_t>(resource) < names.size()
                        ? names[static_cast<std::size_t>(resource)]
                        : std::string();
                // The tags are rich-text markup, so the label has to go to a widget that
                // interprets them.
                label += " <b>(" + resourceName + ")</b>";
            }
            return {label, Percent(expertise.Bonus)};
        }
        default:
            // Types without a row of their own end here with both texts empty, which hides the
            // row. A new expertise that has no bonus number needs its own case above to be shown.
            return {"", ""};
    }
}

}  // namespace bluegray::alliance_research
