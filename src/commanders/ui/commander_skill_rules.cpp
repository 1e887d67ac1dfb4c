/*
 * Computes the looks, costs and payload of the skill windows from plain numbers, keeping no state
 * between calls.
 */
#include "commanders/ui/commander_skill_rules.hpp"

#include <algorithm>

namespace bluegray::commander_skills {

AssignLook AssignLookFor(bool canChange, bool met) {
    AssignLook look;
    look.lockedArea = !met;
    look.sliderArea = canChange && met;
    look.requirementsArea = canChange && !met;
    look.cancelAndConfirm = canChange && met;
    look.maxToHere = canChange;
    look.unlockToHere = canChange && !met;
    look.buttonsArea = canChange;
    return look;
}

// Points spent are current minus min. With min 2, max 5, current 4 and 2 available, both points
// are spent: plus is off, minus and confirm are on.
AssignButtons ButtonsFor(std::int32_t min, std::int32_t max, std::int32_t current, std::int32_t available,
                         bool canMaxToHere, bool canUnlockToHere) {
    const std::int32_t added = current - min;
    AssignButtons buttons;
    buttons.plus = added < available && current < max;
    buttons.minus = current > min;
    buttons.confirm = current > min && added <= available && available >= 1 && current >= 1;
    buttons.maxToHere = added <= available && canMaxToHere && available > 0;
    buttons.unlockToHere = added < available && canUnlockToHere && available > 0;
    return buttons;
}

std::int32_t RaiseCost(const std::map<std::int32_t, std::int32_t>& targets, const LevelOf& current) {
    std::int32_t sum = 0;
    // A skill already above its target counts as 0, so it cannot make the others cheaper.
    for (const auto& [skill, level] : targets) sum += std::max(level - current(skill), 0);
    return sum;
}

std::map<std::int32_t, std::int32_t> UnlockWithin(const std::map<std::int32_t, std::int32_t>& targets,
                                                  const LevelOf& current, std::int32_t available) {
    std::map<std::int32_t, std::int32_t> raised;
    std::int32_t sum = 0;
    for (const auto& [skill, level] : targets) {
        const std::int32_t added = level - current(skill);
        sum += std::max(added, 0);
        // Stops instead of skipping. From level 0 with 6 points, targets 3, 5 and 1 cost 3, then
        // 8, so only the first is raised, though the third alone would fit.
        if (sum > available) break;
        // Skills already at their target cost nothing and are left out of the result.
        if (added > 0) raised[skill] = added;
    }
    return raised;
}

JsonObject SkillPointsObject(const std::map<std::int32_t, std::int32_t>& added) {
    JsonObject object;
    for (const auto& [skill, levels] : added) {
        if (levels > 0) object[std::to_string(skill)] = std::to_string(levels);
    }
    return object;
}

std::string PointsLeftColor(std::int32_t points) {
    return points < 1 ? "FF0000" : "378300";
}

}  // namespace bluegray::commander_skills
