// The rankings and rewards modals' rules without a scene: the order of the boards and their
// headers' claim scopes, the places taken from each build, the prize tests, the stages of a
// multi-stage event, the duel's board, the band of a place and the rows of the rewards list.
#include "events/ui/event_rankings_rules.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "events/ui/ui_event_listing.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/superwonder/super_wonder_event_kind.hpp"
#include "platform/clock/clock.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using event_rankings::UIEventRankingData;
using DataType = UIEventRankingData::DataType;

// boost::json::parse throws on malformed text, so a typo in a fixture ends the test with an
// exception before any expectation runs.
JsonNode RankingsParse(const std::string& json) {
    return boost::json::parse(json);
}

// The rankings tests set the rank and leave the points at zero; the duel test does the reverse,
// because there the rank is what the code under test must fill in.
std::shared_ptr<AllianceMember> RankingsMember(std::uint64_t id, std::uint32_t rank,
                                               std::uint32_t points = 0) {
    auto member = std::make_shared<AllianceMember>();
    member->UserId = id;
    member->Rank = rank;
    member->Points = points;
    return member;
}

// The entry holds nothing but an id, so any place found for such an alliance has to come from its
// position in the list.
std::shared_ptr<Alliance> AllianceOf(std::int32_t id) {
    return std::make_shared<Alliance>(RankingsParse(R"({"id": )" + std::to_string(id) + "}"));
}

// A part with bands and a waiting leaderboard prize or none.
std::string RankingsPart(bool claimable, const char* bandsKey, const char* bands) {
    // Returns a whole JSON object, braces included, that can be spliced in as the value of "solo"
    // or "alliance". A waiting prize is written as claimed 0 and a collected one as claimed 1; the
    // prize key is present either way. The callers pair "prizesTop100" with the players' bands and
    // "prizesTop10" with the alliances' bands.
    return std::string(R"({"claimableLeaderboardPrize": {"claimed": )") + (claimable ? "0" : "1") +
           R"(}, ")" + bandsKey + R"(": )" + bands + "}";
}
// The keys have the same spelling as the bands GetPositionRange returns, so place 5 finds "4-5"
// and place 57 finds "51-100". Bands with an empty prize list still get a row in the expected
// texts below. The bands from 6 to 50 are left out.
constexpr const char* kSoloBands =
    R"({"1": [{"id": "1", "amount": 1}], "2": [], "3": [], "4-5": [], "51-100": []})";
// Only two bands, so alliance places 7 and 8 both meet "6-8".
constexpr const char* kAllianceBands = R"({"1": [], "6-8": [{"id": "2", "amount": 2}]})";

// Both parts are present whatever the flags say; a flag decides only whether that part's prize is
// still waiting.
std::shared_ptr<KvKEventKind> RankingsKvk(bool soloPrize, bool alliancePrize) {
    return std::make_shared<KvKEventKind>(RankingsParse(
        std::string(R"({"id": 3, "scope": "kvk", "type": "killTroops", "kingdoms": [1, 2], "solo": )") +
        RankingsPart(soloPrize, "prizesTop100", kSoloBands) + R"(, "alliance": )" +
        RankingsPart(alliancePrize, "prizesTop10", kAllianceBands) + "}"));
}

// The parts are pasted straight after the scope's value, so the argument has to start with a
// comma.
std::shared_ptr<SuperWonderEventKind> RankingsWonder(const std::string& parts) {
    return std::make_shared<SuperWonderEventKind>(
        RankingsParse(R"({"id": 4, "scope": "superwonder")" + parts + "}"));
}

// Writes one digit for each row, which lets a whole board be compared as one string. This is
// readable only while the values of DataType stay below ten. In the expected strings 0 and 1 are
// headers, 2 an alliance, 3 a player and 4 a kingdom.
std::string RankingsKinds(const std::vector<UIEventRankingData>& rows) {
    std::string kinds;
    for (const auto& row : rows) kinds += std::to_string(static_cast<int>(row.Type));
    return kinds;
}

