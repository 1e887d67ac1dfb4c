// The skill windows' rules without a scene: the assign dialog's parts by whether the skill can
// change and its requirements are met, its buttons for the points available, the raise costs of
// max to here and the budget of unlock to here, the object the applied mode sends, and the colour
// of the points left.
#include <gtest/gtest.h>

#include <map>

#include "commanders/ui/commander_skill_rules.hpp"

namespace bluegray {
namespace {

namespace skill_rules = commander_skills;

TEST(CommanderSkillRulesTest, TheDialogShowsTheSliderOrTheRequirementsByTheSkillsState) {
    struct Case {
        const char* name;
        bool canChange, met;
        bool locked, slider, requirements, confirm, maxToHere, unlock, buttons;
    };
    const Case cases[] = {
        {"open and below its maximum", true, true, false, true, false, true, true, false, true},
        {"locked below its maximum", true, false, true, false, true, false, true, true, true},
        {"at its maximum", false, true, false, false, false, false, false, false, false},
        {"locked at its maximum", false, false, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const skill_rules::AssignLook look = skill_rules::AssignLookFor(c.canChange, c.met);
        EXPECT_EQ(look.lockedArea, c.locked);
        EXPECT_EQ(look.sliderArea, c.slider);
        EXPECT_EQ(look.requirementsArea, c.requirements);
        EXPECT_EQ(look.cancelAndConfirm, c.confirm);
        EXPECT_EQ(look.maxToHere, c.maxToHere);
        EXPECT_EQ(look.unlockToHere, c.unlock);
        EXPECT_EQ(look.buttonsArea, c.buttons);
    }
}

TEST(CommanderSkillRulesTest, TheButtonsWorkWithinThePointsAvailable) {
    struct Case {
        const char* name;
        std::int32_t min, max, current, available;
        bool canMax, canUnlock;
        bool plus, minus, confirm, maxToHere, unlock;
    };
    const Case cases[] = {
        // 5 points, the slider moved from 2 towards 10.
        {"at 2", 2, 10, 2, 5, true, true, true, false, false, true, true},
        {"at 6: one more", 2, 10, 6, 5, true, true, true, true, true, true, true},
        {"at 7: plus stops, confirm works", 2, 10, 7, 5, true, true, false, true, true, true, false},
        {"at the maximum", 2, 7, 7, 9, true, true, false, true, true, true, true},
        {"no points", 2, 10, 2, 0, true, true, false, false, false, false, false},
        {"a raise the points do not cover", 2, 10, 3, 5, false, false, true, true, true, false, false},
        {"from 0 to 0", 0, 10, 0, 5, true, true, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const skill_rules::AssignButtons b =
            skill_rules::ButtonsFor(c.min, c.max, c.current, c.available, c.canMax, c.canUnlock);
        EXPECT_EQ(b.plus, c.plus);
        EXPECT_EQ(b.minus, c.minus);
        EXPECT_EQ(b.confirm, c.confirm);
        EXPECT_EQ(b.maxToHere, c.maxToHere);
        EXPECT_EQ(b.unlockToHere, c.unlock);
    }
}

TEST(CommanderSkillRulesTest, UnlockToHereRaisesThePrerequisitesInOrderWithinTheBudget) {
    // Skills 3 and 5 each need 4 more levels (0 → 4); skill 9 is already at its required level.
    const std::map<std::int32_t, std::int32_t> targets{{3, 4}, {5, 4}, {9, 2}};
    const skill_rules::LevelOf current = [](std::int32_t skill) { return skill == 9 ? 2 : 0; };
    EXPECT_EQ(skill_rules::RaiseCost(targets, current), 8);
    struct Case {
        std::int32_t available;
        std::map<std::int32_t, std::int32_t> raised;
    };
    const Case cases[] = {
        {3, {}},
        {6, {{3, 4}}},
        {8, {{3, 4}, {5, 4}}},
        {20, {{3, 4}, {5, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        EXPECT_EQ(skill_rules::UnlockWithin(targets, current, c.available), c.raised);
    }
}

TEST(CommanderSkillRulesTest, TheSentObjectWritesTheAddedLevelsAsText) {
    EXPECT_EQ(boost::json::serialize(skill_rules::SkillPointsObject({{3, 4}, {7, 1}, {8, 0}})),
              R"({"3":"4","7":"1"})");
    EXPECT_TRUE(skill_rules::SkillPointsObject({{2, 0}}).empty());
    EXPECT_EQ(skill_rules::PointsLeftColor(0), "FF0000");
    EXPECT_EQ(skill_rules::PointsLeftColor(-1), "FF0000");
    EXPECT_EQ(skill_rules::PointsLeftColor(1), "378300");
}

}  // namespace
}  // namespace bluegray
