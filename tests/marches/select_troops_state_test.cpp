// The select-troops window's rows as state: their order by march kind, the first selection
// (highest tiers for an attack, the load plus a tenth from the lowest siege up for a gathering, a
// preset's own counts within the march size and the troops at home), the sliders linked to the
// march size, the clear and max button and the march size in force.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "marches/ui/select_troops_state.hpp"

namespace bluegray {
namespace {

using namespace select_troops;  // NOLINT: the state's own names read as the rules

TroopRow AtHome(std::uint32_t tier, std::uint32_t type, std::int32_t count) {
    TroopRow row;
    row.TroopTier = tier;
    row.TroopType = type;
    row.totalTroopCount = count;
    return row;
}

// "tier:type=count" for each row in working order.
std::string SelectTroopsRowsText(const SelectTroopsState& state) {
    std::string text;
    for (const TroopRow& row : state.Rows()) {
        if (!text.empty()) text += " ";
        text += std::to_string(row.TroopTier) + ":" + std::to_string(row.TroopType) + "=" +
                std::to_string(row.CurrentTroopCount);
    }
    return text;
}

TEST(SelectTroopsState, RowOrderByMarchKind) {
    const std::vector<TroopRow> home = {AtHome(1, 1, 10), AtHome(3, 1, 10), AtHome(2, 4, 10),
                                        AtHome(2, 2, 10), AtHome(1, 4, 10)};
    const std::vector<TroopRow> noSiege = {AtHome(3, 1, 10), AtHome(1, 1, 10), AtHome(2, 2, 10),
                                           AtHome(1, 3, 10)};
    struct Case {
        March::Type type;
        const std::vector<TroopRow>* rows;
        const char* order;
    } cases[] = {
        {March::Type::Attack, &home, "3:1=0 2:2=0 2:4=0 1:1=0 1:4=0"},
        {March::Type::AttackMonster, &noSiege, "3:1=0 2:2=0 1:1=0 1:3=0"},
        // A gathering: siege first from the low tier, then the others from the low tier up.
        {March::Type::Gather, &home, "1:4=0 2:4=0 1:1=0 2:2=0 3:1=0"},
        {March::Type::Gather, &noSiege, "1:1=0 1:3=0 2:2=0 3:1=0"},
    };
    for (const auto& c : cases) {
        SelectTroopsState state;
        state.BuildRows(c.type, 1000, *c.rows);
        EXPECT_EQ(SelectTroopsRowsText(state), c.order) << static_cast<int>(c.type);
        for (std::size_t i = 0; i < state.Rows().size(); ++i) EXPECT_EQ(state.Rows()[i].ScreenIndex, i);
    }
}

TEST(SelectTroopsState, FirstSelection) {
    PresetCounts bigPreset;
    bigPreset.troops = {AtHome(3, 1, 0), AtHome(2, 2, 0)};
    bigPreset.troops[0].CurrentTroopCount = 200;
    bigPreset.troops[1].CurrentTroopCount = 200;
    PresetCounts beyondHome;
    beyondHome.troops = {AtHome(3, 1, 0)};
    beyondHome.troops[0].CurrentTroopCount = 200;

    const auto load = [](const TroopRow& row) { return row.TroopType == kSiege ? 10.0 : 5.0; };
    struct Case {
        const char* what;
        March::Type type;
        std::uint32_t marchSize;
        std::vector<TroopRow> home;
        const PresetCounts* preset;
        std::int64_t loadNeeded;
        const char* rows;
        std::uint32_t selected;
    } cases[] = {
        {"an attack takes the highest tiers first",
         March::Type::Attack,
         300,
         {AtHome(1, 1, 500), AtHome(3, 1, 100), AtHome(2, 2, 150)},
         nullptr,
         0,
         "3:1=100 2:2=150 1:1=50",
         300},
        // Working order siege last, walked from the last row: siege of tier 1, of tier 2, then the
        // others from tier 1 up, until 1,100 (1,000 + 10 %) is carried.
        {"a gathering loads the tile plus a tenth",
         March::Type::Gather,
         1000,
         {AtHome(1, 4, 50), AtHome(2, 4, 50), AtHome(1, 1, 500), AtHome(2, 2, 100)},
         nullptr,
         GatherPointLoadNeeded(1000, 1),
         "2:2=0 1:1=20 2:4=50 1:4=50",
         120},
        {"a gathering within the march size",
         March::Type::Gather,
         60,
         {AtHome(1, 4, 50), AtHome(2, 4, 50), AtHome(1, 1, 500)},
         nullptr,
         1100,
         "1:1=0 2:4=10 1:4=50",
         60},
        {"a preset above the march size fills the rows in order",
         March::Type::Attack,
         300,
         {AtHome(3, 1, 500), AtHome(2, 2, 500)},
         &bigPreset,
         0,
         "3:1=200 2:2=100",
         300},
        {"a preset above the troops at home takes what is there",
         March::Type::Attack,
         300,
         {AtHome(3, 1, 50), AtHome(2, 2, 500)},
         &beyondHome,
         0,
         "3:1=50 2:2=0",
         50},
    };
    for (const auto& c : cases) {
        SelectTroopsState state;
        state.BuildRows(c.type, c.marchSize, c.home);
        state.SetInitialValues(c.preset, c.preset != nullptr, c.loadNeeded, load);
        EXPECT_EQ(SelectTroopsRowsText(state), c.rows) << c.what;
        EXPECT_EQ(state.SelectedMarchSize(), c.selected) << c.what;
    }
}

TEST(SelectTroopsState, LoadNeeded) {
    EXPECT_EQ(GatherPointLoadNeeded(1000, 1), 1100);
    EXPECT_EQ(GatherPointLoadNeeded(5, kGoldKvKResource), 5000);  // 5.5 truncated, in thousands
    EXPECT_EQ(ResourceCenterLoadNeeded(80000), 88000);
    EXPECT_EQ(ResourceCenterLoadNeeded(-5), 0);
}

TEST(SelectTroopsState, AMovedRowTakesTheExcessBackFromTheOthersFirst) {
    struct Case {
        std::int64_t moveTo;
        const char* rows;
    } cases[] = {
        {90, "1:1=70 1:2=70 1:3=70 1:4=90"},    // 30 from each
        {100, "1:1=66 1:2=67 1:3=67 1:4=100"},  // 33 from each, 1 more from the first
        {50, "1:1=82 1:2=84 1:3=84 1:4=50"},    // 16 from each, 2 more from the first
        {400, "1:1=0 1:2=0 1:3=0 1:4=300"},     // the row stops at the march size; the others give all
    };
    for (const auto& c : cases) {
        SelectTroopsState state;
        state.BuildRows(March::Type::Attack, 300,
                        {AtHome(1, 1, 500), AtHome(1, 2, 500), AtHome(1, 3, 500), AtHome(1, 4, 500)});
        state.SetInitialValues(nullptr, false, 0, {});
        ASSERT_EQ(SelectTroopsRowsText(state), "1:1=300 1:2=0 1:3=0 1:4=0");
        for (std::size_t i = 0; i < 3; ++i) state.Rows()[i].SetTroopCount(100);
        state.OnUserChangedTroopCount(0);
        state.Rows()[3].SetTroopCount(c.moveTo);
        state.OnUserChangedTroopCount(3);
        EXPECT_EQ(SelectTroopsRowsText(state), c.rows) << c.moveTo;
        EXPECT_EQ(state.SelectedMarchSize(), state.SumOfRows());
        EXPECT_LE(state.SumOfRows(), 300u);
    }
}

TEST(SelectTroopsState, ClearAndMax) {
    SelectTroopsState state;
    state.BuildRows(March::Type::Gather, 120, {AtHome(1, 1, 100), AtHome(2, 1, 100)});
    EXPECT_STREQ(state.ClearButtonTerm(), "MaxButton");
    state.OnClearButtonPressed(false);  // a gathering fills from the last row
    EXPECT_EQ(SelectTroopsRowsText(state), "1:1=20 2:1=100");
    EXPECT_STREQ(state.ClearButtonTerm(), "ClearButton");
    state.OnClearButtonPressed(false);
    EXPECT_EQ(SelectTroopsRowsText(state), "1:1=0 2:1=0");
    EXPECT_EQ(state.SelectedMarchSize(), 0u);
}

TEST(SelectTroopsState, MarchSizeInForce) {
    struct Case {
        std::uint32_t limit, size;
    } cases[] = {{0, 1000}, {1, 1}, {400, 400}, {1000, 1000}, {1500, 1000}};
    for (const auto& c : cases) EXPECT_EQ(MaxTroopsInMarch(1000, c.limit), c.size) << c.limit;
    // A reinforcement's limit caps every row and the total.
    SelectTroopsState state;
    state.BuildRows(March::Type::Reinforce, MaxTroopsInMarch(1000, 400),
                    {AtHome(1, 1, 500), AtHome(2, 1, 500)});
    state.SetInitialValues(nullptr, false, 0, {});
    EXPECT_EQ(SelectTroopsRowsText(state), "2:1=400 1:1=0");
    EXPECT_EQ(state.Rows()[1].MaxTroopsAvailable, 400u);
}

TEST(SelectTroopsState, TheBodiesTheMarchButtonSends) {
    namespace mr = march_requests;
    const std::vector<TroopRow> home = {AtHome(1, 1, 500), AtHome(3, 1, 100), AtHome(2, 4, 50),
                                        AtHome(1, 4, 50)};
    const auto load = [](const TroopRow& row) { return row.TroopType == kSiege ? 10.0 : 5.0; };

    SelectTroopsState attack;
    attack.BuildRows(March::Type::Attack, 300, home);
    attack.SetInitialValues(nullptr, false, 0, {});
    EXPECT_EQ(
        boost::json::serialize(mr::StartMarchBody(attack.MarchArgs({6462, 470}, 37, 7, false, false))),
        R"({"troops":{"1":{"1":150},"2":{"4":50},"3":{"1":100}},"finishCoordinateX":"6462",)"
        R"("finishCoordinateY":"470","marchTime":"37","type":"1","usedAutoSelect":"False","useCommander":7,)"
        R"("isResourceCenter":false})");

    SelectTroopsState gather;
    gather.BuildRows(March::Type::Gather, 1000, home);
    gather.SetInitialValues(nullptr, false, GatherPointLoadNeeded(600, 1),
                            load);  // 660: 50 siege of tier 1 carry 500, 16 of tier 2 the rest
    EXPECT_EQ(
        boost::json::serialize(mr::StartMarchBody(gather.MarchArgs({6448, 480}, 90.5f, 8, true, false))),
        R"({"troops":{"1":{"4":50},"2":{"4":16}},"finishCoordinateX":"6448","finishCoordinateY":"480",)"
        R"("marchTime":"90.5","type":"3","usedAutoSelect":"False","useCommander":8,"isResourceCenter":true})");

    SelectTroopsState rally;
    rally.BuildRows(March::Type::RallyStart, 200, home);
    rally.SetInitialValues(nullptr, false, 0, {});
    EXPECT_EQ(boost::json::serialize(mr::StartRallyBody(rally.RallyArgs(15, {6462, 470}, 7, 3))),
              R"({"minutes":"15","troops":{"1":{"1":50},"2":{"4":50},"3":{"1":100}},"x":"6462","y":"470",)"
              R"("usedAutoSelect":"False","useCommander":7,"recommendedTroops":3})");
    // Joining leaves the recommendation out.
    SelectTroopsState join;
    join.BuildRows(March::Type::RallyJoin, 200, home);
    join.SetInitialValues(nullptr, false, 0, {});
    EXPECT_EQ(mr::StartRallyBody(join.RallyArgs(15, {6462, 470}, 7, 3)).count("recommendedTroops"), 0u);
}

}  // namespace
}  // namespace bluegray