TEST(EventRankingsRulesTest, TheBoardsComeInTheirOrderWithTheirHeaders) {
    event_rankings::Boards boards;
    boards.kingdoms = {std::make_shared<KingdomDataModel>()};
    boards.alliances = {AllianceOf(5), AllianceOf(8)};
    boards.wonder = {AllianceOf(8)};
    boards.users = {RankingsMember(1, 1), RankingsMember(7, 2)};
    const auto wonder = RankingsWonder(R"(, "solo": {}, "alliance": {})");
    // The last two arguments are the player's own alliance, 8, and own user id, 7. The ten rows
    // are indexed below: the headers stand at 0, 2, 5 and 7, so alliance 8, second on its board,
    // is row 4.
    const auto built = event_rankings::BuildBoards(boards, wonder.get(), 8, 7);
    // Kingdoms, alliances, hold time, players.
    EXPECT_EQ(RankingsKinds(built.rows),
              "04"
              "122"
              "02"
              "133");
    EXPECT_EQ(built.rows[0].Title, "SuperWonderKingdomRankings");
    EXPECT_EQ(built.rows[2].Title, "RankingAlliances");
    EXPECT_EQ(built.rows[2].KvKScope, "alliance");
    EXPECT_EQ(built.rows[5].Title, "SuperWonderHoldTimeRankings");
    EXPECT_EQ(built.rows[7].KvKScope, "user");
    EXPECT_TRUE(built.rows[4].IsHighlighted) << "the player's alliance";
    // The place counts from one and comes from the alliances' board. Alliance 8 is also first on
    // the hold time board, and that must not turn the 2 into a 1.
    EXPECT_EQ(built.alliancePosition, 2u);
    ASSERT_NE(built.userInLeaderboard, nullptr);
    EXPECT_EQ(built.userInLeaderboard->Rank, 2u);

    // A solo event: the players only, no scopes; another build starts without the places.
    event_rankings::Boards solo;
    solo.users = {RankingsMember(1, 1)};
    UserGameEvent user(RankingsParse(R"({"id": 1, "scope": "solo"})"));
    // The ids are the same as before, but neither is listed here. The position must therefore be 0
    // and the member null, with nothing carried over from the first build.
    const auto again = event_rankings::BuildBoards(solo, &user, 8, 7);
    EXPECT_EQ(RankingsKinds(again.rows), "13");
    EXPECT_EQ(again.rows[0].KvKScope, "");
    EXPECT_EQ(again.alliancePosition, 0u);
    EXPECT_EQ(again.userInLeaderboard, nullptr);
}

// A scope depends on the part being there, not on a prize waiting in it: the first case has both
// prizes claimed and still gets both scopes. A super wonder with one part gets a scope for that
// part alone, and a plain solo event gets none.
TEST(EventRankingsRulesTest, HeaderScopesFollowTheKindAndItsParts) {
    struct Case {
        std::shared_ptr<GameEvent> event;
        const char* alliance;
        const char* user;
    };
    const Case cases[] = {
        {RankingsKvk(false, false), "alliance", "user"},
        {RankingsWonder(R"(, "solo": {})"), "", "user"},
        {RankingsWonder(R"(, "alliance": {})"), "alliance", ""},
        {std::make_shared<UserGameEvent>(RankingsParse(R"({"id": 1})")), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(event_rankings::AllianceBoardScope(c.event.get()), c.alliance);
        EXPECT_EQ(event_rankings::PlayerBoardScope(c.event.get()), c.user);
    }
}

// Two paths answer the same question differently for a super wonder. The rules' functions look
// into its solo part, while the event's own methods report no prize for the same data. Replacing
// one path with the other would change either the boards or the badges. For the kvk event checked
// below, both paths agree on the alliance prize.
TEST(EventRankingsRulesTest, TheBoardsTestTheSuperWondersPlayersPartButTheBadgesDoNot) {
    const auto soloOnly =
        RankingsWonder(", \"solo\": " + RankingsPart(true, "prizesTop100", kSoloBands) +
                       ", \"alliance\": " + RankingsPart(false, "prizesTop10", kAllianceBands));
    EXPECT_TRUE(event_rankings::HasPlayerLeaderboardPrize(soloOnly.get()));
    EXPECT_FALSE(event_rankings::HasAllianceLeaderboardPrize(soloOnly.get()));
    UIEventTopRewardsNotificationHelper notice;
    EXPECT_FALSE(soloOnly->HasPlayerClaimableLeaderBoardPrize() ||
                 soloOnly->HasAllianceClaimableLeaderBoardPrize())
        << "the badge stays hidden";
    const auto kvk = RankingsKvk(false, true);
    EXPECT_FALSE(event_rankings::HasPlayerLeaderboardPrize(kvk.get()));
    EXPECT_TRUE(event_rankings::HasAllianceLeaderboardPrize(kvk.get()));
    EXPECT_TRUE(kvk->HasAllianceClaimableLeaderBoardPrize());
    EXPECT_FALSE(event_rankings::HasPlayerLeaderboardPrize(nullptr));
}

TEST(EventRankingsRulesTest, TheStagesOpenOnTheFirstActiveOne) {
    const Clock::TimePoint now = std::chrono::sys_days{std::chrono::year{2027} / 3 / 1};
    // Fixes the current time while the test runs. The stage dates are offsets from the same
    // moment, so which stage is active does not depend on when the test is run.
    const ScopedTestClock clock(now);
    using std::chrono::hours;
    // Every stage starts out as a child of event 10. The parent, built with id 10, thus names
    // itself as its parent.
    const auto stage = [&](std::int32_t id, hours start, hours finish) {
        auto event = std::make_shared<GameEvent>();
        event->Id = id;
        event->ParentEventId = 10;
        event->StartDate = now + start;
        event->FinishDate = now + finish;
        event->Title = "Stage title " + std::to_string(id);
        return event;
    };
    auto parent = stage(10, hours(-48), hours(48));
    auto other = stage(99, hours(-1), hours(1));
    // This event is running now, so only its different parent id keeps it out of the stages.
    other->ParentEventId = 99;
    // Listed out of order: the second stage, another event, the parent, the first stage.
    const std::vector<std::shared_ptr<GameEvent>> events = {stage(12, hours(-1), hours(5)), other, parent,
                                                            stage(11, hours(-10), hours(-2))};
    // The parent comes first in the result and the stages follow in order, although the input
    // lists 12 ahead of both.
    const auto stages = event_rankings::MultipleEventsStages(events, *parent);
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[0]->Id, 10);
    EXPECT_EQ(stages[1]->Id, 11);
    EXPECT_EQ(stages[2]->Id, 12);
    // The index leaves out the parent in slot 0, so 1 means stages[2]. The parent is active too,
    // from 48 hours before to 48 hours after, and must not be picked.
    EXPECT_EQ(event_rankings::InitialStageIndex(stages), 1) << "the first stage finished, the second runs";
    // The zero-based index 1 is shown as the Roman numeral II.
    EXPECT_EQ(event_rankings::StageNameLine("Stage", 1, stages[2]->Title), "Stage II: Stage title 12");
    // The parent is running here and the only stage starts in five hours, so 0 is the fallback and
    // not a match.
    const std::vector<std::shared_ptr<GameEvent>> idle = {parent, stage(13, hours(5), hours(9))};
    EXPECT_EQ(event_rankings::InitialStageIndex(idle), 0) << "no active stage";
}

