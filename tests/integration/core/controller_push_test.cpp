// The main-scene controller against the local game server, started by the composition root: each
// accepted login registers the push routes on its new connection, after a re-login a push reaches
// the model and its event once, and a domain module's handler gets the pushes of its route.
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

// A domain of the test's own: it handles one route (taken from the store) and counts where its
// pushes run.
class TileModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "tiles"; }
    void Install(DomainContext& context) override {
        context.HandlePush("onRefreshConversionPath", [this](const JsonNode& body) {
            bodies.push_back(boost::json::serialize(body));
            onMainThread = onMainThread && Engine::IsMainThread();
        });
    }
    std::vector<std::string> bodies;
    bool onMainThread = true;
};

class ControllerIntegrationTest : public GameRootTest {
  protected:
    ControllerIntegrationTest() {
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 5));
        MakeRoot();
        // Every route of the list has its domain: the test's module takes one from the store.
        root->Pushes().ClearHandler("onRefreshConversionPath", "store");
        auto module = std::make_unique<TileModule>();
        tiles = module.get();
        root->Install(std::move(module));
    }

    TileModule* tiles = nullptr;
};

TEST_F(ControllerIntegrationTest, AfterAReloginEachPushIsHandledOnce) {
    std::vector<std::uint32_t> amounts;
    Subscription goldWatch =
        GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { amounts.push_back(amount); });
    int logins = 0;
    Subscription loginWatch =
        GameManager::Lifecycle.LoginAccepted.Subscribe([&](const JsonNode&, User*) { ++logins; });
    // A moment after the game has started the server pushes the player's state, its gold among the
    // first and the research levels (0 until then) after it: the test's own push goes after those, so
    // that nothing the server sends overwrites it.
    const auto serversGoldPush = [&] {
        const auto& research = Game::Instance().m_Researches[1];
        return std::find(amounts.begin(), amounts.end(), 760u) != amounts.end() && research != nullptr &&
               research->level == 1;
    };
    root->Start();
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded && serversGoldPush(); }));
    ASSERT_TRUE(dev.WaitForSessions(1, 5s));
    amounts.clear();
    ASSERT_EQ(dev.Push("onRefreshGold", JsonObject{{"gold", JsonObject{{"amount", 5}}}}), 1);
    ASSERT_TRUE(Pump([&] { return amounts.size() == 1; }));
    EXPECT_EQ(amounts.back(), 5u);

    amounts.clear();
    root->Controller()->ReInitGame();
    ASSERT_TRUE(Pump([&] { return logins == 2 && Game::Instance().GameLoaded && serversGoldPush(); }));
    ASSERT_TRUE(dev.WaitForSessions(1, 5s));
    ASSERT_EQ(dev.Push("onRefreshGold", JsonObject{{"gold", JsonObject{{"amount", 6}}}}), 1);
    ASSERT_TRUE(Pump([&] { return !amounts.empty() && amounts.back() == 6u; }));
    for (int i = 0; i < 50; ++i) engine->Step(0.02);  // room for a duplicate to show
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), 6u), 1) << "the push was handled more than once";
    EXPECT_EQ(amounts.back(), 6u);
    EXPECT_EQ(Game::Instance().GoldAmount(), 6u);
}

TEST_F(ControllerIntegrationTest, ADomainModulesHandlerGetsItsRoutesPushesOnTheMainThread) {
    EXPECT_EQ(root->Pushes().Owner("onRefreshConversionPath"), "tiles");
    root->Start();
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    // The game's own session, and only that one, takes the push: one still closing (a connection
    // the game replaced, an earlier test's) would get it too.
    ASSERT_TRUE(dev.WaitForSessions(1, 10s)) << dev.Sessions() << " sessions";
    ASSERT_EQ(dev.Push("onRefreshConversionPath", JsonObject{{"x", 3}}), 1);
    ASSERT_TRUE(Pump([&] { return !tiles->bodies.empty(); }));
    for (int i = 0; i < 25; ++i) engine->Step(0.02);
    EXPECT_EQ(tiles->bodies, std::vector<std::string>{R"({"x":3})"});
    EXPECT_TRUE(tiles->onMainThread);
}

}  // namespace
}  // namespace bluegray::integration
