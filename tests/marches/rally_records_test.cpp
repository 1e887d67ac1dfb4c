// The rally records: waiting values, dates, the merge's kept and replaced values, the member merge
// and its events, the offensive rule, 64-bit ids, the defender update, a target type the client
// does not know, and a member's countdown read against the clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "model/state/incoming_march.hpp"
#include "model/state/rally.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

// boost::json::parse throws on malformed text, so a typo in one of the literals below ends its
// test with an exception instead of a failed expectation.
JsonNode RallyJson(const std::string& text) {
    return boost::json::parse(text);
}

// The first number is matched against owner and member ids, the second against the owner's
// allianceId. The expected IsOffensive and CountsAsMarch values below depend on both.
const RallyViewer kPlayer{1001, 77};

TEST(RallyRecord, WaitingForValues) {
    struct Case {
        int value;
        bool waiting;
        bool marching;
    };
    // 0 means neither state, 255 means marching, and the small counts 1 and 2 mean waiting. The
    // doubled braces in the format become single ones, so the second row parses {"waitingFor":
    // 255}.
    for (const Case& c :
         std::vector<Case>{{0, false, false}, {255, false, true}, {1, true, false}, {2, true, false}}) {
        const Rally rally(RallyJson(fmt::format(R"({{"waitingFor": {}}})", c.value)), kPlayer);
        EXPECT_EQ(rally.WaitingForMembers, c.waiting) << c.value;
        EXPECT_EQ(rally.IsMarching(), c.marching) << c.value;
    }
}

TEST(RallyRecord, StartAndInitTimes) {
    const Rally rally(RallyJson(R"({"minutes": 10, "startAt": "2026-12-29T10:30:00.000Z"})"), kPlayer);
    // InitTime is derived: a 10:30 start less 10 minutes gives 10:20.
    EXPECT_EQ(rally.InitTime, rally.StartTime - std::chrono::minutes(10));
    // Shows that the date really parsed, so the comparison above was between real times.
    EXPECT_NE(rally.StartTime, kMinDateTime);

    const Rally bad(RallyJson(R"({"minutes": 10, "startAt": "yesterday"})"), kPlayer);
    EXPECT_EQ(bad.StartTime, kMinDateTime);
    // Without a start the minutes are not subtracted: the result is kMinDateTime itself, not ten
    // minutes before it.
    EXPECT_EQ(bad.InitTime, kMinDateTime);
    // A merge with a text that does not parse clears both, whatever the minutes.
    const Rally merged(rally, RallyJson(R"({"startAt": "soon", "minutes": 3})"), false, kPlayer);
    EXPECT_EQ(merged.StartTime, kMinDateTime);
    EXPECT_EQ(merged.InitTime, kMinDateTime);
}

TEST(RallyRecord, MergeKeepsOrReplacesEachValue) {
    const Rally old(RallyJson(R"({"troopsRallied": 500, "troopsCapacity": 900, "minutes": 10, "waitingFor": 1,
        "startAt": "2026-12-29T10:30:00.000Z", "recommendedTroops": 40, "commander": {"id": 5, "level": 7},
        "march": {"finishAtDate": "2026-12-29T11:00:00.000Z"}})"),
                    kPlayer);
    // Needed for the later check that the march end is not carried over; had the date failed to
    // parse here, that check would pass without proving anything.
    ASSERT_NE(old.RallyMarchEndTime, kMinDateTime);

    const Rally zero(old, RallyJson(R"({"troopsRallied": 0, "troopsCapacity": 0})"), false, kPlayer);
    EXPECT_EQ(zero.TroopsRallied, 500u);  // 0 keeps the count
    EXPECT_EQ(zero.TroopCapacity, 0u);    // 0 is a capacity
    EXPECT_EQ(zero.Minutes, 10u);
    // The update has neither startAt nor minutes, so both come from the old record: 10:30 less 10
    // minutes.
    EXPECT_EQ(zero.InitTime, old.StartTime - std::chrono::minutes(10));
    EXPECT_TRUE(zero.WaitingForMembers);
    EXPECT_EQ(zero.RecommendedTroops, 40);
    EXPECT_EQ(zero.CommanderId, 5u);
    EXPECT_EQ(zero.RallyMarchEndTime, kMinDateTime);  // not carried over

    // Only the minutes are new, so InitTime has to be worked out again from the kept start: 10:30
    // less 5 minutes is 10:25. The 255 also ends the waiting that the old value 1 stood for.
    const Rally more(old, RallyJson(R"({"troopsRallied": 700, "minutes": 5, "waitingFor": 255})"), false,
                     kPlayer);
    EXPECT_EQ(more.TroopsRallied, 700u);
    EXPECT_EQ(more.InitTime, old.StartTime - std::chrono::minutes(5));
    EXPECT_TRUE(more.IsMarching());
    EXPECT_FALSE(more.WaitingForMembers);
}

