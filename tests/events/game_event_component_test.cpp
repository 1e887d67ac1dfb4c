// A participation part: the points setter unlocks prizes and never locks them, the claim node sets
// each prize's state, the piggy-bank and login rules, the claim count, the reward step and the
// leaderboard prizes kept parsed until they change.
#include <gtest/gtest.h>

#include <chrono>

#include "events/model/game_event_kinds.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/clock/clock.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using Status = GameEventPrize::ClaimedStatus;

// Malformed text makes the parser throw, so a typo in a test's JSON fails that test at once and
// doesn't yield an empty part.
JsonNode ParseComponent(std::string_view json) {
    return boost::json::parse(json);
}

// Collects the states in the order of the part's prizes, so one comparison covers the whole list
// and also catches a changed order.
std::vector<Status> States(const GameEventComponent& part) {
    std::vector<Status> states;
    for (const auto& prize : part.Rewards) states.push_back(prize.Claimed);
    return states;
}

TEST(GameEventComponent, PointsUnlockPrizesAndNeverLockThem) {
    // At 90 points the first two thresholds, 100 and 150, are still ahead. The third prize is past
    // its 50 points but the claim node marks it as claimed, and that wins over the points.
    UserGameEvent event(ParseComponent(R"({"type": "gatherResources", "points": 90,
        "prizes": {"prize1": {"pointsNeeded": 100}, "prize2": {"pointsNeeded": 150}, "prize3": {"pointsNeeded": 50}},
        "claimablePrizes": {"prize3": {"claimed": 1}}})"));
    GameEventComponent& part = event.Details;
    EXPECT_EQ(States(part), (std::vector<Status>{Status::Unavailable, Status::Unavailable, Status::Claimed}));
    // 120 passes the 100 of the first prize but not the 150 of the second. The third stays
    // Claimed: the setter may open an Unavailable prize but must not reopen one already taken.
    part.SetPoints(120);
    EXPECT_EQ(States(part), (std::vector<Status>{Status::Available, Status::Unavailable, Status::Claimed}));
    // Falling back below 100 leaves the first prize Available, so a late or lower points value
    // can't take away a prize the player has already been offered.
    part.SetPoints(80);
    EXPECT_EQ(States(part), (std::vector<Status>{Status::Available, Status::Unavailable, Status::Claimed}));
    EXPECT_EQ(event.GetClaimableRewardsCount(), 1);
    EXPECT_EQ(part.Rewards[1].Id, 2) << "the key's digits";
}

TEST(GameEventComponent, TheClaimNodeSetsEachTrack) {
    // On a plain prize "claimed" 1 means taken and 0 means open; any other number, such as 7, or a
    // missing key leaves it Unavailable. A prize with pass items reads both values: 1 and 0 is
    // partly claimed, 0 and 0 is Available, and 0 with an unknown 3 is Unavailable. With a winner
    // track, 0 and 1 already counts as Claimed, and a missing second value leaves the first to
    // decide. The partial flag is set in the partly claimed rows and in no others.
    struct Case {
        const char* prize;
        const char* claimed;
        Status status;
        bool partial;
    };
    const Case cases[] = {
        {R"({})", R"({"claimed": 1})", Status::Claimed, false},
        {R"({})", R"({"claimed": 0})", Status::Available, false},
        {R"({})", R"({"claimed": 7})", Status::Unavailable, false},
        {R"({})", R"({})", Status::Unavailable, false},
        {R"({"seasonPass": [{"id": 1}]})", R"({"claimed": 1, "seasonPassClaimed": 0})",
         Status::PartiallyClaimed, true},
        {R"({"seasonPass": [{"id": 1}]})", R"({"claimed": 0, "seasonPassClaimed": 0})", Status::Available,
         false},
        {R"({"seasonPass": [{"id": 1}]})", R"({"claimed": 1, "seasonPassClaimed": 1})", Status::Claimed,
         false},
        {R"({"seasonPass": [{"id": 1}]})", R"({"claimed": 0, "seasonPassClaimed": 3})", Status::Unavailable,
         false},
        {R"({"winnerTrack": [{"id": 1}]})", R"({"claimed": 1, "seasonPassClaimed": 0})",
         Status::PartiallyClaimed, true},
        {R"({"winnerTrack": [{"id": 1}]})", R"({"claimed": 0, "seasonPassClaimed": 1})", Status::Claimed,
         false},
        {R"({"winnerTrack": [{"id": 1}]})", R"({"claimed": 1})", Status::Claimed, false},
    };
    for (const Case& c : cases) {
        GameEventPrize prize(ParseComponent(c.prize), 1);
        const JsonNode claimed = ParseComponent(c.claimed);
        prize.SetClaimedValue(&claimed);
        EXPECT_EQ(prize.Claimed, c.status) << c.prize << " " << c.claimed;
        EXPECT_EQ(prize.IsPartiallyClaimed, c.partial) << c.prize << " " << c.claimed;
    }
    GameEventPrize prize(ParseComponent("{}"), 1);
    // A prize without an entry in the claim node is passed as null and stays Unavailable.
    prize.SetClaimedValue(nullptr);
    EXPECT_EQ(prize.Claimed, Status::Unavailable);
}

