// The alliance-versus-alliance record on the test clock: the stage schedule from the durations,
// the stage by server time around each end, the countdown and statistics tests, the battle start
// that moves the schedule, the preview after it, the slots and the two alliances.
#include <gtest/gtest.h>

#include <chrono>

#include "model/state/alliance_records.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

using Stage = AvAStages::Type;
using std::chrono::seconds;

// Midnight UTC, so the clock times in the JSON texts are plain offsets from it: 03:00 is kStart
// plus 10800 seconds.
const Clock::TimePoint kStart = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29};
// Chosen to differ from the sum of the durations in kEntry, 3600 + 1800 + 600 + 1200 + 7200 =
// 14400, so a test can tell the claim-by date from an end that was added up.
const Clock::TimePoint kClaimBy = kStart + seconds(20000);

// Registration 3600, matchmaking 1800, preparation 600, battle 1200, claim 7200, two slots of
// which the first does not parse.
constexpr const char* kEntry = R"({
    "stages": {"registrationStage": {"duration": 3600}, "matchmakingStage": {"duration": 1800},
               "preparationStage": {"duration": 600},
               "battleStage": {"battleDuration": 1200, "dateSlots": [{"startAt": "soon"},
                               {"startAt": "2026-12-29T05:00:00.000Z"}]},
               "claimByStage": {"duration": 7200}},
    "maxMembers": 30, "allianceMinRank": 4, "allianceRegistered": true, "side": 2,
    "numberOfRegisteredMembers": 12, "alliancePoints": 900, "allianceChosenSlot": 0,
    "availabilities": [0, 1], "playerRankings": [{"userId": 5, "value": 10}]})";

// The JSON texts carry neither a start nor a claim-by date, so both are set before the state is
// read; the expected stage ends count from them.
AvAGameEvent Read(const std::string& json) {
    AvAGameEvent event;
    event.StartDate = kStart;
    event.ClaimByDate = kClaimBy;
    event.ReadAvAState(boost::json::parse(json));
    return event;
}

TEST(AvAEventRecord, EachStageEndsAfterItsOwnAndEveryEarlierDuration) {
    const AvAGameEvent event = Read(kEntry);
    // The ends are running sums from the start: 3600, then 3600 + 1800 = 5400, then + 600 = 6000,
    // then + 1200 = 7200.
    EXPECT_EQ(event.Stages.EndOf(Stage::Registration), kStart + seconds(3600));
    EXPECT_EQ(event.Stages.EndOf(Stage::Matchmaking), kStart + seconds(5400));
    EXPECT_EQ(event.Stages.EndOf(Stage::Preparation), kStart + seconds(6000));
    EXPECT_EQ(event.Stages.EndOf(Stage::Battle), kStart + seconds(7200));
    EXPECT_EQ(event.Stages.EndOf(Stage::ClaimBy), kClaimBy) << "the event's claim-by date";
    EXPECT_EQ(event.BattleStartTime, kStart + seconds(7200)) << "without a battle start: the battle's end";
    // The slot that parses is second in the array but is expected under key 0, so keys number the
    // slots that were kept, not their positions in the JSON. The size is asserted first because
    // the next line dereferences begin().
    ASSERT_EQ(event.Stages.Slots.size(), 1u);
    EXPECT_EQ(event.Stages.Slots.begin()->first, 0u);
    EXPECT_EQ(event.RequirementMaxMembers, 30u);
    EXPECT_EQ(event.ZonePosition, 2);
    EXPECT_EQ(event.UserAlliance.RegisteredMembers, 12u);
    EXPECT_EQ(event.UserAlliance.Points, 900u);
    EXPECT_EQ(event.UserSelectedSlots, (std::vector<std::uint32_t>{0, 1}));
    ASSERT_EQ(event.Rankings.size(), 1u);
    // No opponent yet: a blank one, not matched.
    EXPECT_FALSE(event.AllianceMatched);
    EXPECT_EQ(event.OpponentAlliance.AllianceId, 0u);
    EXPECT_EQ(event.OpponentAlliance.AllianceName, "");
}