// The id is written as a string, unlike the numeric owner ids, and goes in twice, for the id and
// the name. Each member has 10 troops, a number that the troop totals in other tests rely on.
std::string MemberJson(int id) {
    return fmt::format(
        R"({{"player": {{"id": "{}", "name": "P{}", "x": 3, "y": 4}}, "troops": {{"1": {{"2": 10}}}}}})", id,
        id);
}

TEST(RallyRecord, MemberMergeReplacesTheTableAndTellsOfEachMember) {
    // The owner's id, 9, is the rally id that the callbacks receive later.
    const Rally old(
        RallyJson(fmt::format(R"({{"owner": {{"id": 9, "allianceId": 77}}, "members": [{}, {}, {}]}})",
                              MemberJson(1), MemberJson(2), MemberJson(3))),
        kPlayer);
    std::vector<std::string> events;
    // The first callback is for members already in the old table, the second for new ones;
    // swapping the two would swap the recorded words. Both write to events by reference, so events
    // must outlive the recorder.
    const RallyMemberEvents recorder{[&](std::uint64_t rally, const RallyMember& m) {
                                         events.push_back(fmt::format("update {} {}", rally, m.ID));
                                     },
                                     [&](std::uint64_t rally, const RallyMember& m) {
                                         events.push_back(fmt::format("new {} {}", rally, m.ID));
                                     }};
    // The member list in an update is the whole new table, not an addition: 2 and 3 stay, 4 joins,
    // and 1 is dropped because it is absent. No event is recorded for the dropped member.
    const Rally merged(
        old,
        RallyJson(fmt::format(R"({{"members": [{}, {}, {}]}})", MemberJson(2), MemberJson(3), MemberJson(4))),
        false, kPlayer, recorder);
    std::vector<std::uint64_t> ids;
    for (const auto& [id, member] : *merged.Members) ids.push_back(id);
    // This compares the order of iteration too, so the table has to yield its ids in ascending
    // order.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{2, 3, 4}));
    EXPECT_EQ(events, (std::vector<std::string>{"update 9 2", "update 9 3", "new 9 4"}));
    EXPECT_EQ(merged.Members->at(4).TroopsData->totalTroopsCount.Value(), 10);
    EXPECT_EQ(old.Members->size(), 3u);  // the old record is left as it was

    // Ignoring members keeps the very same table, also when the update carries members.
    const Rally kept(old, RallyJson(fmt::format(R"({{"members": [{}]}})", MemberJson(5))), true, kPlayer,
                     recorder);
    // The pointers are compared, not the contents: both records share one table, so a change made
    // through one would show in the other.
    EXPECT_EQ(kept.Members.get(), old.Members.get());
}

