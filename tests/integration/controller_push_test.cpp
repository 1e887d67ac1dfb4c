// The main-scene controller against the local game server: each accepted login registers the push
// routes on its new connection, and after a re-login a push reaches the model and its event once.
#include "core/game/game_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/session_services.hpp"
#include "integration/devserver.hpp"
#include "integration/engine_pump.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

// Logs in twice through one session manager and counts what a gold push from the server causes
// after each login. The fixture puts data folder, settings, preferences and session services in
// place around an engine that only moves when stepped, and undoes the shared ones afterwards. In
// the test, a hook subscribes to the login replies and registers the push routes on the client of
// that moment, so a push runs from the server through that client to the controller's gold event,
// where the amounts are collected.
class ControllerIntegrationTest : public ::testing::Test {
protected:
    ControllerIntegrationTest() : dev(DevServer::FromEnvironment()) {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 5));
        SessionServices::Set(&services);
        // Read before the overwrite below, so that the destructor can put the earlier server back.
        activeServer = services.ProductActiveServer();
        services.SetProductActiveServer(dev.Info().host);
        dev.Reset();
    }
    ~ControllerIntegrationTest() override {
        // The hook captures locals of the test body by reference, so it must not stay set once the
        // test is over.
        GameManager::CreateSubscribersHook = nullptr;
        engine.reset();
        dev.Reset();
        services.SetProductActiveServer(activeServer);
        SessionServices::Set(nullptr);
        Settings::ResetInstance();
        SetDataFolder({});
    }

    template <typename Condition>
    bool Pump(Condition done, std::chrono::milliseconds timeout = 15s) {
        return PumpUntil(*engine, std::move(done), timeout);
    }

    testing::TempDir dir;
    DevServer dev;
    SessionServices services;
    std::string activeServer;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

TEST_F(ControllerIntegrationTest, AfterAReloginEachPushIsHandledOnce) {
    auto* session = SceneObject::Create("PomeloManager")->AddComponent<PomeloManager>();
    session->gatePort = dev.Info().gatePort;
    session->SetClientFactory([this](const std::string& host, int port, PomeloClient::ConnectionClosed onClosed) {
        TlsOptions tls;
        tls.extraCaFile = dev.Info().caFile;
        tls.connectTimeout = 5s;
        return std::make_shared<PomeloClient>(std::make_unique<WebSocket>(host, port, tls), std::move(onClosed));
    });

    // What the intake of the initial data does with each accepted login: register on its connection.
    int logins = 0;
    // Declared outside the hook, because the hook returns before the login replies arrive and the
    // subscription has to last for both of them.
    Subscription loginWatch;
    GameManager::CreateSubscribersHook = [&](GameManager& controller) {
        loginWatch = session->UserData.Subscribe([&](const JsonNode& reply) {
            // A reply without data or without a client registers nothing and is not counted, so
            // logins equals the number of registrations.
            if (reply.is_null() || !session->Client()) return;
            controller.DefineGameEventDelegates(*session->Client());
            ++logins;
        });
    };
    GameManager* controller = SceneObject::Create("_Game Manager")->AddComponent<GameManager>();
    std::vector<std::uint32_t> amounts;
    Subscription goldWatch = GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { amounts.push_back(amount); });
    engine->Step(0.02);
    engine->Step(0.02);  // the start routine has subscribed

    controller->InitGame();
    ASSERT_TRUE(Pump([&] { return logins == 1; }));
    ASSERT_TRUE(dev.WaitForSessions(1, 5s));
    ASSERT_EQ(dev.Push("onRefreshGold", JsonObject{{"gold", JsonObject{{"amount", 5}}}}), 1);
    ASSERT_TRUE(Pump([&] { return amounts.size() == 1; }));

    controller->ReInitGame();
    ASSERT_TRUE(Pump([&] { return logins == 2; }));
    ASSERT_TRUE(dev.WaitForSessions(1, 5s));
    ASSERT_EQ(dev.Push("onRefreshGold", JsonObject{{"gold", JsonObject{{"amount", 6}}}}), 1);
    // Waits for two or more: with an exact 2, a duplicate arriving in the same step would make it
    // 3 and run into the timeout.
    ASSERT_TRUE(Pump([&] { return amounts.size() >= 2; }));
    // 50 steps of 0.02 are one second of engine time; a second handling of the push would leave 5,
    // 6, 6.
    for (int i = 0; i < 50; ++i) engine->Step(0.02);  // room for a duplicate to show
    EXPECT_EQ(amounts, (std::vector<std::uint32_t>{5, 6}));
    EXPECT_EQ(Game::Instance().GoldAmount(), 6u);
}

}  // namespace
}  // namespace bluegray::integration
