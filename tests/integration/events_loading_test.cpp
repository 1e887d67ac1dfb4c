// The event list as the running game loads it from the local server, the server's event pushes
// and the two prize claims with their bodies as the server receives them.
#include "events/loading/event_loading.hpp"
#include "events/model/game_event_kinds.hpp"
#include "integration/hud_game_fixture.hpp"
#include "model/state/game.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

using EventsLoadingTest = HudGameTest;

std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const auto& event : Game::Instance().m_GameEvents) ids.push_back(event->Id);
    return ids;
}

UserGameEvent* Solo(int id) {
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event->Id == id) return dynamic_cast<UserGameEvent*>(event.get());
    return nullptr;
}

TEST_F(EventsLoadingTest, TheGameLoadsTheListAndFollowsThePushes) {
    ASSERT_TRUE(Loaded());
    // The shop and royale entries are no events of the list; the shop event comes beside it.
    ASSERT_TRUE(Pump([] { return ListedIds() == std::vector<int>{101, 102, 103, 104, 105, 106}; }));
    ASSERT_TRUE(Game::Instance().ShopEvents.has_value());
    ASSERT_EQ(Game::Instance().ShopEvents->size(), 1u);
    EXPECT_EQ(Game::Instance().ShopEvents->front()->Id, 201);
    EXPECT_EQ(dev.Requests("city.cityHandler.getEvents").size(), 1u);

    JsonObject points;
    points["id"] = 101;
    points["points"] = 160;
    points["rank"] = 2;
    points["scope"] = "solo";
    ASSERT_GE(dev.Push("onRefreshEvent", points), 1);
    ASSERT_TRUE(Pump([] { return Solo(101) != nullptr && Solo(101)->Details.Points() == 160; }));
    EXPECT_EQ(Solo(101)->Details.Rank, 2);

    JsonObject prize;
    prize["eventId"] = 101;
    prize["rank"] = 2;
    prize["claimed"] = 0;
    ASSERT_GE(dev.Push("onRefreshLeaderboardPrize", prize), 1);
    ASSERT_TRUE(Pump([] { return Solo(101)->Details.HasClaimableLeaderBoardPrize(); }));
}

TEST_F(EventsLoadingTest, ClaimsSendTheirBodiesAndReadTheReply) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Solo(101) != nullptr; }));
    Solo(101)->Details.SetHasClaimableLeaderBoardPrize(true);

    Task<bool> milestone = GameEventLoading::ClaimEventReward(101, 1, "");
    ASSERT_TRUE(Pump([&] { return milestone.IsCompleted(); }));
    EXPECT_TRUE(milestone.Result());
    Task<bool> kvk = GameEventLoading::ClaimEventReward(105, 2, "user");
    ASSERT_TRUE(Pump([&] { return kvk.IsCompleted(); }));
    EXPECT_TRUE(kvk.Result());
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimEventPrize")),
              R"([{"prizeId":1,"eventId":"101"},{"prizeId":2,"eventId":"105","kvkScope":"user"}])");

    Task<bool> board = GameEventLoading::ClaimEventLeaderboard(101, "", true);
    ASSERT_TRUE(Pump([&] { return board.IsCompleted(); }));
    EXPECT_TRUE(board.Result());
    EXPECT_FALSE(Solo(101)->Details.HasClaimableLeaderBoardPrize());
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimLeaderboardPrize")),
              R"([{"eventId":101}])");

    // A refusal yields false and leaves the mark as it was.
    Solo(101)->Details.SetHasClaimableLeaderBoardPrize(true);
    JsonObject refused;
    refused["code"] = 500;
    dev.Reply("city.eventHandler.claimLeaderboardPrize", refused);
    Task<bool> again = GameEventLoading::ClaimEventLeaderboard(101, "", true);
    ASSERT_TRUE(Pump([&] { return again.IsCompleted(); }));
    EXPECT_FALSE(again.Result());
    EXPECT_TRUE(Solo(101)->Details.HasClaimableLeaderBoardPrize());
}

TEST_F(EventsLoadingTest, TheCalendarListsEveryScopeItShowsAndKeepsItsListOnARefusal) {
    ASSERT_TRUE(Loaded());
    bool done = false;
    Task<> calendar = GameEventLoading::GetEventCalendarEvents([&done] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    // The calendar (a calendar-only event and copies of the loaded ones) shows the shop entry as a
    // shop event and drops only the royale entry.
    const auto& listed = Game::Instance().CalendarEvents;
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed[6]->GameEventScope, GameEvent::EventScope::ShopEvent);
    for (const auto& event : listed) EXPECT_TRUE(event->IsCalendarEvent) << event->Id;

    JsonObject refused;
    refused["code"] = 500;
    dev.Reply("city.eventHandler.getCalendar", refused);
    done = false;
    Task<> again = GameEventLoading::GetEventCalendarEvents([&done] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(Game::Instance().CalendarEvents.size(), 7u);
}

}  // namespace
}  // namespace bluegray::integration