TEST(AvAEventRecord, TheStageFollowsServerTimeAroundEachEnd) {
    AvAGameEvent event = Read(kEntry);
    // kEntry names no opponent, so reading it leaves this flag false and the test sets it by hand.
    event.AllianceMatched = true;
    struct Case {
        std::int64_t at;  // seconds from the start
        Stage stage;
        // Expected true from the start up to and including the claim-by end at 20000, and false
        // one second later.
        bool running;  // AvAFinishedForUser
    };
    // An end still belongs to its own stage: 3600 is Registration and 3601 is Matchmaking. Once
    // the last end has passed, at 20001, the stage falls back to Registration, and only the flag
    // tells that apart from a real registration.
    const Case cases[] = {
        {0, Stage::Registration, true},      {3600, Stage::Registration, true},
        {3601, Stage::Matchmaking, true},    {5400, Stage::Matchmaking, true},
        {5401, Stage::Preparation, true},    {6001, Stage::Battle, true},
        {7201, Stage::ClaimBy, true},        {20000, Stage::ClaimBy, true},
        {20001, Stage::Registration, false},
    };
    for (const Case& c : cases) {
        // The event was read once, before the loop, so the answers can change only because both
        // methods look at the clock when they are called.
        ScopedTestClock clock(kStart + seconds(c.at));
        EXPECT_EQ(event.CurrentStage(), c.stage) << c.at;
        EXPECT_EQ(event.AvAFinishedForUser(), c.running) << c.at;
    }
    // Same moment as the 20001 case. CanSeeTimer without an argument has to find the stage itself,
    // here the fallback to Registration.
    ScopedTestClock after(kClaimBy + seconds(1));
    EXPECT_TRUE(event.CanSeeTimer()) << "after the claim-by end the registration shows its countdown";
}

TEST(AvAEventRecord, CountdownsAndStatisticsByStageAndAllianceState) {
    struct Case {
        Stage stage;
        // The first two are written into the event, the last two are the expected answers.
        bool registered, matched, timer, stats;
    };
    // Registration alone shows the matchmaking countdown, and a match without it does not. In the
    // battle a match is enough for both answers. In the claim stage a match is enough for the
    // statistics, while the countdown is shown once the alliance is registered as well.
    const Case cases[] = {
        {Stage::Registration, false, false, true, false}, {Stage::Matchmaking, false, true, false, false},
        {Stage::Matchmaking, true, false, true, false},   {Stage::Preparation, true, false, false, false},
        {Stage::Battle, false, true, true, true},         {Stage::ClaimBy, false, true, false, true},
        {Stage::ClaimBy, true, true, true, true},
    };
    // The clock stays in the registration stage throughout, so the differing results must come
    // from the stage passed in and not from server time.
    ScopedTestClock clock(kStart + seconds(100));
    for (const Case& c : cases) {
        // A new event for each case keeps flags from carrying over. They are set after the read
        // because kEntry itself registers the alliance.
        AvAGameEvent event = Read(kEntry);
        event.AllianceRegistered = c.registered;
        event.AllianceMatched = c.matched;
        EXPECT_EQ(event.CanSeeTimer(c.stage), c.timer) << AvAStageName(c.stage) << c.registered << c.matched;
        EXPECT_EQ(event.CanSeeActiveBattleStats(c.stage), c.stats) << AvAStageName(c.stage);
    }
}

TEST(AvAEventRecord, ABattleStartMovesTheScheduleAndOpensThePreview) {
    const AvAGameEvent event =
        Read(R"({"stages": {"registrationStage": {"duration": 3600}, "matchmakingStage": {"duration": 1800},
                 "preparationStage": {"duration": 600}, "battleStage": {"battleDuration": 1200},
                 "claimByStage": {"duration": 7200}},
                 "battlefieldData": {"kingdomId": 600, "startAt": "2026-12-29T03:00:00.000Z"},
                 "opponent": {"allianceId": 8, "name": "Rivals", "acronym": "RV"}})");
    // By the durations alone preparation would end at 6000 seconds; the given start moves that end
    // to 10800 and the battle's end to 12000.
    const Clock::TimePoint t = kStart + std::chrono::hours(3);
    EXPECT_EQ(event.KingdomId, 600u);
    EXPECT_EQ(event.BattleStartTime, t);
    EXPECT_EQ(event.Stages.EndOf(Stage::Preparation), t);
    EXPECT_EQ(event.Stages.EndOf(Stage::Battle), t + seconds(1200));
    EXPECT_EQ(event.Stages.EndOf(Stage::Registration), kStart + seconds(3600)) << "the others stay";
    // The opponent object in the entry is enough to mark the match, and its acronym gains angle
    // brackets on reading.
    EXPECT_TRUE(event.AllianceMatched);
    EXPECT_EQ(event.OpponentAlliance.AllianceAcronym, "<RV>");
    struct Case {
        Clock::Ticks after;
        bool preview;
    };
    // The preview window excludes both of its ends: it is closed at the battle start itself, open
    // from 1 ms to 179999 ms after it, and closed again at 180 seconds.
    for (const Case& c :
         {Case{std::chrono::milliseconds(1), true}, Case{std::chrono::milliseconds(179999), true},
          Case{seconds(180), false}, Case{Clock::Ticks::zero(), false}}) {
        ScopedTestClock clock(t + c.after);
        EXPECT_EQ(event.IsInPreview(), c.preview)
            << std::chrono::duration_cast<std::chrono::milliseconds>(c.after).count();
    }
    // The update needs a mutable event, so it runs on a copy that already holds the moved start.
    AvAGameEvent moved = event;
    moved.UpdateBattleStartAt("not a date");
    EXPECT_EQ(moved.BattleStartTime, t) << "a date that does not parse changes nothing";
}

