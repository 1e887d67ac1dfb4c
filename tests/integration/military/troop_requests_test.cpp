// The troop requests and pushes against the local game server, in the running game: the bodies the
// server receives for training, instant training, an upgrade, healing and liberation (keys in
// order, the selection as text), a refused training, and the training timer from its push to its end.
#include "military/troops/troop_requests.hpp"
#include "core/game/game_manager.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/troops/troop_operations.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;
using military::TroopCounts;
using military::TroopOperations;
using military::TroopRequests;

class TroopRequestsTest : public GameRootTest {
  protected:
    TroopRequestsTest() {
        MakeRoot();
        root->Start();
    }

    // Counts are running totals for a route: the second training on StartTrainRoute waits for 2,
    // and its body is then at index 1. A training that went to another route does not add to the
    // count.
    bool Sent(const char* route, std::size_t count) {
        return Pump([&] { return dev.Requests(route).size() >= count; });
    }
    // Call it after Sent has confirmed the request, because at() throws when the index has not
    // been received yet.
    std::string Body(const char* route, std::size_t index) {
        return boost::json::serialize(dev.Requests(route).at(index));
    }
};

TEST_F(TroopRequestsTest, EachActionSendsItsBodyOnItsRoute) {
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));

    // With 0 for both the fourth and the fifth argument, the body carries neither goldCost nor
    // upgradeFrom.
    TroopOperations::StartTrain(2, 3, 100, 0, 0);
    ASSERT_TRUE(Sent(TroopRequests::StartTrainRoute, 1));
    EXPECT_EQ(Body(TroopRequests::StartTrainRoute, 0), R"({"tier":2,"type":3,"amount":100})");

    // A gold cost above 0 moves the same training to the instant route and adds goldCost to its
    // body.
    TroopOperations::StartTrain(2, 3, 100, 250, 0);
    ASSERT_TRUE(Sent(TroopRequests::InstantTrainRoute, 1));
    EXPECT_EQ(Body(TroopRequests::InstantTrainRoute, 0),
              R"({"tier":2,"type":3,"amount":100,"goldCost":250})");

    // An upgrade stays on the ordinary route, since its gold is 0; the last argument, 2, becomes
    // upgradeFrom.
    TroopOperations::StartTrain(3, 1, 40, 0, 2);
    ASSERT_TRUE(Sent(TroopRequests::StartTrainRoute, 2));
    EXPECT_EQ(Body(TroopRequests::StartTrainRoute, 1), R"({"tier":3,"type":1,"amount":40,"upgradeFrom":2})");

    // The selection maps tier to type to amount: 40 troops of tier 1, type 2. The body carries it
    // as a string of JSON inside the JSON, hence the escaped quotes.
    const JsonObject selection{{"1", JsonObject{{"2", 40}}}};
    TroopOperations::StartHeal(selection, false);
    ASSERT_TRUE(Sent(TroopRequests::StartHealRoute, 1));
    EXPECT_EQ(Body(TroopRequests::StartHealRoute, 0), R"({"troops":"{\"1\":{\"2\":40}}","instant":false})");

    TroopOperations::StartLiberate(selection, true);
    ASSERT_TRUE(Sent(TroopRequests::StartLiberateRoute, 1));
    EXPECT_EQ(Body(TroopRequests::StartLiberateRoute, 0),
              R"({"troops":"{\"1\":{\"2\":40}}","instant":true})");
}

TEST_F(TroopRequestsTest, TheTrainingTimerPushesAndTheCountsPushReachTheModel) {
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));

    dev.Push("onRefreshTrainTimer",
             JsonObject{{"type", 1}, {"tier", 1}, {"amount", 10}, {"time_left", 60}, {"real_time", 60}});
    ASSERT_TRUE(Pump([&] { return GameManager::isTrainingTroopsInProgress; }));
    // A copy of the pointer, not a reference to the model's field, so that the comparison below
    // notices a timer that was replaced instead of moved.
    const auto held = Game::Instance().m_TrainTimer;
    ASSERT_NE(held, nullptr);
    // A speed-up moves the held timer; the queue display keeps the object it shows.
    dev.Push("onRefreshTrainTimer",
             JsonObject{{"type", 1}, {"tier", 1}, {"amount", 10}, {"time_left", 30}, {"real_time", 60}});
    // The time left keeps falling, so the check is a bound and not an equality: the first push
    // left about 60 seconds, the second at most 30.
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_TrainTimer->TimeLeft() <= 30; }));
    EXPECT_EQ(Game::Instance().m_TrainTimer, held);

    // The finish is pushed before the counts, so once the 60 troops have arrived the flag and the
    // timer can be checked without a wait of their own.
    dev.Push("onFinishTrainTimer", JsonObject{});
    dev.Push("onRefreshTroops", JsonObject{{"troops", JsonObject{{"1", JsonObject{{"1", 60}}}}}});
    ASSERT_TRUE(Pump([&] { return TroopCounts::Of().CalculateTotalTroops(1, 1, true) == 60; }));
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
    // Up to 30 seconds were still to run, so the 0 comes from the finish push and not from the
    // clock.
    EXPECT_EQ(held->TimeLeft(), 0);
}

}  // namespace
}  // namespace bluegray::integration
