// Sending resources: the gross limit and tax, guarded at a tax of 100 % or more, and the overflow
// taken back from the other sliders.
#include <gtest/gtest.h>

#include <vector>

#include "marches/reinforcements/send_resources_rules.hpp"

namespace bluegray {
namespace {

namespace sr = send_resources;

TEST(SendResourcesRulesTest, LimitsAndTax) {
    struct Case {
        std::uint32_t capacity;
        float tax;
        std::int64_t gross;
    };
    const std::vector<Case> cases = {
        {1500, 0, 1500}, {1000, 20, 1250}, {1000, 100, 0}, {1000, 150, 0}, {1000, -5, 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(sr::GrossLimit(c.capacity, c.tax), c.gross) << c.tax;
    // 1250 chosen at 20 %: a tax of 250 leaves a load of exactly the capacity.
    EXPECT_EQ(sr::TotalTax(1250, 20), 250);
    EXPECT_EQ(sr::TotalTax(1, 20), 1);
    EXPECT_EQ(sr::TotalTax(500, 0), 0);
    EXPECT_EQ(sr::SliderMaximum(900, 1000, 20), 900u);
    EXPECT_EQ(sr::SliderMaximum(5000, 1000, 20), 1250u);
    EXPECT_EQ(sr::SliderMaximum(5000, 1000, 100), 0u);
}

TEST(SendResourcesRulesTest, TakingAnOverflowBack) {
    struct Case {
        std::vector<std::int64_t> values;
        std::int64_t diff;
        std::vector<std::int64_t> expected;
    };
    const std::vector<Case> cases = {
        // Wood 500, iron 300, food 7 when stone moves to 1000 at a capacity of 1500.
        {{500, 300, 7}, 307, {350, 150, 0}},
        {{10, 10, 10}, 5, {9, 8, 8}},
        // Less than the overflow: everything goes.
        {{3, 4}, 20, {0, 0}},
        {{}, 10, {}},
        {{10, 10}, 0, {10, 10}},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> values = c.values;
        std::vector<std::int64_t*> pointers;
        for (std::int64_t& value : values) pointers.push_back(&value);
        sr::HandleOverflow(pointers, c.diff);
        EXPECT_EQ(values, c.expected) << c.diff;
    }
}

}  // namespace
}  // namespace bluegray
