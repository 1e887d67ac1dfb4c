// What crafting a supply takes, as a table of stocks: the supplies used per level, those still to
// make, the shortfall at level 1, the silver and the requirement lines, and whether the level can
// be reached at all.
#include "commanders/equipment/supply_craft_plan.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/config/commander_item_definitions.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

using supply_craft_plan::Counts;

// Level L takes 3 of L - 1 (level 4: 4); silver 100 x L a made supply.
constexpr const char* kCraftSupply = R"({"id": 1, "maxLevel": 6, "levels": [
    {"requirements": 0}, {"requirements": 3, "silver": 200}, {"requirements": 3, "silver": 300},
    {"requirements": 4, "silver": 400}, {"requirements": 3, "silver": 500}]})";

TEST(SupplyCraftPlanTest, ThePlanUsesTheStocksFromTheTopDownAndCountsWhatIsMissing) {
    const SupplyItem supply(boost::json::parse(kCraftSupply));
    struct Case {
        const char* name;
        std::int32_t level;
        std::map<std::int32_t, std::int32_t> owned;
        Counts consumed, crafts, missing;
        std::int32_t silver;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"level 3 from one level 2 and four level 1",
         3,
         {{2, 1}, {1, 4}},
         {{2, 1}, {1, 4}},
         {{3, 1}, {2, 2}, {1, 2}},
         {{1, 2}},
         300 + 2 * 200,
         {"Level 2: <color=#378300>1</color> / 1", "Level 1: <color=#E5001A>4</color> / 6"}},
        {"level 3 with enough below",
         3,
         {{2, 1}, {1, 7}},
         {{2, 1}, {1, 6}},
         {{3, 1}, {2, 2}},
         {},
         300 + 2 * 200,
         {"Level 2: <color=#378300>1</color> / 1", "Level 1: <color=#378300>7</color> / 6"}},
        {"level 4 from three level 3: one more level 3 to make",
         4,
         {{3, 3}, {2, 3}},
         {{3, 3}, {2, 3}},
         {{4, 1}, {3, 1}},
         {},
         400 + 300,
         {"Level 3: <color=#378300>3</color> / 3", "Level 2: <color=#378300>3</color> / 3"}},
        // Nothing below: the whole walk ends short at level 1, although the table asks 0 there.
        {"level 2 from nothing",
         2,
         {},
         {},
         {{2, 1}, {1, 3}},
         {{1, 3}},
         200,
         {"Level 1: <color=#E5001A>0</color> / 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto owned = [&](std::int32_t level) {
            const auto found = c.owned.find(level);
            return found == c.owned.end() ? 0 : found->second;
        };
        const auto plan = supply_craft_plan::GetConsumedItems(supply, c.level, 1, owned);
        EXPECT_EQ(plan.Consumed, c.consumed);
        EXPECT_EQ(plan.Crafts, c.crafts);
        EXPECT_EQ(plan.Missing, c.missing);
        EXPECT_EQ(plan.SilverCost, c.silver);
        EXPECT_EQ(plan.CanCraft(), c.missing.empty());
        EXPECT_EQ(supply_craft_plan::RequirementLines(plan, owned, "Level"), c.lines);
        EXPECT_EQ(supply_craft_plan::CanUpgradeToLevel(supply, c.level, 1, owned), c.missing.empty());
    }
}

}  // namespace
}  // namespace bluegray
