// The game start end to end against the local game server: login, configuration, init and
// post-init data arrive in that order, the finishing steps run in order, the model holds the fixture
// world's player, and the first pushes after post-init reach the model.
#include "core/game/headless_game.hpp"
#include "core/net/session_services.hpp"
#include "integration/devserver.hpp"
#include "integration/engine_pump.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

// Runs a headless game against the local server on an engine the tests step themselves. The
// constructor clears the state that outlives a test (settings store, server, shared game model),
// StartGame() begins the login, and Pump() drives the engine until a condition holds. The tests
// then read the game's recorded times, steps and output lines, and the shared model.
class GameStartTest : public ::testing::Test {
protected:
    // The member initialisers have run by now, so the temporary folder and the engine already
    // exist when this body points the stores at the folder.
    GameStartTest() : dev(DevServer::FromEnvironment()) {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 9));
        SessionServices::Current().SetProductActiveServer(dev.Info().host);
        dev.Reset();
        Game::Instance().ResetGameData();
        // The model is one instance for the whole process. Starting from a null user makes the
        // later non-null check prove that this test's login filled it.
        Game::Instance().m_User = nullptr;
    }
    ~GameStartTest() override {
        // The game's output callback writes to lines, which is declared last and so destroyed
        // first. Ending the game here, ahead of the engine, keeps both alive for as long as it
        // runs.
        game.reset();
        engine.reset();
        dev.Reset();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    template <typename Condition>
    bool Pump(Condition done, std::chrono::milliseconds timeout = 20s) {
        return PumpUntil(*engine, std::move(done), timeout);
    }
    void StartGame() {
        game = std::make_unique<HeadlessGame>(HeadlessGameOptions{dev.Info().host, dev.Info().gatePort, dev.Info().caFile},
                                              [this](const std::string& line) { lines.push_back(line); });
        game->Start();
    }
    // Gives the position of the step's first occurrence, or Steps().size() when it never ran, so
    // callers must rule out that value before comparing positions.
    std::size_t StepIndex(std::string_view step) const {
        const auto& steps = game->Steps();
        return static_cast<std::size_t>(std::find(steps.begin(), steps.end(), step) - steps.begin());
    }

    bluegray::testing::TempDir dir;
    DevServer dev;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::unique_ptr<HeadlessGame> game;
    std::vector<std::string> lines;
};

TEST_F(GameStartTest, LoginInitAndPostInitArriveAndTheFinishingStepsRunInOrder) {
    StartGame();
    ASSERT_TRUE(Pump([&] { return game->Loaded() && game->PostInitArrived() && game->PushCount() >= 3; }))
        << (lines.empty() ? "no output" : lines.back());
    const auto& t = game->Time();
    // The times are optionals dereferenced below, so an absent one has to end the test here.
    ASSERT_TRUE(t.config && t.login && t.init && t.postInit && t.firstPush);
    EXPECT_LE(*t.config, *t.login);  // the configuration comes with the gate reply
    EXPECT_LE(*t.login, *t.init);
    EXPECT_LE(*t.init, *t.postInit);
    EXPECT_LE(*t.postInit, *t.firstPush);
    EXPECT_EQ(t.handshakes.size(), 2u);  // gate and connector

    const std::vector<std::string> order = {"CellSubscriptionManager.unsubscribeOnEnableOrDisable",
                                            "StartHeartbeatCheck", "UpdateLocalizations", "NotifyAcountLoggedIn",
                                            "LoadRallies", "LoadAchievements", "LoadEvents",
                                            "UnBlockUI gameStart", "HideStartSceneOverlays"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A missing step has the index size(), which would pass the order check below as merely
        // late.
        ASSERT_LT(StepIndex(order[i]), game->Steps().size()) << order[i];
        if (i > 0) {
            EXPECT_LT(StepIndex(order[i - 1]), StepIndex(order[i])) << order[i];
        }
    }

    const Game& model = Game::Instance();
    EXPECT_TRUE(model.GameLoaded);
    ASSERT_NE(model.m_User, nullptr);
    EXPECT_EQ(model.m_User->Id, 1001u);
    EXPECT_EQ(model.m_User->Name, "Commander");
    EXPECT_EQ(model.m_User->KingdomId, 12);
    EXPECT_EQ(Game::KingdomLandmarks.size(), 4u);
    EXPECT_NE(model.m_Buildings[0], nullptr);
    EXPECT_NE(model.m_buildingTimers.at(1), nullptr);
    EXPECT_EQ(model.m_Bookmarks.size(), 1u);
    EXPECT_EQ(model.m_GoldAmount, 760u);  // the gold push after the player's 750
    EXPECT_NE(model.getResource(1), nullptr);
    EXPECT_EQ(model.m_User->Power, 1250);
}

TEST_F(GameStartTest, ARefusedLoginRequestsNoGameData) {
    // Set before the start, so the reply is in place when the login asks for it.
    dev.Reply("connector.entryHandler.entry", JsonObject{{"code", 1005}, {"msg", "banned"}});
    StartGame();
    ASSERT_TRUE(Pump([&] { return game->Time().login.has_value(); }));
    // An absence cannot be waited for, so 25 steps of 0.02 s give a wrongly sent init half a
    // second of game time to show up.
    for (int i = 0; i < 25; ++i) engine->Step(0.02);
    EXPECT_FALSE(game->Loaded());
    EXPECT_FALSE(game->Time().init.has_value());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[login] refused: banned (banned)"), lines.end());
}

}  // namespace
}  // namespace bluegray::integration
