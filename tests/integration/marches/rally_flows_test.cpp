// The rallies against the local game server, with the player in alliance 77: the login's rally
// list fills both tables (the rally the player joined, with its start timer, and the rally aimed
// at the player), and the hall of war shows the rally marker; opening a rally is answered with the
// server's "onRefreshRally" push, which puts the player's rally in the offensive table as one of its
// marches; a member the rally does not hold cannot be sent home (the toast says so); the cancel's
// push takes the rally away again; and the map answers whether a monument was gathered.
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/march_start.hpp"
#include "marches/rallies/rally_operations.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace bluegray::integration {
namespace {

namespace mr = march_requests;

class RallyFlowsTest : public GameRootTest {
  protected:
    RallyFlowsTest() {
        // The world with a rally the player joined and a rally aimed at the player.
        dev.Reset();
        MakeRoot();
        root->Start();
    }

    bool GameShown() {
        return Pump([] {
            return Game::Instance().GameLoaded && !InterfaceBlocking::Instance().BlockUIActive &&
                   Game::Instance().m_Buildings[0] != nullptr;
        });
    }
    Response Run(const std::function<Routine(Response&)>& request) {
        auto response = std::make_shared<Response>();
        auto done = std::make_shared<bool>(false);
        GameManager::Instance()->StartRoutine([](Routine inner, std::shared_ptr<bool> finished) -> Routine {
            co_await std::move(inner);
            *finished = true;
        }(request(*response), done));
        EXPECT_TRUE(Pump([&] { return *done; }));
        return *response;
    }
    static std::size_t ToastCount() {
        UINotification* toasts = UINotification::Instance();
        return toasts != nullptr ? toasts->Queued().size() : 0;
    }
    static std::shared_ptr<Rally> Offensive(std::uint64_t id) {
        const auto& table = Game::Instance().OffensiveRallies();
        return table.contains(id) ? table.at(id) : nullptr;
    }

    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
    ScopedFixtureFile rallies_{"rallies-world.json", "rallies.json"};
};

TEST_F(RallyFlowsTest, TheListTheStartPushTheRefusedReleaseAndTheCancel) {
    ASSERT_TRUE(GameShown());
    Game& game = Game::Instance();
    ASSERT_TRUE(Pump([&] { return !game.OffensiveRallies().empty() && !game.DefensiveRallies().empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(rallies::kGetRallies).at(0)), "{}");
    ASSERT_TRUE(Offensive(2001));
    EXPECT_TRUE(Offensive(2001)->CountsAsMarch);  // the player joined it
    EXPECT_TRUE(game.DefensiveRallies().contains(3002));
    EXPECT_EQ(game.DefensiveRallies().at(3002)->Target->ID, 1001u);
    const auto& timers = game.StartRallyTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers.front()->ActiveRally->ID, 2001u);
    EXPECT_GT(timers.front()->TimeLeft(), 0);
    // The hall of war (tile 12 of the fixture city) shows the rally marker.
    EXPECT_TRUE(Pump([] {
        const CityView* view = CityView::Current();
        const UICityTileComponent* hall = view != nullptr ? view->GetCityTileScript(12) : nullptr;
        return hall != nullptr && hall->IndicatorShown() == "rally_on_notification";
    }));

    // Every slot is taken (the march to the monster, the gathering and the joined rally, which the
    // server counts as the client does): the gathering comes home first.
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerGatheringsInfo().size() == 1; }));
    march_start::StartGatheringRecall(601);
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerGatheringsInfo().empty(); }));
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerMarchesInfo().size() == 2; }));
    dev.AdvanceClock(40);
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerMarchesInfo().size() == 1; }));

    // The player opens a rally on the neighbour's castle: the server keeps the body and pushes it.
    rallies::StartRallyArgs args;
    args.minutes = 5;
    args.troopsJson = boost::json::parse(R"({"1": {"3": 10}})").as_object();
    args.coordFinished = {6462, 470};
    rallies::StartRally(args);
    ASSERT_TRUE(Pump([] { return Offensive(1001) != nullptr; }));
    ASSERT_TRUE(Pump([] { return !InterfaceBlocking::Instance().BlockUIActive; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(mr::kStartRally).at(0)),
              R"({"minutes":"5","troops":{"1":{"3":10}},"x":"6462","y":"470","usedAutoSelect":"False"})");
    const auto own = Offensive(1001);
    EXPECT_TRUE(own->IsOffensive);
    EXPECT_TRUE(own->CountsAsMarch);
    EXPECT_EQ(own->Minutes, 5u);
    EXPECT_EQ(own->InitTime, own->StartTime - std::chrono::minutes(5));
    EXPECT_TRUE(own->Members->contains(1001));

    // A player the rally does not hold cannot be sent home.
    const std::size_t toasts = ToastCount();
    rallies::ReleaseRallyMember(4242);
    ASSERT_TRUE(Pump([&] { return ToastCount() == toasts + 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(rallies::kReleaseRallyMember).at(0)),
              R"({"fromUserId":4242})");
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());

    // The cancel's push takes the rally out of the table.
    EXPECT_EQ(Run([](Response& r) { return mr::CancelStartRally(r); }).Code(), 200);
    ASSERT_TRUE(Pump([] { return Offensive(1001) == nullptr; }));
    EXPECT_TRUE(Offensive(2001));
}

TEST_F(RallyFlowsTest, TheMapAnswersWhetherAMonumentWasGathered) {
    ASSERT_TRUE(GameShown());
    for (const auto& [id, gathered] :
         std::vector<std::pair<std::uint64_t, bool>>{{7001, true}, {7002, false}}) {
        const Response reply = Run([id = id](Response& r) {
            JsonObject body;
            body["monumentId"] = id;
            return RequestManager::Instance().Send("map.mapHandler.isMonumentGathered", std::move(body), r);
        });
        ASSERT_EQ(reply.Code(), 200);
        EXPECT_EQ(reply.Message().at("gathered").as_bool(), gathered) << id;
    }
}

}  // namespace
}  // namespace bluegray::integration
