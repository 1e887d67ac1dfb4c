// The arena event's six requests against the local server: each body passes the server's table of
// its route, and the server records it as sent.
#include "events/variants/arena/arena_requests.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager.hpp"
#include "integration/support/loaded_game_fixture.hpp"

namespace bluegray::integration {
namespace {

class ArenaRequestsTest : public LoadedGameTest {
  protected:
    ArenaRequestsTest() : LoadedGameTest(Root::Started) {}
    // Waits until the response has any code other than 0, so an error reply counts as answered
    // too. The response must be the one handed to the routine, and a fresh one: a reused response
    // still holds its old code and would end the wait at once.
    bool Answered(Routine routine, Response& response) {
        GameManager::Instance()->StartRoutine(std::move(routine));
        return Pump([&] { return response.Code() != 0; });
    }
};

TEST_F(ArenaRequestsTest, EveryBodyPassesTheServersTable) {
    ASSERT_TRUE(Loaded());
    const JsonNode troops = boost::json::parse(R"({"1": {"1": 10, "2": 5}})");
    Response join, cancel, leave, ticket, preset, history;
    ASSERT_TRUE(Answered(arena::JoinArena(join, "1001", troops), join));
    ASSERT_TRUE(Answered(arena::CancelJoinArena(cancel), cancel));
    ASSERT_TRUE(Answered(arena::ExitArena(leave), leave));
    ASSERT_TRUE(Answered(arena::PurchaseArenaTicket(ticket, "1001"), ticket));
    ASSERT_TRUE(Answered(arena::UnlockArenaPreset(preset, 2), preset));
    ASSERT_TRUE(Answered(arena::GetBattleRoyaleEventHistory(history), history));
    // Checked once after all six requests, so a rejected body of any of them shows here.
    EXPECT_EQ(boost::json::serialize(dev.Violations()), "[]");
    EXPECT_EQ(boost::json::serialize(dev.Requests(arena::JoinArenaRoute).back()),
              R"({"id":"1001","troops":{"1":{"1":10,"2":5}}})");
    EXPECT_EQ(boost::json::serialize(dev.Requests(arena::PurchaseArenaTicketRoute).back()),
              R"({"id":"1001"})");
    // The slot goes in as the number 2 and is sent as text. Comparing the whole list also proves
    // that the request was sent once.
    EXPECT_EQ(boost::json::serialize(dev.Requests(arena::UnlockArenaPresetRoute)), R"([{"slot":"2"}])");
    // These three carry no data: one request each, with an empty object as its body.
    for (const char* route :
         {arena::CancelJoinArenaRoute, arena::ExitArenaRoute, arena::RoyaleEventHistoryRoute})
        EXPECT_EQ(boost::json::serialize(dev.Requests(route)), "[{}]") << route;
    EXPECT_EQ(leave.Code(), 200);
    EXPECT_EQ(preset.Code(), 200);
}

}  // namespace
}  // namespace bluegray::integration
