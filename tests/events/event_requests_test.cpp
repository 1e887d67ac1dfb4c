// The event requests against a fake server: the two forms of the event id, the calendar that only a
// success rebuilds, the boards that a success without "rows" empties, and the events the lists show
// until their claim-by date.
#include "events/loading/event_requests.hpp"

#include <gtest/gtest.h>

#include "events/loading/event_loading.hpp"
#include "model/state/game.hpp"
#include "model/state/shop_event.hpp"
#include "platform/clock/clock.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

using std::chrono::hours;

// Ties each test to one fake-server session. The game is a singleton that outlives the fixture, so
// the destructor resets its data; otherwise the calendar or boards filled by one test would still
// be there when the next one starts.
class EventRequestsSceneTest : public testing::SceneTest {
  protected:
    EventRequestsSceneTest() {
        GameEventLoading::ClearHooks();
        ProvideController();
        Connect();
        Steps(1);
    }
    ~EventRequestsSceneTest() override { Game::Instance().ResetGameData(); }

    // Gives the JSON text of the latest request on the route. With nothing sent it returns
    // "(none)", because back() on an empty list is undefined and a missing request should fail the
    // comparison with readable text. Comparing text also tells the number 4711 from the string
    // "4711", which is what the id tests rely on.
    std::string LastBody(const std::string& route) const {
        const auto sent = Sent(route);
        return sent.empty() ? std::string("(none)") : boost::json::serialize(sent.back().body);
    }
    // Runs a request routine to its reply.
    void Run(Routine routine, const std::string& route, const std::string& reply) {
        Component* host = controller.host;
        // The routine has to run one step before the answer, so that its request is already out
        // when the reply for the route arrives.
        host->StartRoutine(std::move(routine));
        Steps(1);
        Answer(route, reply);
    }
};

TEST_F(EventRequestsSceneTest, TheEventIdTravelsInTheFormEachRouteReads) {
    Response members, alliance, user;
    // The response object is handed to the routine and read after Run returns, so it is declared
    // in the test and outlives the routine.
    Run(EventRequests::GetAllianceEventMembers(members, 4711), EventRequests::EventMembersRoute,
        R"({"code":200,"msg":{"members":[]}})");
    EXPECT_EQ(LastBody(EventRequests::EventMembersRoute), R"({"eventId":4711})");
    EXPECT_EQ(members.Code(), 200);
    Run(EventRequests::GetAllianceEventHistory(alliance), EventRequests::AllianceEventsHistoryRoute,
        R"({"code":200})");
    Run(EventRequests::GetUserEventHistory(user), EventRequests::UserEventsHistoryRoute, R"({"code":200})");
    // The history routes take no event id, so their body is an empty object and not an absent one.
    EXPECT_EQ(LastBody(EventRequests::AllianceEventsHistoryRoute), "{}");
    EXPECT_EQ(LastBody(EventRequests::UserEventsHistoryRoute), "{}");
    // The prize claims: "eventId" as digits in a text, the leaderboard claim as a number.
    EXPECT_EQ(boost::json::serialize(EventRequests::ClaimEventRewardBody(4711, 3, "")),
              R"({"prizeId":3,"eventId":"4711"})");
    // A scope that isn't empty adds "kvkScope" after the other keys; the empty scope above leaves
    // the key out altogether.
    EXPECT_EQ(boost::json::serialize(EventRequests::ClaimEventRewardBody(4711, 3, "alliance")),
              R"({"prizeId":3,"eventId":"4711","kvkScope":"alliance"})");
    EXPECT_EQ(boost::json::serialize(EventRequests::ClaimEventLeaderboardBody(4711, "")),
              R"({"eventId":4711})");
    // The rankings modal's leaderboard claim: the id as text.
    EXPECT_EQ(boost::json::serialize(EventRequests::ClaimEventLeaderboardRewardBody(4711, "user")),
              R"({"eventId":"4711","kvkScope":"user"})");
}

