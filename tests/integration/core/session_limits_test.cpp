// The login's time limits against the local game server: a connector that completes TCP and TLS and
// never answers the protocol handshake, a gate that never replies, a configuration download
// answered 302, a declined WebSocket upgrade, and frames that keep running while a socket opens.
// Engine time runs faster than the wall clock here (20 ms a step), and the session's network clock is
// kept level with it (never behind the wall): the limits, which wait for both, pass in a few seconds.
#include "core/net/pomelo_manager.hpp"
#include "core/session_fakes.hpp"
#include "integration/core/config_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/engine_pump.hpp"
#include "model/config/game_config_manager.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/loopback_port.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/standins/crash_reporter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;
using testing::RecordingServices;
using testing::SilentListener;

// The device clock moved ahead to the engine's unscaled time whenever that runs ahead of the wall.
class EngineLevelClock final : public NetClock {
  public:
    TimePoint Now() const override {
        // Only readings are shifted. The offset is atomic so that it can be read on one thread
        // while the frame loop updates it on another.
        return NetClock::System().Now() + std::chrono::microseconds(ahead_.load());
    }
    std::unique_ptr<RepeatingTimer> StartRepeating(std::chrono::milliseconds period,
                                                   std::function<void()> tick) override {
        // Timers keep running on real time; the lead of the engine does not make them tick faster.
        return NetClock::System().StartRepeating(period, std::move(tick));
    }
    // Called each step with the engine's and the wall's time since the clock was made.
    void Level(const Engine& engine) {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - made_).count();
        const double ahead = engine.UnscaledTime() - engineAtMade_ - wall;
        // The lead in microseconds. Ten steps of 20 ms done in 50 ms of real time give 0.2 - 0.05
        // = 0.15 s, stored as 150000. A zero or negative lead leaves the earlier offset in place.
        if (ahead > 0) ahead_.store(static_cast<std::int64_t>(ahead * 1e6));
    }
    // Both origins are taken together, so engine time that passed before the session was made does
    // not count as a lead.
    void Start(const Engine& engine) {
        made_ = std::chrono::steady_clock::now();
        engineAtMade_ = engine.UnscaledTime();
    }

  private:
    std::atomic<std::int64_t> ahead_{0};
    std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
    double engineAtMade_ = 0.0;
};

class SessionLimitsTest : public ::testing::Test {
  protected:
    SessionLimitsTest() : dev(DevServer::FromEnvironment()) {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 9));
        services.Provide();
        // Saved before it is overwritten: the setting belongs to a process-wide instance and the
        // destructor has to put it back.
        activeServer = ActiveServer();
        ActiveServer() = dev.Info().host;
        dev.Reset();
        CrashReporter::Instance().Clear();
    }
    ~SessionLimitsTest() override {
        // The engine goes first, while the clock, the services and the server handle still exist,
        // because the session's callbacks use them through `this`.
        engine.reset();
        dev.Reset();
        ActiveServer() = activeServer;
        services.Withdraw();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    // Wires a session to the local server but does not start the login; tests call InitGame
    // themselves once their faults are set. A gatePort of 0 selects the server's own gate.
    void MakeSession(int gatePort = 0, std::chrono::milliseconds connectTimeout = 5s) {
        session = SceneObject::Create("PomeloManager")->AddComponent<PomeloManager>();
        session->gatePort = gatePort != 0 ? gatePort : dev.Info().gatePort;
        clock.Start(*engine);
        session->SetClock(clock);
        session->SetClientFactory([this, connectTimeout](const std::string& host, int port,
                                                         PomeloClient::ConnectionClosed onClosed) {
            // Each connection attempt adds one entry, so the list shows the path of the login:
            // gate, connector, and the gate again after a failure.
            hops.push_back(host + ":" + std::to_string(port));
            TlsOptions tls;
            tls.extraCaFile = dev.Info().caFile;
            tls.connectTimeout = connectTimeout;
            return std::make_shared<PomeloClient>(std::make_unique<WebSocket>(host, port, tls),
                                                  std::move(onClosed));
        });
        session->SetConfigFetcher(
            [this](const JsonNode& s3, std::function<void(ConfigDocument)> ok, std::function<void()> fail) {
                // `services` is consulted at the time of each call, so MakeConfigManager can
                // install the real download after the session has been made.
                services.CheckAndFetchConfig(s3, std::move(ok), std::move(fail));
            });
        // A null value means that no user is logged in and is not counted, so `accepted` is the
        // number of completed logins.
        logins = session->UserData.Subscribe([this](const JsonNode& v) { accepted += v.is_null() ? 0 : 1; });
        engine->Step(0.02);
    }
    void MakeConfigManager() {
        GameConfigManager::Options options;
        options.Storage = LocalStorage(dev);
        options.ShortName = "ironhollow";
        options.DataFolder = dir.path();
        options.ExtraCaFile = dev.Info().caFile;
        SceneObject::Create("GameConfigManager")->AddComponent<GameConfigManager>(std::move(options));
        // Puts the real download in place of the recording one, so the configuration comes from
        // the local server's storage and passes through the cache file.
        services.download = [](const JsonNode& s3, std::function<void(ConfigDocument)> ok,
                               std::function<void()> fail) {
            CheckAndFetchConfig(s3, std::move(ok), std::move(fail));
        };
    }
    // Returns a reference, so the same accessor serves to save, replace and restore the setting.
    static std::string& ActiveServer() {
        return ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveServer;
    }
    // Steps the engine until `done` holds. The default for `where` is evaluated at the call, so a
    // time-out can be traced to the waiting test and not to this helper.
    template <typename Condition>
    Waited Pump(Condition done, std::chrono::milliseconds timeout = 30s,
                std::source_location where = std::source_location::current()) {
        return PumpUntil(
            *engine,
            [this, &done] {
                // The clock is levelled before each test of the condition. Without this the
                // network clock would lag behind the engine, and limits that wait for both would
                // take their full length in real time.
                clock.Level(*engine);
                return done();
            },
            timeout, where);
    }
    bool Logged(const std::string& text) const {
        const auto records = CrashReporter::Instance().Records();
        return std::any_of(records.begin(), records.end(),
                           [&](const auto& r) { return r.text.find(text) != std::string::npos; });
    }
    // Built in the same form as the entries of `hops`, so that the two can be compared.
    std::string Gate() const { return dev.Info().host + ":" + std::to_string(dev.Info().gatePort); }

    bluegray::testing::TempDir dir;
    DevServer dev;
    std::string activeServer;
    RecordingServices services;
    EngineLevelClock clock;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    PomeloManager* session = nullptr;
    std::vector<std::string> hops;
    int accepted = 0;
    Subscription logins;
};