TEST(AvAEventRecord, AStageWithoutItsDurationNeverBecomesCurrent) {
    const AvAGameEvent event = Read(R"({"stages": {"registrationStage": {"duration": 3600},
        "preparationStage": {"duration": 600}}})");
    EXPECT_FALSE(event.Stages.EndOf(Stage::Matchmaking).has_value());
    // This is past the registration end at 3600 but before 4200, where preparation would end if
    // the missing matchmaking counted as zero seconds. The gap must not make preparation current.
    ScopedTestClock clock(kStart + seconds(3900));
    EXPECT_EQ(event.CurrentStage(), Stage::Registration);
    EXPECT_FALSE(event.AvAFinishedForUser()) << "no claim stage: nothing runs";
}

TEST(AvAEventRecord, RankedMembersTakeNewPointsButAreNotAddedByAnUpdate) {
    AvAGameEvent event = Read(kEntry);
    AllianceMember update;
    update.UserId = 5;
    update.Points = 77;
    // Differs from the 10 that kEntry gives user 5, so the check below would notice if the update
    // copied the value along with the points.
    update.Value = 900;
    event.UpdateAllianceMember(update);
    EXPECT_EQ(event.Rankings.front()->Points, 77u) << "the ranked entry takes the points";
    EXPECT_NE(event.Rankings.front()->Value, 900u) << "and keeps its power";
    // No ranked entry has this id, so the update must leave the list alone; only AddAllianceMember
    // makes it grow.
    update.UserId = 6;
    event.UpdateAllianceMember(update);
    EXPECT_EQ(event.Rankings.size(), 1u);
    event.AddAllianceMember(std::make_shared<AllianceMember>(update));
    EXPECT_EQ(event.Rankings.size(), 2u);
}

TEST(AvAEventRecord, TheKingdomPassRunsAsABoostUntilItExpires) {
    Game& game = Game::Instance();
    ScopedTestClock clock(kStart);
    // Game::Instance() is shared by the whole test program, so the user is kept here and put back
    // at the end, when the event and the boosts are cleared too.
    const auto keptUser = game.m_User;
    game.m_User = std::make_shared<User>(boost::json::parse(R"({"id": 1, "k": 600})"));
    game.ActiveBoosts.clear();
    auto event = std::make_shared<AvAGameEvent>();
    event->FinishDate = kStart + std::chrono::hours(1);
    game.AvAEvent = event;
    game.CheckAvAKingdomPass();
    const auto pass = game.FindActiveBooster("kingdomPassBooster");
    ASSERT_NE(pass, nullptr);
    // The finish is 60 minutes after the pinned clock, and ten more make 70 minutes, or 4200
    // seconds.
    EXPECT_EQ(pass->TimeLeft(), 70 * 60) << "ten minutes past the event's finish";

    // A player who never entered a battlefield has no pass and gets no boost.
    game.ActiveBoosts.clear();
    // The boosts were just cleared, so the pass from the first half cannot be found again. This
    // user differs from the first only in "k", 3 instead of 600.
    game.m_User = std::make_shared<User>(boost::json::parse(R"({"id": 1, "k": 3})"));
    game.CheckAvAKingdomPass();
    EXPECT_EQ(game.FindActiveBooster("kingdomPassBooster"), nullptr);
    game.AvAEvent = nullptr;
    game.ActiveBoosts.clear();
    game.m_User = keptUser;
}

}  // namespace
}  // namespace bluegray