// Players are sorted by points from high to low, those with zero points are dropped, and the
// places are numbered from one. Here 80 points give player 3 place 1, and the two players with 50
// get places 2 and 3.
TEST(EventRankingsRulesTest, TheDuelsBoardNumbersThePlayersWithPointsByPoints) {
    const std::vector<std::shared_ptr<AllianceMember>> participants = {
        RankingsMember(1, 0, 50), RankingsMember(2, 0, 0), RankingsMember(3, 0, 80),
        RankingsMember(4, 0, 50)};
    const auto built = event_rankings::BuildAvABoard(participants, nullptr, 4);
    ASSERT_EQ(built.rows.size(), 4u) << "a header and three players";
    EXPECT_EQ(built.rows[0].KvKScope, "user");
    std::vector<std::uint64_t> order;
    // Row 0 is the header, so the players start at 1.
    for (std::size_t i = 1; i < built.rows.size(); ++i) {
        order.push_back(built.rows[i].AllianceMember->UserId);
        EXPECT_TRUE(built.rows[i].IsAvA);
    }
    EXPECT_EQ(order, (std::vector<std::uint64_t>{3, 1, 4})) << "ties keep the list's order";
    // The list is const but the records it points to are shared, so building the board changes the
    // caller's members. Player 2, who has no points, keeps rank 0.
    EXPECT_EQ(participants[3]->Rank, 3u) << "the place is written into the event's records";
    ASSERT_NE(built.userInLeaderboard, nullptr);
    EXPECT_EQ(participants[1]->Rank, 0u);
    // When nobody has points, the header is left out as well.
    EXPECT_TRUE(event_rankings::BuildAvABoard({RankingsMember(1, 0, 0)}, nullptr, 1).rows.empty());
}

// The returned text is used as a key into the prize bands, so its spelling matters. The three
// tables split the places differently: place 7 is "6-10" for a player, "6-8" for an alliance and
// "7" in a duel. Place 0 and places past the last band, 100 for players and 10 for the other two,
// give an empty text.
TEST(EventRankingsRulesTest, APlaceFallsInItsBand) {
    struct Case {
        std::uint32_t place;
        bool alliance, ava;
        const char* band;
    };
    const Case cases[] = {
        {0, false, false, ""},       {1, false, false, "1"},        {3, false, false, "3"},
        {5, false, false, "4-5"},    {6, false, false, "6-10"},     {20, false, false, "11-20"},
        {21, false, false, "21-50"}, {100, false, false, "51-100"}, {101, false, false, ""},
        {5, true, false, "5"},       {7, true, false, "6-8"},       {10, true, false, "9-10"},
        {11, true, false, ""},       {10, false, true, "10"},       {11, false, true, ""},
        {7, true, true, "7"},  // the duel's bands take precedence
    };
    for (const Case& c : cases)
        EXPECT_EQ(event_rankings::GetPositionRange(c.place, c.alliance, c.ava), c.band)
            << c.place << (c.alliance ? " alliance" : "") << (c.ava ? " duel" : "");
}