TEST(RallyRecord, OffensiveNeedsTheSameRealAlliance) {
    struct Case {
        const char* owner;
        RallyViewer viewer;
        bool offensive;
        bool countsAsMarch;
    };
    // A rally is offensive when the owner's alliance equals the viewer's and is not 0; a missing
    // allianceId behaves like 0. CountsAsMarch is true for the viewer's own rally in row one but
    // false in the last two rows, although the viewer owns those as well.
    const std::vector<Case> cases{
        {R"({"id": 1001, "allianceId": 77})", kPlayer, true, true},
        {R"({"id": 2001, "allianceId": 77})", kPlayer, true, false},
        {R"({"id": 2001, "allianceId": 78})", kPlayer, false, false},
        // Neither owner nor player in an alliance: not offensive.
        {R"({"id": 1001, "allianceId": 0})", RallyViewer{1001, 0}, false, false},
        {R"({"id": 1001})", RallyViewer{1001, 0}, false, false},
    };
    for (const Case& c : cases) {
        const JsonNode data = RallyJson(fmt::format(R"({{"owner": {}}})", c.owner));
        const Rally rally(data, c.viewer);
        EXPECT_EQ(rally.IsOffensive, c.offensive) << c.owner;
        EXPECT_EQ(rally.CountsAsMarch, c.countsAsMarch) << c.owner;
        // RallyBase reads the same node separately and must reach the same answer as Rally.
        EXPECT_EQ(RallyBase(data, c.viewer).IsOffensive, c.offensive) << c.owner;
    }
    // A joined player counts the rally as a march.
    const Rally joined(
        RallyJson(fmt::format(R"({{"owner": {{"id": 2001, "allianceId": 77}}, "members": [{}]}})",
                              MemberJson(1001))),
        kPlayer);
    // The owner is 2001, as in the second row above, so only the membership of 1001 turns the
    // result to true.
    EXPECT_TRUE(joined.CountsAsMarch);
}

TEST(RallyRecord, PlayerIdsStayWhole64Bit) {
    // Cut to 32 bits this would become 3, and the member's id 4. The owner's id is sent as a
    // number and the member's as a string, so both ways of reading an id are covered.
    const std::uint64_t big = (1ull << 40) + 3;  // above 32 bits
    const JsonNode data = RallyJson(fmt::format(
        R"({{"owner": {{"id": {}, "allianceId": 77}}, "members": [{{"player": {{"id": "{}"}}}}]}})", big,
        big + 1));
    const Rally rally(data, kPlayer);
    EXPECT_EQ(rally.ID, big);
    EXPECT_TRUE(rally.Members->contains(big + 1));
    EXPECT_EQ(RallyBase(data, kPlayer).Id, big);
}

TEST(RallyRecord, OwnerMergeDropsAMissingTagAndKeepsTheRest) {
    const Rally old(
        RallyJson(R"({"owner": {"id": 9, "name": "Ann", "allianceAcronym": "ABC", "allianceId": 77}})"),
        kPlayer);
    // The owner node is present but carries only a rank: the name is kept, while the absent tag is
    // emptied.
    const Rally merged(old, RallyJson(R"({"owner": {"allianceRank": 3}})"), false, kPlayer);
    EXPECT_EQ(merged.Owner->Name, "Ann");
    EXPECT_EQ(merged.Owner->AllianceAcronym, "");
    EXPECT_EQ(merged.Owner->AllianceRank, 3u);
    // The merge builds a new owner, so the old record keeps its tag.
    EXPECT_EQ(old.Owner->AllianceAcronym, "ABC");
    // With no owner node at all, the owner object itself is shared and the rally stays offensive.
    const Rally untouched(old, RallyJson("{}"), false, kPlayer);
    EXPECT_EQ(untouched.Owner.get(), old.Owner.get());
    EXPECT_TRUE(untouched.IsOffensive);
}

TEST(RallyRecord, DefenderUpdateTakesTheCommanderFromTheNodeOnly) {
    RallyTarget target(RallyJson(
        R"({"type": "Player", "defender": {"id": 4, "name": "D", "avatarId": 2, "commander": {"id": 8, "level": 9}}})"));
    // Stops the test here if there is no defender, since the next line dereferences it.
    ASSERT_TRUE(target.Defender);
    EXPECT_EQ(target.Defender->CommanderId, 8u);
    const JsonNode update = RallyJson(R"({"avatarId": 6})");
    target.UpdateDefender(&update);
    EXPECT_EQ(target.Defender->Id, 4u);
    EXPECT_EQ(target.Defender->Name, "D");
    EXPECT_EQ(target.Defender->AvatarId, 6u);
    // The update names no commander, so id and level fall back to 0 rather than keeping 8 and 9,
    // unlike the defender's own id and name.
    EXPECT_EQ(target.Defender->CommanderId, 0u);
    EXPECT_EQ(target.Defender->CommanderLevel, 0u);
    // A null node removes the defender altogether.
    target.UpdateDefender(nullptr);
    EXPECT_FALSE(target.Defender);
}

