// The session manager and the connection monitor against the local game server: a login from the
// gate to the connector with its initial data, each reply code's outcome, the configuration cache,
// and a connector killed and restarted in the middle of a session.
#include "core/net/config_cache.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/relogin_port.hpp"
#include "core/session_fakes.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/engine_pump.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "ui/ports/game_controller_port.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <source_location>
#include <thread>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;
using testing::RecordingServices;

// The device clock moved forward by a test: the heartbeat ages without the test waiting.
class OffsetClock final : public NetClock {
  public:
    // Real time plus the offset, so timestamps keep running between jumps: after one 16 s advance
    // each reading is 16 s ahead of the system clock.
    TimePoint Now() const override {
        return NetClock::System().Now() + std::chrono::milliseconds(offset_.load());
    }
    // Timers stay on the system clock and tick at their real period. Advancing the offset fires
    // nothing by itself; a callback notices the jump when it next compares times.
    std::unique_ptr<RepeatingTimer> StartRepeating(std::chrono::milliseconds period,
                                                   std::function<void()> tick) override {
        return NetClock::System().StartRepeating(period, std::move(tick));
    }
    // Advances add up: two calls of 8 s leave the clock 16 s ahead. Nothing here resets the
    // offset, so it lasts as long as the fixture.
    void Advance(std::chrono::milliseconds by) { offset_ += by.count(); }

  private:
    // Milliseconds. Atomic, so that a reading on another thread can overlap an advance made by the
    // test.
    std::atomic<std::int64_t> offset_{0};
};

