// The rally page's rules: the tab a showing opens on, the tab badges, the empty view, the button a
// row offers by the player's part in the rally, and the join checks in their order.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "marches/rallies/rally_window_rules.hpp"
#include "model/state/rally.hpp"

namespace bluegray {
namespace {

namespace rw = rally_window;
using RallyType = Rally::RallyType;

// RulesRally gives its owners alliance 77 as well, so the rallies it builds are offensive for this
// viewer.
const RallyViewer kRallyRulesViewer{1001, 77};

TEST(RallyWindowRules, TheTabAShowingOpensOn) {
    struct Case {
        bool offensive;
        bool defensive;
        RallyType current;
        bool forced;
        RallyType expected;
    };
    // Unforced, a defensive rally wins even when offensive ones exist, and the offensive tab opens
    // only when it alone has rallies. With neither, the row stays on the defensive tab it began
    // with. Forced, the current tab stays although the first row, with the same rallies, would
    // switch.
    for (const Case& c : std::vector<Case>{
             {true, true, RallyType::Offensive, false, RallyType::Defensive},
             {true, false, RallyType::Defensive, false, RallyType::Offensive},
             {false, true, RallyType::Offensive, false, RallyType::Defensive},
             {false, false, RallyType::Defensive, false, RallyType::Defensive},
             {true, true, RallyType::Offensive, true, RallyType::Offensive},
         }) {
        EXPECT_EQ(rw::InitialTab(c.offensive, c.defensive, c.current, c.forced), c.expected)
            << c.offensive << c.defensive << c.forced;
    }
    // A false flag hides the count: 3 rallies give a badge of 0.
    EXPECT_EQ(rw::BadgeCount(false, 3), 0u);
    EXPECT_EQ(rw::BadgeCount(true, 3), 3u);
}

// Without an alliance the view asks the player to join one and has no second text; with one, the
// texts follow the tab. The first field repeats the first argument in each case.
TEST(RallyWindowRules, TheEmptyViewByAllianceAndTab) {
    EXPECT_EQ(rw::DescribeEmpty(true, false, RallyType::Offensive),
              (rw::EmptyView{true, true, false, "RallyPointJoinAlliance", ""}));
    EXPECT_EQ(rw::DescribeEmpty(true, true, RallyType::Offensive),
              (rw::EmptyView{true, false, true, "NoWarRalliesActive", "NoWarRalliesActiveToolTip"}));
    EXPECT_EQ(rw::DescribeEmpty(false, true, RallyType::Defensive),
              (rw::EmptyView{false, false, true, "NoDefenseRalliesActive", "NoDefenseRalliesActiveToolTip"}));
}

// The extra text is placed after the members array, inside the root object, so it must start with
// a comma. A key repeated there replaces the earlier one, which is how a case lowers
// troopsCapacity from 500 to 100. The default member 2002 is not the viewer.
std::shared_ptr<Rally> RulesRally(std::uint64_t owner, std::uint64_t target, const std::string& extra = "",
                                  std::uint64_t member = 2002) {
    return std::make_shared<Rally>(
        boost::json::parse(fmt::format(R"({{"owner": {{"id": {}, "allianceId": 77}}, "target": {{"id": {},
            "type": "Player", "coordinates3D": {{"x": 10, "y": 20, "k": 12}}}}, "troopsRallied": 100,
            "troopsCapacity": 500, "minutes": 10, "startAt": "2026-12-29T10:30:00.000Z",
            "members": [{{"player": {{"id": "{}"}}, "troops": {{"1": {{"1": 100}}}}}}]{}}})",
                                       owner, target, member, extra)),
        kRallyRulesViewer);
}

TEST(RallyWindowRules, TheButtonOfARowByThePlayersPart) {
    // The rallies start at 10:30, so 10:00 falls before the start and the 11:00 below falls after
    // it.
    const Clock::TimePoint before = *ParseRallyDate(boost::json::value("2026-12-29T10:00:00.000Z"));
    const Clock::TimePoint after = before + std::chrono::hours(1);
    struct Case {
        const char* what;
        std::shared_ptr<Rally> rally;
        bool inDetails;
        Clock::TimePoint now;
        rw::RallyButton expected;
    };
    // Outside the details the button is ViewDetails, even for the leader. Inside, Join remains
    // only for a player who is neither leader, target nor member, before the start, with room left
    // and no march under way. In the full case 100 troops meet a capacity of 100, which leaves no
    // room.
    for (const Case& c : std::vector<Case>{
             {"list, own rally", RulesRally(1001, 3001), false, before, rw::RallyButton::ViewDetails},
             {"leader", RulesRally(1001, 3001), true, before, rw::RallyButton::Cancel},
             {"target", RulesRally(2001, 1001), true, before, rw::RallyButton::None},
             {"member", RulesRally(2001, 3001, "", 1001), true, before, rw::RallyButton::None},
             {"room left", RulesRally(2001, 3001), true, before, rw::RallyButton::Join},
             {"started", RulesRally(2001, 3001), true, after, rw::RallyButton::None},
             {"full", RulesRally(2001, 3001, R"(, "troopsCapacity": 100)"), true, before,
              rw::RallyButton::None},
             {"marching", RulesRally(2001, 3001, R"(, "waitingFor": 255)"), true, before,
              rw::RallyButton::None},
         }) {
        EXPECT_EQ(rw::ButtonFor(*c.rally, c.inDetails, 1001, c.now), c.expected) << c.what;
    }
}

TEST(RallyWindowRules, JoinChecksRunInTheirOrder) {
    const auto ally = RulesRally(2001, 3001);
    // Taken from the built target, so that kingdom + 1 is certain to differ from it.
    const std::int32_t kingdom = static_cast<std::int32_t>(ally->Target->RealKingdomId);
    const auto own = RulesRally(1001, 3001);
    struct Case {
        const char* what;
        // A reference, not a copy: the shared pointers above must outlive the cases.
        const Rally& rally;
        std::int32_t kingdom;
        std::int32_t slots;
        rw::JoinRefusal expected;
    };
    // The early rows break several rules at once to show which is reported. The first has the
    // wrong kingdom, the leader and no slot, and answers OtherKingdom; with the kingdom right,
    // leadership comes before the missing slot.
    for (const Case& c : std::vector<Case>{
             {"other kingdom before all", *own, kingdom + 1, 0, rw::JoinRefusal::OtherKingdom},
             {"leader before the slots", *own, kingdom, 0, rw::JoinRefusal::AlreadyInRally},
             {"no slot", *ally, kingdom, 0, rw::JoinRefusal::NoMarchSlot},
             {"free", *ally, kingdom, 1, rw::JoinRefusal::None},
         }) {
        EXPECT_EQ(rw::CheckJoin(c.rally, 1001, c.kingdom, c.slots), c.expected) << c.what;
    }
    // Capacity 500 less 100 rallied.
    EXPECT_EQ(rw::RoomLeft(*ally), 400u);
}

}  // namespace
}  // namespace bluegray