// Flattens the rows into one string: headers in brackets, claimable rows with "U:" or "A:" before
// the band, and plain bands bare. The claimable type is tested before the plain one, so a row
// matching both would keep its prefix. A row of another type adds nothing to the text.
std::string RewardRowsText(const event_rankings::RewardRows& rewards) {
    std::string text;
    for (const auto& row : rewards.rows) {
        if (const auto* header = dynamic_cast<const EventRewardHeader*>(row.get()))
            text += "[" + header->Title + "]";
        else if (const auto* claim = dynamic_cast<const EventRewardClaimable*>(row.get()))
            text += std::string(claim->ForAlliance ? "A:" : "U:") + claim->ParsedData.first + " ";
        else if (const auto* band = dynamic_cast<const EventReward*>(row.get()))
            text += band->ParsedData.first + " ";
    }
    return text;
}

TEST(EventRankingsRulesTest, TheRewardsListClaimableRowsAboveTheBands) {
    UserGameEvent solo(
        RankingsParse(std::string(R"({"id": 1, "scope": "solo", "claimableLeaderboardPrize": {"claimed": 0},
        "prizesTop100": )") +
                      kSoloBands + "}"));
    // The numbers are the player's place and the alliance's place, with 0 for none. Place 5 falls
    // in "4-5", which becomes the claimable row above the full list.
    auto place5 = event_rankings::BuildEventRewards(&solo, 5, 0);
    EXPECT_EQ(RewardRowsText(place5), "U:4-5 1 2 3 4-5 51-100 ");
    EXPECT_TRUE(place5.canClaim && place5.hasUserReward);
    EXPECT_EQ(place5.infoTerm, "EventLeadersDescription");
    auto place101 = event_rankings::BuildEventRewards(&solo, 101, 0);
    EXPECT_EQ(RewardRowsText(place101), "1 2 3 4-5 51-100 ") << "no band, no claimable row";
    EXPECT_TRUE(place101.canClaim) << "the claim is still offered";

    const auto kvk = RankingsKvk(true, true);
    // With two claimable rows the kvk list puts a title above them; in the next case the player's
    // prize is claimed, one row is left and the title goes.
    const auto both = event_rankings::BuildEventRewards(kvk.get(), 2, 7);
    EXPECT_EQ(
        RewardRowsText(both),
        "[EventYourRewardsTitle]U:2 A:6-8 [EventLeaders]1 2 3 4-5 51-100 [Top10AlliancePrizesTitle]1 6-8 ");
    EXPECT_TRUE(both.sendKvKScope && both.hasUserReward && both.hasAllianceReward);
    // The event is a temporary that is gone after this statement, while the rows are read on the
    // next one. The result must not depend on the event staying alive.
    const auto allianceOnly = event_rankings::BuildEventRewards(RankingsKvk(false, true).get(), 2, 7);
    EXPECT_EQ(RewardRowsText(allianceOnly),
              "A:6-8 [EventLeaders]1 2 3 4-5 51-100 [Top10AlliancePrizesTitle]1 6-8 ");

    const auto wonderSolo = RankingsWonder(", \"solo\": " + RankingsPart(true, "prizesTop100", kSoloBands));
    const auto wonder = event_rankings::BuildEventRewards(wonderSolo.get(), 57, 0);
    EXPECT_EQ(RewardRowsText(wonder), "U:51-100 1 2 3 4-5 51-100 ");
    EXPECT_FALSE(wonder.sendKvKScope) << "solo participation only claims with the empty scope";
    const auto wonderBoth =
        RankingsWonder(", \"solo\": " + RankingsPart(true, "prizesTop100", kSoloBands) +
                       ", \"alliance\": " + RankingsPart(true, "prizesTop10", kAllianceBands));
    // Unlike the kvk event, a super wonder with two claimable rows shows no title above them and
    // none above the players' bands; only the alliance bands have a header.
    EXPECT_EQ(RewardRowsText(event_rankings::BuildEventRewards(wonderBoth.get(), 1, 8)),
              "U:1 A:6-8 1 2 3 4-5 51-100 [Top10AlliancePrizesTitle]1 6-8 ");

    GameEvent shop;
    shop.GameEventScope = GameEvent::EventScope::ShopEvent;
    EXPECT_FALSE(event_rankings::BuildEventRewards(&shop, 1, 1).supported);
}

}  // namespace
}  // namespace bluegray