class SessionIntegrationTest : public ::testing::Test {
  protected:
    // The previous active server is saved before it is overwritten, because the setting lives in a
    // shared instance that outlasts this fixture. The data folder is set first, so the settings
    // instance made after the reset belongs to this test's temporary folder.
    SessionIntegrationTest() : dev(DevServer::FromEnvironment()) {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        const std::vector<std::uint8_t> key(32, 3);
        SecurePreferences::Configure(key);
        services.Provide();
        activeServer = ActiveServer();
        ActiveServer() = dev.Info().host;
        dev.Reset();
        // A session left open would falsify the tests that wait for exactly one. The check is
        // non-fatal because a constructor cannot use the ASSERT macros, so the test body still
        // runs after a failure here.
        EXPECT_TRUE(dev.EndSessions(30s)) << "sessions of an earlier test stay open";
    }
    // The engine goes first, while the clock, services and hop list that the client factory and
    // session refer to still exist. Only then are the shared settings, services and data folder
    // put back for the next test.
    ~SessionIntegrationTest() override {
        engine.reset();
        dev.Reset();
        ActiveServer() = activeServer;
        services.Withdraw();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    // Port, clock and factory are all set before the single engine step, so the component's first
    // frame already sees the test's values. No login is started here; the caller does that.
    PomeloManager* MakeSession() {
        session = SceneObject::Create("PomeloManager")->AddComponent<PomeloManager>();
        session->gatePort = dev.Info().gatePort;
        session->SetClock(clock);
        // The default client, with the hops recorded.
        session->SetClientFactory(
            [this](const std::string& host, int port, PomeloClient::ConnectionClosed onClosed) {
                // Recorded when a client is made, before it connects, so a failed attempt counts
                // as a hop too.
                hops.push_back(host + ":" + std::to_string(port));
                TlsOptions tls;
                tls.extraCaFile = dev.Info().caFile;
                tls.connectTimeout = 5s;
                return std::make_shared<PomeloClient>(std::make_unique<WebSocket>(host, port, tls),
                                                      std::move(onClosed), clock);
            });
        engine->Step(0.02);
        return session;
    }

    // A reference, so the same accessor serves to save, replace and restore the value.
    static std::string& ActiveServer() {
        return ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveServer;
    }
    // The default source location is evaluated where Pump is called, so PumpUntil receives the
    // test's own line and not this helper's.
    template <typename Condition>
    Waited Pump(Condition done, std::chrono::milliseconds timeout = 15s,
                std::source_location where = std::source_location::current()) {
        return PumpUntil(*engine, std::move(done), timeout, where);
    }
    // Matches part of the text in any exception recorded so far. Reports accumulate, so a test
    // that waits for a text which may already be there has to clear the reporter first.
    bool Reported(const std::string& text) const {
        for (const auto& e : CrashReporter::Instance().Exceptions()) {
            if (e.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Logs in from the gate; the login reply (null when none came in time).
    JsonNode LogIn() {
        // The count is compared, not the published value, since the reply of an earlier login may
        // still be in UserData. WatchLogins must have been called before; otherwise the count
        // never moves and this returns null after the timeout.
        const auto before = logins;
        session->InitGame(std::nullopt);
        if (!Pump([&] { return logins > before; })) return nullptr;
        return session->UserData.Value();
    }
    void WatchLogins() {
        // Null values add nothing, so an empty initial or cleared value is not taken for a login.
        loginWatch =
            session->UserData.Subscribe([this](const JsonNode& v) { logins += v.is_null() ? 0 : 1; });
    }

    // Declared first and therefore destroyed last, after the members that may still use files in
    // it.
    testing::TempDir dir;
    DevServer dev;
    std::string activeServer;
    RecordingServices services;
    OffsetClock clock;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    PomeloManager* session = nullptr;
    std::vector<std::string> hops;
    int logins = 0;
    Subscription loginWatch;
};

TEST_F(SessionIntegrationTest, AFullLoginFromTheGateToTheConnectorWithItsInitialData) {
    MakeSession();
    WatchLogins();
    const JsonNode reply = LogIn();
    ASSERT_FALSE(reply.is_null()) << "no login reply";
    EXPECT_EQ(reply.at("code"), 200);
    EXPECT_EQ(session->UserId, "1001");
    EXPECT_EQ(static_cast<int>(session->UserPlayerSide), 1);
    // The whole list is compared, so a repeated attempt or a third connection fails the test as
    // well as a wrong address.
    EXPECT_EQ(hops, (std::vector<std::string>{dev.Info().host + ":" + std::to_string(dev.Info().gatePort),
                                              "127.0.0.1:" + std::to_string(dev.Info().connectorPort)}));
    EXPECT_EQ(session->ConfigData.Value().Table("version"), "devserver-config-2");
    EXPECT_TRUE(dev.WaitForSessions(1, 5s));

    session->GetGameData(false);
    // InitData is read right after this wait without one of its own: the test expects it to be
    // filled by the time PostInitData is.
    ASSERT_TRUE(Pump([&] { return !session->PostInitData.Value().is_null(); }));
    EXPECT_EQ(session->InitData.Value().at("player").at("id"), 1001);
    EXPECT_TRUE(session->PostInitData.Value().as_object().contains("quests"));
}

TEST_F(SessionIntegrationTest, AnInlineConfigurationIsServedFromTheCacheOnTheNextLogin) {
    MakeSession();
    WatchLogins();
    ASSERT_FALSE(LogIn().is_null());
    EXPECT_TRUE(session->GateData.Value().as_object().contains("configMd5Json"));
    const auto cachePath = dir.path() / ConfigCache::ConfigFile;
    // Waits for the write to end. Without this the file might not exist yet, and a late write
    // could replace the marker configuration stored below.
    session->FinishCacheWrite();
    ASSERT_TRUE(std::filesystem::exists(cachePath));

    // The server now sees an up-to-date version and sends no configuration: what the client
    // publishes can only come from its cache.
    ConfigCache(dir.path()).WriteConfig(boost::json::parse(R"({"version":"from the cache"})"));
    ASSERT_FALSE(LogIn().is_null());
    // The marker differs from the version the server sent at first, so a configuration fetched
    // again could not pass for the cached one.
    EXPECT_EQ(session->ConfigData.Value().ToNode(), boost::json::parse(R"({"version":"from the cache"})"));
}

TEST_F(SessionIntegrationTest, GateReplyCodes) {
    MakeSession();
    WatchLogins();
    struct Case {
        const char* reply;
        // Null when the case expects no call to the services; the count is then not checked.
        const char* call;
        const char* error;
    };
    const Case cases[] = {
        {R"({"code":2002})", "ShowMaintenance", "Response code: Maintenance"},
        {R"({"code":2003})", "ShowUpdatePopup", "Response code: OutdatedClient"},
        {R"({"code":3003})", nullptr, "Response code: UnknownConnector"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Both records are emptied for each case, so an error or popup of the previous reply
        // cannot satisfy this one.
        CrashReporter::Instance().Clear();
        services.calls.clear();
        dev.Reply(PomeloManager::GateRoute, boost::json::parse(c.reply).as_object());
        session->InitGame(std::nullopt);
        ASSERT_TRUE(Pump([&] { return Reported(c.error); }));
        if (c.call) {
            EXPECT_EQ(services.Count(c.call), 1u);
        }
        // 100 steps of 0.05 s give 5 s of engine time, in which a login that wrongly follows the
        // refusal could show up.
        for (int i = 0; i < 100; ++i) engine->Step(0.05);
        EXPECT_EQ(logins, 0);
    }
}

TEST_F(SessionIntegrationTest, ABusyGateIsAskedAgainAndANewGateIsFollowed) {
    MakeSession();
    WatchLogins();
    const std::string gate = std::to_string(dev.Info().gatePort);
    // The busy reply is given twice, so the third request gets the normal one. The two delays of 2
    // s fit within the 15 s default limit of the wait.
    dev.Reply(PomeloManager::GateRoute, JsonObject{{"code", 2001}}, 2);
    ASSERT_FALSE(LogIn().is_null()) << "two retries after 2 s each, then the fixture";
    EXPECT_EQ(session->ConnectorRetries(), 0) << "reset by the accepted reply";
    EXPECT_TRUE(Reported("Response code: NoServerAvailable"));

    // Without clearing, the hops of the retries above would come first and index 1 would not be
    // the gate named by the redirect.
    hops.clear();
    dev.Reply(PomeloManager::GateRoute,
              JsonObject{{"code", 2005}, {"host", "localhost"}, {"port", dev.Info().gatePort}});
    ASSERT_FALSE(LogIn().is_null());
    ASSERT_GE(hops.size(), 2u);
    EXPECT_EQ(hops[1], "localhost:" + gate) << "the gate the reply named";
}

TEST_F(SessionIntegrationTest, LoginReplyCodes) {
    MakeSession();
    WatchLogins();
    for (const int code : {1003, 1004, 1005}) {
        SCOPED_TRACE(code);
        dev.Reply(PomeloManager::EntryRoute, JsonObject{{"code", code}});
        const JsonNode reply = LogIn();
        ASSERT_FALSE(reply.is_null());
        EXPECT_EQ(reply.at("code"), code) << "accepted and published like a success";
    }
    CrashReporter::Instance().Clear();
    dev.Reply(PomeloManager::EntryRoute, JsonObject{{"code", 500}});
    // The three accepted codes have already raised the count, so the refusal is checked against
    // this value and not against zero.
    const int before = logins;
    session->InitGame(std::nullopt);
    ASSERT_TRUE(Pump([&] { return Reported("[POMELO] Error ConnectorEntry. Response code: Fail"); }));
    EXPECT_EQ(logins, before);
}

// Plays the main-scene controller: its re-login, and after each accepted login the push
// registration on the new connection and the heartbeat check of the finished game loading.
class MainScene final : public ReLoginPort, public GameControllerPort {
  public:
    MainScene() {
        Ports::Provide<ReLoginPort>(*this);
        Ports::Provide<GameControllerPort>(*this);
    }
    // The object is local to a test and goes before the fixture takes the engine down, so the
    // ports must not keep pointing to it.
    ~MainScene() override {
        Ports::Withdraw<ReLoginPort>(*this);
        Ports::Withdraw<GameControllerPort>(*this);
    }
    bool Exists() const override { return true; }
    // The heartbeat check stops before the login starts, so the old connection's age is not judged
    // while a new one is being made; OnLogin starts it again. The monitor may be absent, but the
    // session must exist.
    void InitGame(std::optional<LoginParams> params, bool) override {
        if (auto* monitor = NetworkConnectionManager::Instance()) monitor->StopCheckServerHeartbeat();
        PomeloManager::Instance()->InitGame(std::move(params));
    }
    void OnLogin() {
        // Runs after each login, so the same event is registered again after a reconnect. The
        // test's last push checks that this still leads to one call.
        RequestManager::Instance().On("onDictPush", [this](const JsonNode& data) { pushes.push_back(data); });
        NetworkConnectionManager::Instance()->StartHeartbeatCheck();
    }
    std::vector<JsonNode> pushes;
};

TEST_F(SessionIntegrationTest, AConnectorRestartedMidSessionIsReconnectedOnceAndEachPushHandledOnce) {
    MakeSession();
    WatchLogins();
    MainScene game;
    // Declared after the scene it captures, so it is dropped first and cannot call into a
    // destroyed object.
    Subscription registration = session->UserData.Subscribe([&](const JsonNode& v) {
        if (!v.is_null()) game.OnLogin();
    });
    TcpReachability reach(dev.Info().host, dev.Info().gatePort);
    RecordingPopups popups;
    auto* monitor = SceneObject::Create("Network")->AddComponent<NetworkConnectionManager>(reach, popups);

    // The verified network starts the login (through the main scene's re-login here).
    ASSERT_TRUE(Pump([&] { return logins == 1; }));
    ASSERT_TRUE(Pump([&] { return monitor->GameState() == GameStates::Connected; }));
    ASSERT_TRUE(dev.WaitForSessions(1, 5s));
    ASSERT_EQ(dev.Push("onDictPush", JsonObject{{"n", 1}}), 1);
    ASSERT_TRUE(Pump([&] { return game.pushes.size() == 1; }));

    // Kept from before the restart, to show below that a new process answers and not the old one.
    const int oldPid = dev.Info().pids.at("connector");
    // The checkout's path comes from the build: a compiler cache may hand the compiler a relative
    // source path, so __FILE__ cannot be trusted to find it.
    const std::string restart = BLUEGRAY_SOURCE_DIR "/devserver/restart";
    const std::string command =
        restart + " --state-dir '" + std::getenv("BLUEGRAY_DEVSERVER_DIR") + "' --server connector";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Read afresh, since the restart changes the recorded process. From here the connector is
    // asked through this object.
    const DevServer restarted = DevServer::FromEnvironment();
    EXPECT_NE(restarted.Info().pids.at("connector"), oldPid);

    // Nothing more arrives on the dead connection; 16 s later by the device clock it counts as lost.
    clock.Advance(16s);
    ASSERT_TRUE(Pump([&] { return popups.Count("LostConnection") == 1; }));
    EXPECT_EQ(monitor->GameState(), GameStates::NoHeartbeat);
    EXPECT_TRUE(monitor->IsConnectionProblemOverlayVisible());

    popups.PressLast();  // "Reconnect"
    ASSERT_TRUE(Pump([&] { return logins == 2; }, 30s)) << "logged in again on the restarted connector";
    ASSERT_TRUE(Pump([&] { return monitor->GameState() == GameStates::Connected; }));
    EXPECT_FALSE(monitor->IsConnectionProblemOverlayVisible());
    ASSERT_TRUE(restarted.WaitForSessions(1, 5s));

    // Drops the push from before the restart, so the count below covers the new connection alone.
    game.pushes.clear();
    ASSERT_EQ(restarted.Push("onDictPush", JsonObject{{"n", 2}}), 1);
    ASSERT_TRUE(Pump([&] { return !game.pushes.empty(); }));
    // 50 steps of 0.02 s, one second of engine time. The wait above ends at the first push, so
    // checking the count at once could miss a second one.
    for (int i = 0; i < 50; ++i) engine->Step(0.02);  // room for a duplicate to show
    ASSERT_EQ(game.pushes.size(), 1u);
    EXPECT_EQ(game.pushes[0].at("n"), 2);
    EXPECT_EQ(popups.Count("LostConnection"), 1u) << "shown once";
}

}  // namespace
}  // namespace bluegray::integration