TEST(RallyRecord, TargetTypesByNameOrNumberAndUnknownOnesRefused) {
    // A type may arrive as a name, a number or a number in a string. Names are case-sensitive, so
    // "fort" below is refused.
    EXPECT_EQ(RallyTarget(RallyJson(R"({"type": "Fort"})")).Type, ReportTargetType::Fort);
    EXPECT_EQ(RallyTarget(RallyJson(R"({"type": 1})")).Type, ReportTargetType::Wonder);
    EXPECT_EQ(RallyTarget(RallyJson(R"({"type": "2"})")).Type, ReportTargetType::Player);
    // An absent type is accepted, unlike an unknown one, and TargetSpecificType then defaults to
    // 1.
    EXPECT_EQ(RallyTarget(RallyJson("{}")).TargetSpecificType, 1);
    EXPECT_THROW(RallyTarget(RallyJson(R"({"type": "fort"})")), RallyDataError);
    // The target's exception passes through the Rally constructor, so no rally is built around an
    // unknown target.
    EXPECT_THROW(Rally(RallyJson(R"({"target": {"type": "Castle"}})"), kPlayer), RallyDataError);
}

TEST(RallyRecord, WonderRallyAtTheWarZoneCentreOfAnyKingdom) {
    Rally rally;
    // A default rally has no target, and the question must still be answerable.
    EXPECT_FALSE(rally.IsWonderRally());
    rally.Target = std::make_shared<RallyTarget>(RallyJson("{}"));
    rally.Target->DisplayCoordinates = {256, 512};
    rally.Target->RealKingdomId = 600;
    EXPECT_TRUE(rally.IsWonderRally());
    EXPECT_TRUE(rally.IsAvAWonder());
    rally.Target->DisplayCoordinates = {256, 511};
    rally.Target->RealKingdomId = 511;
    EXPECT_FALSE(rally.IsWonderRally());
    EXPECT_FALSE(rally.IsAvAWonder());
}

TEST(RallyRecord, MiniWonderRallyOnAnyOfTheMapsMiniWonders) {
    // The caller supplies the positions. The match below is the second entry, so a search that
    // stopped at the first would fail.
    const std::vector<GridVector> miniWonders{{128, 256}, {384, 768}};
    Rally rally;
    EXPECT_FALSE(rally.IsMiniWonderRally(miniWonders));  // no target
    rally.Target = std::make_shared<RallyTarget>(RallyJson("{}"));
    rally.Target->DisplayCoordinates = {384, 768};
    EXPECT_TRUE(rally.IsMiniWonderRally(miniWonders));
    EXPECT_FALSE(rally.IsMiniWonderRally({}));
    // One step off in y is no match: the coordinates must be equal.
    rally.Target->DisplayCoordinates = {384, 767};
    EXPECT_FALSE(rally.IsMiniWonderRally(miniWonders));
}

TEST(RallyRecord, MemberMarchCountsDownToItsDeadline) {
    // The clock has to be set before the member is built, because the 90 seconds are counted from
    // the time at parsing.
    ScopedTestClock clock(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56));
    const RallyMember member(RallyJson(R"({"player": {"id": "5"}, "march": {"id": 1, "time_left": 90}})"));
    ASSERT_TRUE(member.March);
    EXPECT_EQ(member.March->TimeLeft(), 90);
    clock.Advance(std::chrono::seconds(30));
    EXPECT_EQ(member.March->TimeLeft(), 60);
    clock.Advance(std::chrono::seconds(100));
    // 130 seconds have now passed against 90, and the result stops at 0 instead of going to -40.
    EXPECT_EQ(member.March->TimeLeft(), 0);
}

TEST(RallyRecord, DefensiveTroopsAreTheMembersTogether) {
    // With no owner the rally is not offensive, so the sent 1 is ignored and the members are
    // summed: 10 + 10 = 20.
    const Rally defensive(RallyJson(fmt::format(R"({{"troopsRallied": 1, "members": [{}, {}]}})",
                                                MemberJson(1), MemberJson(2))),
                          kPlayer);
    EXPECT_EQ(defensive.GetTroopsRallied(), 20u);
    // An offensive rally reports the sent count as it is, here 7 with no members listed.
    const Rally offensive(RallyJson(R"({"troopsRallied": 7, "owner": {"allianceId": 77}})"), kPlayer);
    EXPECT_EQ(offensive.GetTroopsRallied(), 7u);
}

}  // namespace
}  // namespace bluegray
