// The event list as the running game loads it from the local server, the server's event pushes
// and the two prize claims with their bodies as the server receives them.
#include "core/game/game_manager.hpp"
#include "events/loading/event_loading.hpp"
#include "events/loading/event_requests.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/variants/shop/shop_events.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "platform/clock/clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace bluegray::integration {
namespace {

class EventsLoadingTest : public LoadedGameTest {
  protected:
    EventsLoadingTest() : LoadedGameTest(Root::Started) {}
};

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
    ASSERT_TRUE(Pump([] {
        return ListedIds() == std::vector<int>{101, 102, 103, 104, 150, 152, 151, 105, 106,
                                               120, 121, 122, 140, 170, 109, 130, 110};
    }));
    ASSERT_TRUE(Game::Instance().ShopEvents.has_value());
    ASSERT_EQ(Game::Instance().ShopEvents->size(), 1u);
    EXPECT_EQ(Game::Instance().ShopEvents->front()->Id, 201);
    EXPECT_EQ(dev.Requests("city.cityHandler.getEvents").size(), 1u);
    // The world's events run now and end within weeks, as a live server's do, and its alliance
    // and VIP missions are dealt anew within a day.
    const Clock::TimePoint now = Clock::ServerNow();
    const auto runsNow = [now](const BasicEvent& event) {
        EXPECT_LT(event.StartDate, now) << event.Id;
        EXPECT_GT(event.FinishDate, now) << event.Id;
        EXPECT_LT(event.FinishDate, now + std::chrono::days(28)) << event.Id;
    };
    for (const auto& event : Game::Instance().m_GameEvents) runsNow(*event);
    for (const auto& event : *Game::Instance().ShopEvents) runsNow(*event);
    EXPECT_GT(GameManager::dateForVipQuestsRefresh, now);
    EXPECT_LE(GameManager::dateForVipQuestsRefresh, now + std::chrono::days(1));
    EXPECT_EQ(GameManager::dateForAllianceQuestsRefresh, GameManager::dateForVipQuestsRefresh);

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

// The shop's three offers as the server keeps them: one the player can trade, one too expensive,
// one used up. A trade spends the token on the server and is counted by the offer; the server's
// refusals change nothing.
TEST_F(EventsLoadingTest, ShopTradesAreCountedOnlyWhenTheServerTakesTheTokens) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Game::Instance().ShopEvents && !Game::Instance().ShopEvents->empty(); }));
    const auto shop = Game::Instance().ShopEvents->front();
    ASSERT_EQ(shop->ShopItems.size(), 4u);
    const std::int32_t held = 1;  // the fixture player's common tokens (item 1044)
    const auto offer = [&](int id) { return shop->FindItem(id); };
    EXPECT_TRUE(offer(1)->CanBePurchased(held, 0));
    EXPECT_TRUE(offer(2)->TooExpensive(held, 0));
    EXPECT_TRUE(offer(3)->Unavailable());
    EXPECT_EQ(offer(1)->RequiredCommonTokens, 1) << "item 1044 is a common token of the catalogue";

    int done = 0;
    const auto trade = [&](int id) {
        const int before = done;
        shop_events::ShopEventTrade(201, id, 1, [&done] { ++done; });
        EXPECT_TRUE(Pump([&] { return done == before + 1; }));
    };
    trade(2);
    trade(3);
    EXPECT_EQ(offer(2)->Purchases, 0);
    EXPECT_EQ(offer(3)->Purchases, 1);
    trade(1);
    EXPECT_EQ(offer(1)->Purchases, 1);
    const JsonObject state = dev.State();
    EXPECT_EQ(boost::json::serialize(state.at("shop").at("purchases")),
              R"({"201:1":1,"201:2":0,"201:3":1,"201:4":0})");
    EXPECT_FALSE(state.at("items").as_object().contains("1044")) << "the token was spent";
    EXPECT_EQ(
        boost::json::serialize(dev.Requests("city.eventHandler.collectShopItems")),
        R"([{"id":2,"eventId":201,"amount":1},{"id":3,"eventId":201,"amount":1},{"id":1,"eventId":201,"amount":1}])");
}

// The boards of each scope and the alliance event's members, with their bodies as the server
// receives them.
TEST_F(EventsLoadingTest, TheBoardsFollowTheEventsScope) {
    ASSERT_TRUE(Loaded());
    using Scope = GameEvent::EventScope;
    struct Case {
        Scope scope;
        std::size_t users, alliances, kingdoms, wonder;
    };
    const Case cases[] = {
        {Scope::AllianceEvent, 0, 2, 0, 0},
        {Scope::KVKEvent, 1, 1, 2, 0},
        {Scope::SuperWonder, 100, 10, 3, 5},
        {Scope::BattleRoyaleEvent, 1, 0, 0, 0},
    };
    Game& game = Game::Instance();
    for (const Case& c : cases) {
        bool shown = false;
        Task<> boards = GameEventLoading::GetUserEventRankings(c.scope, 104, [&shown] { shown = true; });
        ASSERT_TRUE(Pump([&] { return shown; })) << static_cast<int>(c.scope);
        EXPECT_EQ(game.UserEventLeaderboard.size(), c.users) << static_cast<int>(c.scope);
        EXPECT_EQ(game.AllianceEventLeaderboard.size(), c.alliances) << static_cast<int>(c.scope);
        EXPECT_EQ(game.KingdomEventLeaderboard.size(), c.kingdoms) << static_cast<int>(c.scope);
        EXPECT_EQ(game.AllianceTimeSuperWonderEventLeaderboard.size(), c.wonder) << static_cast<int>(c.scope);
    }
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.leaderboardHandler.getUserEventRankings")),
              R"([{"eventId":"104","type":"alliance"},{"eventId":"104","type":"kvk"},)"
              R"({"eventId":"104","type":"superwonder"},{"eventId":"104"}])");

    Response members;
    RoutineHandle run =
        Engine::Current().StartRoutine(EventRequests::GetAllianceEventMembers(members, 104), {});
    ASSERT_TRUE(Pump([&] { return !run.IsRunning(); }));
    EXPECT_EQ(members.Code(), 200);
    const JsonNode* list =
        members.Message().is_object() ? members.Message().as_object().if_contains("members") : nullptr;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->as_array().size(), 2u);
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.allianceHandler.eventMembers")),
              R"([{"eventId":104}])");
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

}  // namespace
}  // namespace bluegray::integration