TEST_F(SessionLimitsTest, AConnectorThatNeverAnswersTheHandshakeIsLeftAtItsLimitAndTheLoginStartsAgain) {
    MakeSession();
    dev.SetFaults("silent");
    // The gate names the faults server as the connector, once; the retry gets the real one.
    dev.Reply(PomeloManager::GateRoute, JsonObject{{"code", 200},
                                                   {"host", dev.Info().host},
                                                   {"port", dev.Info().faultsPort},
                                                   {"config", JsonObject{{"version", "limits"}}}});
    session->InitGame(std::nullopt);
    // Stops as soon as the session is waiting on the connector, so the time taken next leaves out
    // the gate's part of the login.
    ASSERT_TRUE(Pump([&] { return session->PendingStep() == PomeloManager::LoginStep::ConnectorHandshake; }));
    const double started = engine->UnscaledTime();
    ASSERT_TRUE(Pump([&] { return accepted == 1; })) << "logged in on the retry";
    EXPECT_TRUE(Logged("Login step \"connector handshake\" failed: no answer within 15 s"));
    // Engine time must cover the whole limit and then the retry delay; a smaller difference would
    // mean that the step was given up early or retried at once.
    EXPECT_GE(engine->UnscaledTime() - started, 15.0 + PomeloManager::RetryDelaySeconds);
    // The path is gate, silent connector, gate, real connector.
    ASSERT_GE(hops.size(), 4u);
    EXPECT_EQ(hops[1], dev.Info().host + ":" + std::to_string(dev.Info().faultsPort));
    EXPECT_EQ(hops[2], Gate()) << "the retry starts from the gate";
}

TEST_F(SessionLimitsTest, AGateThatNeverRepliesIsLeftAtItsLimitAndAskedAgain) {
    MakeSession();
    // The second query is answered, so the silence must cover just the first one for the login to
    // complete.
    dev.Silence(PomeloManager::GateRoute);
    session->InitGame(std::nullopt);
    ASSERT_TRUE(Pump([&] { return session->PendingStep() == PomeloManager::LoginStep::GateReply; }));
    const double asked = engine->UnscaledTime();
    ASSERT_TRUE(Pump([&] { return accepted == 1; }, 45s));
    EXPECT_TRUE(Logged("Login step \"gate reply\" failed: no answer within 30 s"));
    EXPECT_GE(engine->UnscaledTime() - asked,
              PomeloManager::ReplyTimeoutSeconds + PomeloManager::RetryDelaySeconds);
    // One visit that went unanswered and one that led to the login.
    EXPECT_EQ(std::count(hops.begin(), hops.end(), Gate()), 2);
}

