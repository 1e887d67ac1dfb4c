// The select-troops window's rules that are plain arithmetic: the monster fight's difficulty from
// the two groups' strengths, the gathering bonus that goes with a tile's resource, the first rally
// time's label after the preparation bonuses, and the order in which a free commander or the best
// gatherer is chosen. Main thread only (the texts read the localisation).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/state/neighbour_records.hpp"

namespace bluegray::select_troops {

// What the window knows of the tapped tile's object when it settles the march's kind.
struct TargetKind {
    enum class Kind { None, Monster, Building, GatherPoint, Gathering, Other };
    Kind kind = Kind::None;
    std::int32_t allianceId = 0;       // a building's
    bool gatherPointHasOwner = false;  // a gather point with an owner's name
};
// Settling the type: None while a preset is edited; a type already set stays; else from the
// target: a monster AttackMonster, a building Reinforce when it is of the player's alliance (id
// above 0) else Attack, a free gather point Gather and an occupied one Attack, a gathering Attack.
March::Type SettleMarchType(March::Type current, bool editPreset, const TargetKind& target,
                            std::int32_t playerAllianceId);

// A rally time option (minutes) may be chosen unless a constraint above 0 (seconds, a fort's
// remaining life) is shorter than it.
bool RallyTimeAllowed(float rallyTimeConstraintSeconds, std::int32_t optionMinutes);

// One troop kind of a fighting group, as the strength counts it.
struct FightingTroop {
    float attack = 0;
    float defence = 0;
    float health = 0;
    std::uint32_t tier = 0;
    std::uint32_t count = 0;
};
// The sum of (attack + defence) x tier x tier x count x health x 0.5, in single precision.
float GroupStrength(const std::vector<FightingTroop>& group);
// "MonsterFightDificultyImpossible" up to a quarter of the monster's strength, "...Hard" up to
// three quarters, "...Medium" up to one and a half times, else "...Easy".
const char* MonsterFightDifficulty(float playerStrength, float monsterStrength);

// GetBonusTypeBasedOnResourceSelected: stone 52, wood 51, iron 53, food 50, silver 54, gold 11;
// any other resource 50.
std::int32_t GetBonusTypeBasedOnResourceSelected(std::int32_t resourceType);

// The first rally time (5 minutes) less the alliance's and the commander's faster-preparation
// seconds, rounded half to even and never below 0, as "{minutes} {Minutes} {seconds Seconds}".
std::string FirstRallyTimeLabel(float allianceBonusSeconds, float commanderBonusSeconds,
                                const std::function<std::string(const char*)>& term);

// A commander the window may attach, with what the choice compares.
struct CommanderChoice {
    std::uint32_t id = 0;
    std::int32_t level = 0;
    std::int32_t rarity = 0;
    float gathering = 0;   // Gathering + the resource's bonus + the skills' Gathering
    float marchSpeed = 0;  // GatheringMarchSpeed + MarchSpeed + the skills' MarchSpeed
    float load = 0;        // TroopLoad + the skills' TroopLoad
};
// FindFreeCommander: higher level first, then higher rarity; none (0) without a candidate.
std::uint32_t FindFreeCommander(std::vector<CommanderChoice> resting);
// FindCommanderByGatheringBonuses: the three sums rounded half to even, each higher first.
std::uint32_t FindCommanderByGatheringBonuses(std::vector<CommanderChoice> resting);

}  // namespace bluegray::select_troops
