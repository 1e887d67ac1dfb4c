// The guides' and the onboarding panels' rules that need no scene: which panel comes next, what
// the player must hold for the training and research panels, and where the troop guides point
// (the troop list's item paths, the barracks' item and the arrow's placement).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "model/state/resource.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/guides/interface_guide.hpp"
#include "tutorial/guides/ui_onboarding.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "tutorial/resource_amount.hpp"

namespace bluegray::testing {
namespace {

using tutorial::UIOnboarding;
using tutorial::UIOnboardingHolder;

// The player's resources in the model, given back empty after each case.
class GuideResourcesTest : public ::testing::Test {
  protected:
    ~GuideResourcesTest() override { ClearResourceAmounts(); }
};

TEST_F(GuideResourcesTest, TheResourceThresholdsAreStrictlyAbove) {
    struct Case {
        std::uint64_t wood, iron, food, silver;
        bool train, research;
    };
    // The first row holds one unit more than each limit: 100 wood, 76 iron, 100 food, 450 silver.
    // The second, third and fourth rows put wood, iron and food in turn exactly at the limit, and
    // one of them being short is enough to refuse training. 450 silver refuses research where 451
    // allows it.
    const Case cases[] = {
        {101, 77, 101, 451, true, true},
        {100, 77, 101, 450, false, false},
        {101, 76, 101, 0, false, false},
        {101, 77, 100, 0, false, false},
    };
    for (const Case& c : cases) {
        SetResourceAmount(ResourcesTypes::WOOD, c.wood);
        SetResourceAmount(ResourcesTypes::IRON, c.iron);
        SetResourceAmount(ResourcesTypes::FOOD, c.food);
        SetResourceAmount(ResourcesTypes::SILVER, c.silver);
        EXPECT_EQ(UIOnboarding::HasResourcesTrain(), c.train) << c.wood << "/" << c.iron << "/" << c.food;
        EXPECT_EQ(UIOnboarding::HasResourcesResearch(), c.research) << c.silver;
    }
}

// The order of preference is the general panel, then Train, then Research. The general panel needs
// at least one of the two offers: with neither, the answer is the empty string although nothing is
// completed. A panel already shown is passed over just like a completed one.
TEST(GuideTablesTest, TheNextPanelIsTheFirstOfferedNotCompletedAndNotShownYet) {
    struct Case {
        bool train, research;
        std::set<std::string, std::less<>> completed, shown;
        const char* next;
    };
    const Case cases[] = {
        {false, false, {}, {}, ""},
        {true, false, {}, {}, "Onboarding Tutorial"},
        {false, true, {"onboardingCompleted"}, {}, "Research"},
        {true, true, {"onboardingCompleted"}, {}, "Train"},
        {true, true, {"onboardingCompleted", "onboardingTrainCompleted"}, {}, "Research"},
        {true, true, {}, {"Onboarding Tutorial"}, "Train"},
        {true, false, {"onboardingCompleted"}, {"Train"}, ""},
        {true,
         true,
         {"onboardingCompleted", "onboardingTrainCompleted", "onboardingResearchCompleted"},
         {},
         ""},
    };
    for (const Case& c : cases) {
        const auto completed = [&c](std::string_view key) { return c.completed.contains(key); };
        EXPECT_EQ(UIOnboardingHolder::NextOnboarding(c.train, c.research, completed, c.shown), c.next)
            << c.train << c.research << " completed " << c.completed.size() << " shown " << c.shown.size();
    }
}

// The tier picks the cell, counted from zero, so tier 3 gives Cell 2. The type word picks the
// suffix: none for infantry, then (1) ranged, (2) cavalry, (3) siege. A type written as the digit
// 3 gets no suffix, so the path is the same as for infantry.
TEST(GuideTablesTest, TroopItemPathsByTierAndType) {
    struct Case {
        int tier;
        const char* type;
        const char* path;
    };
    const Case cases[] = {
        {3, "cavalry", "Container/Cell 2/Troop Item (2)"}, {1, "infantry", "Container/Cell 0/Troop Item"},
        {2, "ranged", "Container/Cell 1/Troop Item (1)"},  {4, "siege", "Container/Cell 3/Troop Item (3)"},
        {2, "3", "Container/Cell 1/Troop Item"},  // the city tutorial writes the type as digits
    };
    for (const Case& c : cases) EXPECT_EQ(tutorial::TroopItemPath(c.tier, c.type), c.path);
}

// Here a number is accepted as well as a word, unlike in the item path above: "4" gives Troop 4.
// What is out of range falls back to the first entry: "dragons" and "7" give Troop 1, and tier 0
// gives Cell 0.
TEST(GuideTablesTest, TheTroopGuidesBarracksItemByTierAndTypeWordOrNumber) {
    const struct {
        int tier;
        const char* type;
        const char* item;
    } cases[] = {
        {1, "infantry", "Cell 0/Troop 1"}, {3, "cavalry", "Cell 2/Troop 3"}, {2, "4", "Cell 1/Troop 4"},
        {1, "dragons", "Cell 0/Troop 1"},  {0, "ranged", "Cell 0/Troop 2"},  {2, "7", "Cell 1/Troop 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(tutorial::BarracksTroopItem(c.tier, c.type), c.item) << c.type;
}

// The limit is strict: at y -351 the arrow goes above and points down, at -350 it goes below and
// points up. The offset agrees with half the target's width less half the sprite's in whole
// numbers: 100 - 20 = 80 for 200 and 41, 75 - 20 = 55 for 151 and 40.
TEST(GuideTablesTest, TheTroopArrowGoesAboveALowTargetAndIsCentredOnIt) {
    struct Case {
        float y, width;
        int sprite;
        const char* spriteName;
        bool above;
        int offset;
    };
    const Case cases[] = {
        {-351, 200, 41, "arrow_down", true, 80},
        {-350, 200, 41, "arrow_up", false, 80},
        {0, 151, 40, "arrow_up", false, 55},
    };
    for (const Case& c : cases) {
        const auto placed = tutorial::PlaceTroopArrow(c.y, c.width, c.sprite);
        EXPECT_EQ(placed.sprite, c.spriteName) << c.y;
        EXPECT_EQ(placed.above, c.above) << c.y;
        EXPECT_EQ(placed.offset, c.offset) << c.width;
    }
}

}  // namespace
}  // namespace bluegray::testing