TEST_F(SessionLimitsTest, AConfigurationDownloadAnswered302KeepsTheCacheAndLogsInAgain) {
    MakeSession();
    MakeConfigManager();
    const auto cache = dir.path() / GameConfigManager::CacheFileName;
    // Seeded with a recognisable version, so an overwrite by the failed download would show.
    WriteFile(cache, R"({"version":"cached"})");
    // The final 2 makes this reply serve both gate queries, that of the first login and that of
    // the retry.
    dev.Reply(PomeloManager::GateRoute,
              JsonObject{{"code", 200},
                         {"host", dev.Info().host},
                         {"port", dev.Info().connectorPort},
                         {"configS3", "devserver-config"}},
              2);
    const JsonObject redirect{{"method", "GET"}, {"status", 302}};
    // Makes a storage GET answer 302. The download of the retry goes through again, as the version
    // checked further down shows.
    ASSERT_EQ(dev.Call("POST", "/storage/fail", &redirect).status, 200u);
    session->InitGame(std::nullopt);
    ASSERT_TRUE(Pump([&] { return Logged("Login step \"configuration download\" failed"); }));
    // Checked right after the failure is logged, before the retry can replace the file with a good
    // download.
    EXPECT_EQ(ReadFile(cache), R"({"version":"cached"})") << "the redirect's body never replaces the cache";
    // The gate's reply is dropped with the failed login, so the retry cannot go on with old data.
    EXPECT_TRUE(session->GateData.Value().is_null());
    ASSERT_TRUE(Pump([&] { return accepted == 1; }));
    // This version comes from the storage and not from the cached file, so the retry did download.
    EXPECT_EQ(session->ConfigData.Value().Table("version"), "devserver-storage-1");
    const auto requests = StorageRequests(dev);
    // Shows that the failure came from a redirect that was really served and not from some other
    // error.
    EXPECT_NE(
        std::find(requests.begin(), requests.end(), "GET ironhollow/staging/devserver-config.gz.json 302"),
        requests.end());
}

TEST_F(SessionLimitsTest, ADeclinedUpgradeFailsAsSoonAsItsAnswerArrives) {
    dev.SetFaults("decline");
    TlsOptions tls;
    tls.extraCaFile = dev.Info().caFile;
    // Six times the wait below, so an error that arrives in time comes from the server's answer
    // and cannot be the open's own time limit.
    tls.connectTimeout = 60s;
    WebSocket socket(dev.Info().host, dev.Info().faultsPort, tls);
    // Bounded real wait on a real socket, far below the open's own 60 s limit.
    const std::string error = socket.WaitForOpen(10s);
    EXPECT_NE(error.find("the server declined the upgrade: HTTP/1.1 403 Forbidden"), std::string::npos)
        << error;
}

TEST_F(SessionLimitsTest, FramesKeepRunningWhileTheGateCannotBeReached) {
    SilentListener silent;
    // Set after the fixture's constructor and before the login starts; the destructor restores the
    // saved value.
    ActiveServer() = "127.0.0.1";
    MakeSession(silent.Port(), 1s);
    session->InitGame(std::nullopt);
    // Two opens that run out of time (1 s of real time each) with the retry between them.
    std::int64_t framesWhileOpening = 0;
    double longestStep = 0;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Three hops are the first attempt and two retries. The steps are made here and not through
    // Pump so that each can be timed; the deadline ends the loop if the retries stop coming.
    while (hops.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        // Read before the step, since the step itself may move the login on.
        const bool opening = session->PendingStep() == PomeloManager::LoginStep::GateHandshake;
        const auto before = std::chrono::steady_clock::now();
        engine->Step(0.02);
        // Times the engine step alone, without the sleep that follows.
        longestStep = std::max(
            longestStep, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
        if (opening) ++framesWhileOpening;
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_GE(hops.size(), 3u) << "two retries";
    EXPECT_TRUE(Logged("Login step \"gate handshake\" failed: the connection ended"));
    // At 2 ms a frame, a second of opening is hundreds of frames; an open that held its frame, one.
    EXPECT_GE(framesWhileOpening, 100);
    // A tenth of the connect limit, so a single step that waited out an open would exceed it
    // clearly.
    EXPECT_LT(longestStep, 0.1) << "no frame step waits for a socket";
}

}  // namespace
}  // namespace bluegray::integration