TEST(GameEventComponent, PartlyClaimedPrizesCountOnlyWithThePass) {
    // One template serves both cases, with %s standing for the JSON value of "eventPass", so the
    // two events differ in nothing but the pass. Prize p1 has its normal items taken and its pass
    // items open; p2 is simply open.
    const char* entry = R"({"type": "gatherResources", "eventPass": %s,
        "prizes": {"p1": {"seasonPass": [{"id": 1}]}, "p2": {}},
        "claimablePrizes": {"p1": {"claimed": 1, "seasonPassClaimed": 0}, "p2": {"claimed": 0}}})";
    char with[512];
    char without[512];
    // The buffer has to hold the whole entry: snprintf would cut a longer one short, and the
    // parser would then throw on the broken JSON.
    std::snprintf(with, sizeof with, entry, "true");
    std::snprintf(without, sizeof without, entry, "false");
    // With the pass both prizes count. Without it p1 has nothing left to claim, so p2 alone
    // counts.
    EXPECT_EQ(UserGameEvent(ParseComponent(with)).GetClaimableRewardsCount(), 2);
    EXPECT_EQ(UserGameEvent(ParseComponent(without)).GetClaimableRewardsCount(), 1);
}

TEST(GameEventComponent, ABingoEventTakesNoClaimStates) {
    // The prize would open in two ways, by 500 points against a threshold of 10 and by "claimed" 0
    // in the claim node. It stays Unavailable, so a bingo event ignores both.
    const UserGameEvent event(ParseComponent(R"({"type": "tasks", "bingoEvent": true, "points": 500,
        "prizes": {"p1": {"pointsNeeded": 10}}, "claimablePrizes": {"p1": {"claimed": 0}}})"));
    EXPECT_EQ(States(event.Details), (std::vector<Status>{Status::Unavailable}));
}

TEST(GameEventComponent, LoginPointsAreTheDaysSinceTheStartAndUnlockTheirPrizes) {
    // The clock is fixed before the event is built, because the days are counted from "startAt" to
    // the current time. The 99 points in the entry are there to show that a login event doesn't
    // use them.
    ScopedTestClock clock(std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours(12));
    const UserGameEvent event(
        ParseComponent(R"({"type": "login", "points": 99, "startAt": "2026-12-26T18:00:00.000Z",
        "prizes": {"d1": {"pointsNeeded": 1}, "d2": {"pointsNeeded": 2}, "d3": {"pointsNeeded": 3}},
        "claimablePrizes": {"d1": {"claimed": 1}}})"));
    EXPECT_EQ(event.Details.Points(), 2) << "two whole days and 18 hours";
    // The claim node settles d1, the two counted days open d2, and d3 waits for a third day.
    EXPECT_EQ(States(event.Details),
              (std::vector<Status>{Status::Claimed, Status::Available, Status::Unavailable}));
}

