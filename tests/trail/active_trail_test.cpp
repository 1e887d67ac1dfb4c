// The live trail rebuilt from a trail reply, the walk's mile steps (hours, days, the calendar date,
// the flags), the event's completion and the day's share of the supplies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/format/date_format.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/subscription.hpp"
#include "trail/model/game_data.hpp"
#include "trail/trail_fixture.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;

// A reply's message with the record of trail `type` at `miles` walked and `hours` passed, its
// event `eventId` at `eventMiles`.
std::string Reply(int type, int miles, int hours, int eventMiles, const std::string& eventExtra = {},
                  int eventId = 7) {
    // The pieces join into one JSON text. eventExtra lands inside the event's object, right after
    // its hours, so it has to start with a comma, as in ', "food": "5"'; left empty it adds
    // nothing. The event's hours and the landmark's miles are both 30 in every reply, so a test
    // shifts the days to go through hours and the distance through miles and eventMiles.
    return R"({"trail": {"id": 5, "type": )" + std::to_string(type) +
           R"(, "pace": 8, "rations": 3, "miles": )" + std::to_string(miles) + R"(, "hours": )" +
           std::to_string(hours) +
           R"(, "state": {"characters": {"1": {"id": 1, "name": "Eliza", "attributes": {"1": "50"}},
                                           "2": {"id": 2, "name": "Amos"}},
                         "landmark": {"id": 3, "miles": 30},
                         "items": {"1": 3, "3": 10},
                         "event": {"id": )" +
           std::to_string(eventId) + R"(, "miles": )" + std::to_string(eventMiles) + R"(, "hours": 30)" +
           eventExtra + R"(}}}, "claimedRewardsLandmarkIndexes": [0, 2]})";
}

class ActiveTrailTest : public ::testing::Test {
  protected:
    // Runs after the members below are initialised, so the config is loaded once fresh_ exists and
    // before a test sets a trail.
    ActiveTrailTest() { data.LoadConfigData(TrailJson(testing::kTrailConfig)); }

    // Declared first and so destroyed last: the engine is still there while fresh_ goes.
    Engine engine;
    testing::FreshTrailModel fresh_;
    GameData& data = GameData::Instance();
};

TEST_F(ActiveTrailTest, EachMileStepCountsHoursByMphAndRollsTheDayAtTheDailyPace) {
    // Mph 2, pace 8, the walking day at hour 6 (hours 30), 10 miles to go.
    data.SetCurrentTrail(TrailJson(Reply(1, 0, 30, 10)));
    ActiveEvent& event = *data.ActiveEvent;
    // Taken before the first step, because each row measures its days from this date.
    const DateTime start = data.ActiveTrail->CurrentDate;
    const JsonNode expected("1863-04-02 12:00:00");
    EXPECT_EQ(start, *Utils::GetDateValue(&expected)) << "the start date and 30 hours";
    struct Step {
        int milesLeft, hour, days, walked;
        bool dayChanged;
    };
    // The rows run in order on one event, since hours and days build up from mile to mile. Two
    // miles make an hour: from hour 6 the second mile gives 7, and the fourth gives 8, which is
    // the pace, so the hour returns to 0 and a day is added. The day-changed flag holds through
    // both miles of hour 0 and drops when hour 1 begins.
    const std::vector<Step> steps = {
        {10, 6, 0, 0, false},  // the same miles: no hour, no date
        {9, 6, 0, 1, false},  {8, 7, 0, 2, false},
        {7, 7, 0, 3, false},  {6, 0, 1, 4, true},  // hour 8 equals the pace: a new day
        {5, 0, 1, 5, true},   {4, 1, 1, 6, false},
    };
    for (const Step& step : steps) {
        event.SetMilesLeft(step.milesLeft);
        EXPECT_EQ(event.CurrentHour(), step.hour) << step.milesLeft;
        EXPECT_EQ(data.IsDayChanged(), step.dayChanged) << step.milesLeft;
        // The date moves by whole days alone: the hour turning from 6 to 7 leaves it as it was.
        EXPECT_EQ(data.ActiveTrail->CurrentDate - start, Seconds(86400) * step.days) << step.milesLeft;
        EXPECT_EQ(data.ActiveTrail->OngoingTotalMiles, step.walked) << step.milesLeft;
        EXPECT_TRUE(data.IsWalking());
        EXPECT_FALSE(data.IsEventCompleted());
    }
}