TEST_F(EventRequestsSceneTest, OnlyASuccessRebuildsTheCalendar) {
    struct Case {
        const char* reply;
        std::vector<int> ids;
    };
    // The rows run in order against the same game, so each row starts from the calendar the
    // previous one left. The first keeps 1 and 3 and drops the "royale" entry. The next three
    // carry a failure code, no code, or an object in place of the list, and must leave {1, 3}
    // alone; id 9 would show up if a refused list were read. The last is a success with an empty
    // list, which does clear the calendar.
    const Case cases[] = {
        {R"({"code":200,"msg":[{"id":1,"scope":"solo"},{"id":2,"scope":"royale"},{"id":3,"scope":"shop"}]})",
         {1, 3}},
        {R"({"code":500,"msg":[{"id":9,"scope":"solo"}]})", {1, 3}},
        {R"({"msg":[{"id":9,"scope":"solo"}]})", {1, 3}},
        {R"({"code":200,"msg":{"events":[]}})", {1, 3}},
        {R"({"code":200,"msg":[]})", {}},
    };
    for (const Case& c : cases) {
        bool done = false;
        // The task is held in a local until the reply is in. Its callback writes to done, which is
        // declared before the task and so is destroyed after it.
        Task<> calendar = GameEventLoading::GetEventCalendarEvents([&done] { done = true; });
        Steps(1);
        Answer(EventRequests::GetCalendarRoute, c.reply);
        // The callback is expected after the refused replies too, so a caller waiting on it isn't
        // left hanging by an error.
        EXPECT_TRUE(done) << c.reply;
        std::vector<int> ids;
        for (const auto& event : Game::Instance().CalendarEvents) {
            ids.push_back(event->Id);
            EXPECT_TRUE(event->IsCalendarEvent);
        }
        EXPECT_EQ(ids, c.ids) << c.reply;
    }
}

TEST_F(EventRequestsSceneTest, ASuccessWithoutRowsEmptiesEveryBoard) {
    Game& game = Game::Instance();
    // Sends one rankings request and answers it before returning, so the boards can be checked
    // straight after each call.
    const auto rankings = [&](const char* reply) {
        Task<> boards = GameEventLoading::GetUserEventRankings(GameEvent::EventScope::UserEvent, 7);
        Steps(1);
        Answer(EventRequests::GetUserEventRankingsRoute, reply);
    };
    rankings(
        R"({"code":200,"msg":{"rows":{"users":[{"userId":1},{"userId":2}],"alliances":[{"allianceId":1}]}}})");
    EXPECT_EQ(game.UserEventLeaderboard.size(), 2u);
    EXPECT_EQ(game.AllianceEventLeaderboard.size(), 1u);
    // This reply lacks "rows" just like the next one; only the code differs, so the pair shows
    // that the code decides whether the boards are touched.
    rankings(R"({"code":500,"msg":{}})");
    EXPECT_EQ(game.UserEventLeaderboard.size(), 2u) << "a refusal keeps the boards";
    rankings(R"({"code":200,"msg":{}})");
    EXPECT_TRUE(game.UserEventLeaderboard.empty());
    EXPECT_TRUE(game.AllianceEventLeaderboard.empty());
    // The user scope travels as "user" and the id 7 as text.
    EXPECT_EQ(LastBody(EventRequests::GetUserEventRankingsRoute), R"({"eventId":"7","type":"user"})");
}

TEST(ActiveGameEventsTest, FinishedEventsStayUntilTheirClaimByDate) {
    const Clock::TimePoint now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + hours(12);
    ScopedTestClock clock(now);
    Game& game = Game::Instance();
    // The event list belongs to the shared game, so it is emptied before the test and again at its
    // end.
    game.m_GameEvents.clear();
    EXPECT_TRUE(game.ActiveGameEvents().empty());
    // Takes the three dates as offsets from the fixed noon, so negative values lie in the past.
    const auto add = [&](int id, Clock::Ticks start, Clock::Ticks finish, Clock::Ticks claimBy) {
        auto event = std::make_shared<GameEvent>();
        event->Id = id;
        event->StartDate = now + start;
        event->FinishDate = now + finish;
        event->ClaimByDate = now + claimBy;
        game.m_GameEvents.push_back(event);
    };
    add(1, -hours(5), hours(5), hours(6));    // running
    add(2, -hours(9), -hours(2), hours(3));   // finished, still claimable
    add(3, -hours(9), -hours(2), -hours(1));  // finished and past claiming
    add(4, hours(2), hours(9), hours(10));    // announced
    add(5, -hours(5), hours(1), hours(1));    // running, same start as 1
    std::vector<int> ids;
    for (const auto& event : game.ActiveGameEvents()) ids.push_back(event->Id);
    // Event 3 is gone because its claim-by date passed an hour ago. The rest are ordered by start:
    // 2 began nine hours ago, 1 and 5 five hours ago, and 4 begins in two hours. Events 1 and 5
    // tie and keep the order in which they were added.
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 5, 4}));
    game.m_GameEvents.clear();
}

}  // namespace
}  // namespace bluegray