// The store's pack list belongs to the shared game, so it is emptied after each test; a leftover
// pack "b" would open the level's prize in the next one.
class PiggyBankTest : public ::testing::Test {
  protected:
    void TearDown() override { Game::Instance().m_InAppPurchaseStoreItems.clear(); }
    // Sets the back-end id and nothing else, as that is what is matched with a prize's "packId".
    static void OfferPack(const std::string& id) {
        auto product = std::make_shared<IAPStoreProduct>();
        product->ProductBackEndId = id;
        Game::Instance().m_InAppPurchaseStoreItems.push_back(product);
    }
    // Level 2 makes p2 the level's prize. The event lasts all of 29 December and the clock stands
    // at noon on that day, so it is running when a test begins. The empty claim node leaves the
    // states to the piggy-bank rules.
    static constexpr const char* kEntry = R"({"type": "piggyBank", "piggyBankLevel": 2, "points": 70,
        "startAt": "2026-12-29T00:00:00.000Z", "finishAt": "2026-12-30T00:00:00.000Z",
        "prizes": {"p1": {"pointsNeeded": 50, "packId": "a"}, "p2": {"pointsNeeded": 100, "packId": "b"},
                   "p3": {"pointsNeeded": 200, "packId": "c"}},
        "claimablePrizes": {}})";
    ScopedTestClock clock_{std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours(12)};
};

TEST_F(PiggyBankTest, TheLevelsPrizeDependsOnTheStorePackAtFirst) {
    // A prize below the level counts as Claimed and one above it as Unavailable. The level's own
    // prize is Claimed here because no store pack "b" is on offer.
    EXPECT_EQ(States(UserGameEvent(ParseComponent(kEntry)).Details),
              (std::vector<Status>{Status::Claimed, Status::Claimed, Status::Unavailable}));
    // The pack has to be on offer before the event is built, since the first states are worked out
    // from the store at that point. That is why a second event is made from the same entry.
    OfferPack("b");
    const UserGameEvent event(ParseComponent(kEntry));
    EXPECT_EQ(States(event.Details),
              (std::vector<Status>{Status::Claimed, Status::Available, Status::Unavailable}));
    EXPECT_EQ(event.PiggyBankLevel(), 2);
}

TEST_F(PiggyBankTest, AfterAPushTheLevelsPrizeOpensAtThreeQuartersOfItsThreshold) {
    UserGameEvent event(ParseComponent(kEntry));
    // Works on the event's own prize list in place. The threshold of p2 is 100, so three quarters
    // of it is 75, and the 70 points from the entry fall short.
    UpdatePiggyBankPrizes(event, event.Details.Rewards);
    EXPECT_EQ(States(event.Details),
              (std::vector<Status>{Status::Claimed, Status::Claimed, Status::Unavailable}))
        << "70 is below 75";
    event.Details.SetPoints(75);
    // The update has to follow the new points, as it applies the three-quarter rule to the current
    // value. No pack is on offer yet, so while the event runs the points are enough to open the
    // prize.
    UpdatePiggyBankPrizes(event, event.Details.Rewards);
    EXPECT_EQ(event.Details.Rewards[1].Claimed, Status::Available);
    // Once over, only a pack still on offer keeps it open.
    clock_.Advance(std::chrono::hours(24));
    // It is now noon on 30 December, twelve hours past the finish. The 75 points no longer count,
    // and the prize goes from Available back to Claimed.
    UpdatePiggyBankPrizes(event, event.Details.Rewards);
    EXPECT_EQ(event.Details.Rewards[1].Claimed, Status::Claimed);
    OfferPack("b");
    UpdatePiggyBankPrizes(event, event.Details.Rewards);
    EXPECT_EQ(event.Details.Rewards[1].Claimed, Status::Available);
}