TEST_F(ActiveTrailTest, WithOneAndAHalfMilesAnHourTheHourTurnsEveryThreeMiles) {
    data.SetCurrentTrail(TrailJson(Reply(2, 0, 0, 20)));
    ActiveEvent& event = *data.ActiveEvent;
    // The hour turns at 3, 6 and 9 miles walked, the whole miles that are multiples of 1.5. The
    // highest hour here is 3, below the reply's pace of 8, so no new day sets it back to 0.
    const std::vector<std::pair<int, int>> walkedToHour = {{1, 0}, {2, 0}, {3, 1}, {4, 1},
                                                           {5, 1}, {6, 2}, {9, 3}};
    for (const auto& [walked, hour] : walkedToHour) {
        event.SetMilesLeft(20 - walked);
        EXPECT_EQ(event.CurrentHour(), hour) << walked;
    }
}

TEST_F(ActiveTrailTest, TheLastMileCompletesTheEventAndPausesTheTrail) {
    data.SetCurrentTrail(TrailJson(Reply(1, 0, 0, 2)));
    ActiveEvent& event = *data.ActiveEvent;
    // One mile short is checked first, so the completion below can only come from the step to 0.
    event.SetMilesLeft(1);
    EXPECT_FALSE(data.IsEventCompleted());
    event.SetMilesLeft(0);
    EXPECT_EQ(event.MilesLeft(), 0);
    EXPECT_TRUE(data.IsEventCompleted());
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_FALSE(data.IsWalking()) << "a plain event stops the party";
}

TEST_F(ActiveTrailTest, AnEventAtTheTrailsMilesOrArrivingReachedCompletesAtOnce) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Reply(1, 4, 0, 4), "no miles to go"},
        {Reply(1, 0, 0, 9, R"(, "isReached": true)"), "arrived reached"},
    };
    for (const auto& [reply, what] : cases) {
        // The flag outlives a trail reply, so it is cleared here; otherwise the second case would
        // pass on what the first one left behind.
        data.SetIsEventCompleted(false);
        data.SetCurrentTrail(TrailJson(reply));
        EXPECT_TRUE(data.IsEventCompleted()) << what;
        // In the second case the event lies 9 miles ahead by its numbers, yet isReached alone
        // brings the miles to go down to 0.
        EXPECT_EQ(data.ActiveEvent->MilesToGo, 0) << what;
        EXPECT_FALSE(data.IsWalking()) << what;
    }
}

TEST_F(ActiveTrailTest, TheRecordsDaysHourTargetAndMemberChangesAreRead) {
    data.SetCurrentTrail(TrailJson(Reply(
        1, 0, 50, 10,
        R"(, "targetId": 2, "food": "-9.0", "currency": "4", "characters": {"1": {"attributes": {"2": "-4.5"}}})")));
    const ActiveEvent& event = *data.ActiveEvent;
    // The trail's 50 hours are 2 hours into a day, and 30 + 2 = 32 hours hold one whole day. The
    // same 2 is the starting hour checked next.
    EXPECT_EQ(event.DaysToGo, 1) << "(30 + 50 % 24) / 24";
    EXPECT_EQ(data.ActiveTrail->EventStartingHour, 2);
    EXPECT_EQ(event.CurrentHour(), 2);
    ASSERT_NE(event.TriggeredCharacter, nullptr);
    // The event's targetId 2 is looked up among the trail's characters, where id 2 is Amos.
    EXPECT_EQ(event.TriggeredCharacter->Name, "Amos");
    EXPECT_FLOAT_EQ(event.Food, -9.0f);
    EXPECT_FLOAT_EQ(event.Currency, 4.0f);
    // The change arrives in the event's own characters entry but is kept on the trail's member 1,
    // under the attribute with key 2.
    EXPECT_FLOAT_EQ(data.ActiveTrail->Characters.at(1)->UpdatedAttributes.at(CharacterAttribute::Stamina),
                    -4.5f);
    // The landmark's 30 miles less the event's 10.
    EXPECT_EQ(data.ActiveTrail->MilesBetweenRandomAndLandmarkEvent, 20);
    EXPECT_EQ(data.ClaimedRewardsLandmarkIndexes, (std::vector<std::int32_t>{0, 2}));
}

TEST_F(ActiveTrailTest, ANullTrailClearsTheEventAndKeepsTheTrailAndTheClaims) {
    data.SetCurrentTrail(TrailJson(Reply(1, 0, 0, 10)));
    // Kept to show that the very same trail object stays, not an equal one built anew.
    const auto trail = data.ActiveTrail;
    data.SetCurrentTrail(TrailJson(R"({"trail": null, "claimedRewardsLandmarkIndexes": [7]})"));
    EXPECT_EQ(data.ActiveEvent, nullptr);
    EXPECT_EQ(data.ActiveTrail, trail);
    // The reply's [7] is not taken over: with a null trail its claims are passed by too.
    EXPECT_EQ(data.ClaimedRewardsLandmarkIndexes, (std::vector<std::int32_t>{0, 2}));
}

