/*
 * Turns numbers the window has gathered into a term key, a bonus id, a commander id, a label or a
 * march type. The functions work from their arguments alone and keep no state, so they can be
 * called in any order. The one link between them is that strengths from GroupStrength are what
 * MonsterFightDifficulty compares.
 */
#include "marches/ui/select_troops_rules.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace bluegray::select_troops {
namespace {

// Half to even, as the default rounding mode of the floating-point environment does.
float RoundHalfEven(float value) {
    // 2.5 becomes 2 and 3.5 becomes 4, as long as nothing has changed the rounding mode.
    return std::nearbyint(value);
}

}  // namespace

float GroupStrength(const std::vector<FightingTroop>& group) {
    float strength = 0;
    for (const FightingTroop& troop : group) {
        const auto tier = static_cast<float>(troop.tier);
        // Tier counts squared: attack 10, defence 6, tier 2, 100 troops and health 1 give 16 x 4 x
        // 100 x 0.5 = 3200.
        strength += (troop.attack + troop.defence) * tier * tier * static_cast<float>(troop.count) *
                    troop.health * 0.5f;
    }
    return strength;
}

const char* MonsterFightDifficulty(float playerStrength, float monsterStrength) {
    // The bounds are inclusive and must be tested in rising order. Against a monster of 1000, 250
    // is impossible, 750 hard, 1500 medium and 1501 easy. Two strengths of 0 come out as
    // impossible.
    if (playerStrength <= 0.25f * monsterStrength) return "MonsterFightDificultyImpossible";
    if (playerStrength <= 0.75f * monsterStrength) return "MonsterFightDificultyHard";
    if (playerStrength <= 1.5f * monsterStrength) return "MonsterFightDificultyMedium";
    return "MonsterFightDificultyEasy";
}

std::int32_t GetBonusTypeBasedOnResourceSelected(std::int32_t resourceType) {
    switch (resourceType) {
        case 1:
            return 52;  // StoneGathering
        case 2:
            return 51;  // WoodGathering
        case 3:
            return 53;  // IronGathering
        case 4:
            return 50;  // FoodGathering
        case 5:
            return 54;  // SilverGathering
        case 6:
            return 11;  // GoldGatheringSpeed
        default:
            return 50;
    }
}

std::string FirstRallyTimeLabel(float allianceBonusSeconds, float commanderBonusSeconds,
                                const std::function<std::string(const char*)>& term) {
    // Bonuses above five minutes would make the time negative: the rally starts at once.
    const auto seconds = static_cast<std::int64_t>(
        std::max(RoundHalfEven(5.0f * 60.0f - allianceBonusSeconds - commanderBonusSeconds), 0.0f));
    // With bonuses of 30 and 45.5 seconds, 224.5 rounds to 224, shown as 3 minutes and 44 seconds.
    // A rest of 0 leaves the seconds out.
    const std::int64_t rest = seconds % 60;
    const std::string secondsPart = rest != 0 ? std::to_string(rest) + " " + term("Seconds") : std::string();
    return std::to_string(seconds / 60) + " " + term("Minutes") + " " + secondsPart;
}

std::uint32_t FindFreeCommander(std::vector<CommanderChoice> resting) {
    if (resting.empty()) return 0;
    // Level 30 with rarity 2 beats level 29 with rarity 5. The sort is stable, so among equals the
    // one the caller listed first wins.
    std::stable_sort(resting.begin(), resting.end(), [](const CommanderChoice& a, const CommanderChoice& b) {
        return std::tie(a.level, a.rarity) > std::tie(b.level, b.rarity);
    });
    return resting.front().id;
}

std::uint32_t FindCommanderByGatheringBonuses(std::vector<CommanderChoice> resting) {
    if (resting.empty()) return 0;
    // Rounding comes before comparing: gathering 10.4 and 10.2 both count as 10, and march speed
    // then decides, after it load.
    const auto keys = [](const CommanderChoice& c) {
        return std::make_tuple(RoundHalfEven(c.gathering), RoundHalfEven(c.marchSpeed),
                               RoundHalfEven(c.load));
    };
    std::stable_sort(
        resting.begin(), resting.end(),
        [&keys](const CommanderChoice& a, const CommanderChoice& b) { return keys(a) > keys(b); });
    return resting.front().id;
}

March::Type SettleMarchType(March::Type current, bool editPreset, const TargetKind& target,
                            std::int32_t playerAllianceId) {
    // Tested before the current type, so editing a preset gives None even when a type was already
    // set.
    if (editPreset) return March::Type::None;
    if (current != March::Type::None) return current;
    switch (target.kind) {
        case TargetKind::Kind::Monster:
            return March::Type::AttackMonster;
        case TargetKind::Kind::Building:
            // Without the test above 0, a player and a building that both have alliance id 0 would
            // count as allies.
            return target.allianceId > 0 && target.allianceId == playerAllianceId ? March::Type::Reinforce
                                                                                  : March::Type::Attack;
        case TargetKind::Kind::GatherPoint:
            return target.gatherPointHasOwner ? March::Type::Attack : March::Type::Gather;
        case TargetKind::Kind::Gathering:
            return March::Type::Attack;
        case TargetKind::Kind::None:
        case TargetKind::Kind::Other:
            break;
    }
    return current;
}

bool RallyTimeAllowed(float rallyTimeConstraintSeconds, std::int32_t optionMinutes) {
    // A constraint of 600 seconds still allows 10 minutes but not 15; 0 or less means no
    // constraint.
    return !(rallyTimeConstraintSeconds > 0 &&
             rallyTimeConstraintSeconds < static_cast<float>(optionMinutes) * 60.0f);
}

}  // namespace bluegray::select_troops