TEST(GameEventComponent, TheRewardStepIsTheFirstThresholdAheadCappedAtTheLast) {
    struct Case {
        std::int64_t points;
        std::int32_t step;
    };
    UserGameEvent event(ParseComponent(
        R"({"prizes": {"p1": {"pointsNeeded": 100}, "p2": {"pointsNeeded": 200}, "p3": {"pointsNeeded": 300}}})"));
    // The step is a zero-based index. A threshold that is met exactly counts as passed, so 100
    // points give step 1, not 0. With 300 or 900 no threshold is ahead and the step stays at 2,
    // the last valid index, so it can still be used to look up a prize.
    for (const Case c : {Case{0, 0}, Case{100, 1}, Case{250, 2}, Case{300, 2}, Case{900, 2}}) {
        event.Details.SetPoints(c.points);
        EXPECT_EQ(event.Details.GetCurrentRewardStep(), c.step) << c.points;
    }
    EXPECT_TRUE(event.Details.HasGotAllRewards());
    // Exactly the last threshold: the plain check accepts equality, while the strict one asks for
    // more than 300. Coming down from 900 also shows that the strict answer follows the current
    // points and not the highest ever reached.
    event.Details.SetPoints(300);
    EXPECT_TRUE(event.Details.HasGotAllRewards());
    EXPECT_FALSE(event.Details.HasGotAllRewardsStrictComparison());
    // Without prizes there is no valid index, so callers must check for -1 before using the step
    // on the prize list.
    EXPECT_EQ(GameEventComponent().GetCurrentRewardStep(), -1) << "no prizes";
}

TEST(GameEventComponent, TopPrizesAreParsedOnceUntilTheyChange) {
    // The keys are ranks or rank ranges and keep their order from the entry. The item ids are
    // numbers here but come out as text, so 5 is compared with "5".
    UserGameEvent event(
        ParseComponent(R"({"prizesTop100": {"1": [{"id": 5, "amount": 2}], "2-10": [{"id": 6, "amount": 1}]},
                                  "claimableLeaderboardPrize": {"claimed": 0}})"));
    GameEventComponent& part = event.Details;
    EXPECT_TRUE(event.HasPlayerClaimableLeaderBoardPrize());
    const ParsedTopPrizes& parsed = part.TopPrizesParsed();
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].first, "2-10");
    EXPECT_EQ(parsed[0].second, (EventRewardItems{EventRewardItem("5", 2)}));
    // Comparing addresses and not contents shows that the second call returns the kept list; a
    // list parsed again into a new place could have equal contents.
    EXPECT_EQ(&part.TopPrizesParsed(), &parsed) << "kept";
    // Setting new prizes discards the parsed list, and the next call builds it from the new
    // entries. The reference taken above is not read past this point.
    part.SetTopPrizes({{"1", boost::json::parse(R"([{"id": 7, "amount": 3}])").as_array()}});
    ASSERT_EQ(part.TopPrizesParsed().size(), 1u);
    EXPECT_EQ(part.TopPrizesParsed()[0].second, (EventRewardItems{EventRewardItem("7", 3)}));
    EXPECT_EQ(EventRewardItem("7", 3).ToString(), "Id: 7, Amount: 3");
}

TEST(GameEventComponent, ResettingAKindClearsItsPointsAndRank) {
    UserGameEvent user(ParseComponent(R"({"points": 40, "rank": 3})"));
    EXPECT_EQ(user.GetCurrentRank(), 3);
    user.ResetPoints();
    // The reset has to clear both values, or the player would keep a rank for points that are
    // gone.
    EXPECT_EQ(user.Details.Points(), 0);
    EXPECT_EQ(user.GetCurrentRank(), 0);
    // The entry does contain rank 3, so the 0 below comes from the alliance kind itself and not
    // from missing data. Its leaderboard prize has "claimed" 1, meaning already taken, and so
    // isn't claimable.
    AllianceGameEvent alliance(ParseComponent(R"({"points": 40, "rank": 3, "prizesTop10": {},
                                        "claimableLeaderboardPrize": {"claimed": 1}})"));
    EXPECT_EQ(alliance.GetCurrentRank(), 0) << "the alliance kind reports no rank of its own";
    EXPECT_FALSE(alliance.HasAllianceClaimableLeaderBoardPrize());
    EXPECT_EQ(alliance.GameEventScope, GameEvent::EventScope::AllianceEvent);
}

}  // namespace
}  // namespace bluegray
