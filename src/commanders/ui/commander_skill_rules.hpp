// The skill windows' rules without a scene: what the assign dialog shows for a skill, which of its
// buttons take taps for the points available, the cost of raising a skill with everything it needs
// (max to here), the raise of the missing prerequisites within a budget (unlock to here), the
// skill-point object the applied mode sends, and the colour of the points left. Main thread only.
//
// Points of attention:
// - The skill-point object writes the levels added as JSON text ("5", not 5), only positive ones.
// - Unlock to here stops at the first prerequisite whose running cost passes the points available:
//   it and the ones after it stay unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray::commander_skills {

struct AssignLook {
    bool lockedArea = false;
    bool sliderArea = false;  // the slider with plus and minus
    bool requirementsArea = false;
    bool cancelAndConfirm = false;
    bool maxToHere = false;
    bool unlockToHere = false;
    bool buttonsArea = false;
};
// `canChange`: the skill's maximum differs from its current level; `met`: its requirements are met.
AssignLook AssignLookFor(bool canChange, bool met);

struct AssignButtons {
    bool plus = false, minus = false, confirm = false, maxToHere = false, unlockToHere = false;
};
// For the slider's minimum (the level at set-up), maximum and value, with `available` points.
AssignButtons ButtonsFor(std::int32_t min, std::int32_t max, std::int32_t current, std::int32_t available,
                         bool canMaxToHere, bool canUnlockToHere);

using LevelOf = std::function<std::int32_t(std::int32_t skillId)>;

// The points that raise every entry (skill → target level) from its current level; none is lowered.
std::int32_t RaiseCost(const std::map<std::int32_t, std::int32_t>& targets, const LevelOf& current);

// The entries raised by unlock to here within `available` points, in map order, each skill → the
// levels it gains; the first entry whose running cost passes the budget and those after it stay out.
std::map<std::int32_t, std::int32_t> UnlockWithin(const std::map<std::int32_t, std::int32_t>& targets,
                                                  const LevelOf& current, std::int32_t available);

// {"<skill>": "<levels added>"} for the positive entries.
JsonObject SkillPointsObject(const std::map<std::int32_t, std::int32_t>& added);

// "FF0000" below one point, else "378300".
std::string PointsLeftColor(std::int32_t points);

}  // namespace bluegray::commander_skills
