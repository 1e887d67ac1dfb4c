// The commander line-up's record and rules: a fetched line-up read tolerantly, the save's body in
// list order, and the slots numbered with the gaps closed up.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "profile/window/commander_line_up.hpp"

namespace bluegray::profile {
namespace {

std::string Described(const std::vector<LineUpCommander>& lineUp) {
    std::string text;
    for (const LineUpCommander& e : lineUp) {
        text += std::to_string(e.LineUpPosition) + ":" + std::to_string(e.CommanderId) + "/" +
                std::to_string(e.Level) + "/" + std::to_string(e.Rank) + " ";
    }
    return text;
}

TEST(CommanderLineUpTest, AFetchedLineUpReadsEachEntryInArrayOrder) {
    struct Case {
        const char* message;
        const char* read;
    };
    const std::vector<Case> cases = {
        {R"([{"commanderId":12,"level":20,"rank":3,"favorite":2},{"commanderId":7,"favorite":1}])",
         "2:12/20/3 1:7/0/0 "},
        {R"({"commanderId":12})", ""},
        {R"(null)", ""},
        {R"([])", ""},
        // An entry that is not an object is left out.
        {R"([5,"x",{"commanderId":8,"favorite":3}])", "3:8/0/0 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Described(ReadLineUp(boost::json::parse(c.message))), c.read) << c.message;
}

TEST(CommanderLineUpTest, TheSaveBodyNamesEachPositionByTextInListOrder) {
    EXPECT_EQ(boost::json::serialize(LineUpBody({{1, 12}, {2, 7}})), R"({"1":12,"2":7})");
    EXPECT_EQ(boost::json::serialize(LineUpBody({})), "{}");
}

TEST(CommanderLineUpTest, TheFilledSlotsAreNumberedWithoutGaps) {
    struct Case {
        std::array<std::uint32_t, kLineUpSlots> slots;
        CommanderLineUp lineUp;
    };
    const std::vector<Case> cases = {
        {{7, 8, 12}, {{1, 7}, {2, 8}, {3, 12}}},
        {{7, 0, 12}, {{1, 7}, {2, 12}}},
        {{0, 0, 12}, {{1, 12}}},
        {{0, 0, 0}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrentLineUp(c.slots), c.lineUp);
}

}  // namespace
}  // namespace bluegray::profile