TEST_F(ActiveTrailTest, ANullUpdateEndsTheEventsRecord) {
    // Set beforehand so that a reply which cleared the flag would be noticed below.
    data.SetIsEventCompleted(true);
    data.SetCurrentTrail(TrailJson(Reply(1, 0, 0, 10, R"(, "update": null, "food": "5")")));
    // A null update ends the reading early: the event's 10 miles and its food of 5 both come out
    // as 0.
    EXPECT_EQ(data.ActiveEvent->MilesToGo, 0);
    EXPECT_FLOAT_EQ(data.ActiveEvent->Food, 0.0f);
    EXPECT_TRUE(data.ActiveEvent->Choices.empty());
    EXPECT_TRUE(data.IsEventCompleted()) << "no flag changes";
    data.SetCurrentTrail(TrailJson(Reply(1, 0, 0, 10, R"(, "update": {"pace": 12})")));
    EXPECT_TRUE(data.ActiveEvent->HasUpdatedPace);
    EXPECT_FALSE(data.ActiveEvent->HasUpdatedRation);
}

TEST_F(ActiveTrailTest, ADaysShareNeverDrivesTheStockBelowZeroAndAnEventWithinTheDayCarriesNone) {
    struct Case {
        std::string food, currency;
        int hours, food0, money0;
    };
    // Stock: food 3, money 10; the event lies 30 hours ahead from hour 18 (2 days) or 3 hours (0 days).
    const std::vector<Case> cases = {
        {"-9.0", "4", 18, 0, 12},  // -4.5 rounds down to -5: 3 - 5 is raised to 0; 2 a day
        {"7", "-30", 18, 6, 0},    // 3.5 rounds down to 3; -15 takes all the money
    };
    // Each case sends its own reply, which brings the stock back to food 3 and money 10.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        data.SetCurrentTrail(TrailJson(Reply(
            1, 0, c.hours, 10, R"(, "food": ")" + c.food + R"(", "currency": ")" + c.currency + R"(")")));
        // (30 + 18) / 24 = 2, so a share is half of the event's amount.
        ASSERT_EQ(data.ActiveEvent->DaysToGo, 2);
        std::vector<std::pair<std::string, std::int32_t>> shown;
        data.views.UpdatePartyStats = [&shown](const auto& changes) { shown = changes; };
        data.UpdateCurrentTrailItems();
        EXPECT_EQ(data.ActiveTrail->TrailItems.at(TrailItemDefinition::Food), c.food0) << i;
        EXPECT_EQ(data.ActiveTrail->TrailItems.at(TrailItemDefinition::Currency), c.money0) << i;
        // Food and money are both reported, also where the stock was held at 0.
        EXPECT_EQ(shown.size(), 2u) << i;
    }
    // Hours 3 from hour 0: the event is within the day (DaysToGo 0): nothing changes, nothing shown.
    data.SetCurrentTrail(
        TrailJson(R"({"trail": {"id": 5, "type": 1, "pace": 8, "state": {"items": {"1": 3, "3": 10},
                                     "event": {"id": 7, "miles": 10, "hours": 3, "food": "-9"}}}})"));
    // With no hours in the record the trail starts at hour 0, and 3 / 24 gives no whole day, so
    // the event's food of -9 has no share to take.
    ASSERT_EQ(data.ActiveEvent->DaysToGo, 0);
    bool shown = false;
    data.views.UpdatePartyStats = [&shown](const auto&) { shown = true; };
    data.UpdateCurrentTrailItems();
    EXPECT_EQ(data.ActiveTrail->TrailItems.at(TrailItemDefinition::Food), 3);
    EXPECT_FALSE(shown);
}

TEST_F(ActiveTrailTest, TheNotificationsRunOnTheMainThreadQueueOnlyWhenSomeoneListens) {
    int trailUpdates = 0;
    int eventUpdates = 0;
    Subscription trail = GameData::OnCurrentTrailUpdated.Subscribe([&] { ++trailUpdates; });
    Subscription event = GameData::OnActiveEventUpdated.Subscribe([&] { ++eventUpdates; });
    data.SetCurrentTrail(TrailJson(Reply(1, 0, 0, 10)));
    // SetCurrentTrail only queues the two notifications; the next frame runs them, once each.
    EXPECT_EQ(trailUpdates, 0) << "not inside the call";
    engine.Step(0.1);
    EXPECT_EQ(trailUpdates, 1);
    EXPECT_EQ(eventUpdates, 1);
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
