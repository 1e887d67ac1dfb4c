/*
 * Drives a NetworkConnectionManager through network changes, ageing heartbeats, kicks and
 * reconnects, and checks its state, its overlay and the popups it opens. The tests set the
 * reachability by hand, play the server's part through the session fakes and step the engine frame
 * by frame. Two clocks matter: Steps and Seconds run the engine, on which the monitor checks and
 * retries, while server.clock ages the heartbeat and moves when a test advances it. A test that
 * wants a heartbeat to grow old must therefore move both, the network clock first and then enough
 * frames for a check.
 */
#include "core/net/network_connection_manager.hpp"
#include "core/ports/relogin_port.hpp"
#include "foundation/engine/ports.hpp"
#include "session_fakes.hpp"
#include "ui/ports/game_controller_port.hpp"

#include <chrono>

namespace bluegray::testing {
namespace {

using namespace std::chrono_literals;

class FakeReachability final : public InternetReachability {
  public:
    ReachabilityStatus Status() const override { return status; }
    Subscription OnStatusChanged(std::function<void(ReachabilityStatus)> handler) override {
        return changed.Subscribe(std::move(handler));
    }
    void ForceReverification() override { ++forced; }
    void Set(ReachabilityStatus s) {
        // A repeated status raises no event, so setting PendingVerification on a new object is
        // silent.
        if (s == status) return;
        status = s;
        changed.Invoke(s);
    }

    ReachabilityStatus status = ReachabilityStatus::PendingVerification;
    Event<ReachabilityStatus> changed;
    int forced = 0;
};

// The main-scene controller as the monitor sees it: it exists, and it logs in again.
class FakeGameManager final : public ReLoginPort, public GameControllerPort {
  public:
    // Withdraws while the object still exists, so no port is left pointing at a test's local.
    ~FakeGameManager() override { Leave(); }
    void Enter() {
        Ports::Provide<ReLoginPort>(*this);
        Ports::Provide<GameControllerPort>(*this);
    }
    void Leave() {
        Ports::Withdraw<ReLoginPort>(*this);
        Ports::Withdraw<GameControllerPort>(*this);
    }
    bool Exists() const override { return true; }
    void InitGame(std::optional<LoginParams>, bool) override { ++inits; }
    int inits = 0;
};

class MonitorTest : public SessionTest {
  protected:
    void SetUp() override {
        session = MakeSession();
        monitor = SceneObject::Create("Network")->AddComponent<NetworkConnectionManager>(reach, popups);
        Steps(1);
    }
    void TearDown() override {}

    // Network verified: the first login starts; its gate client completes the handshake with a
    // heartbeat of `interval` seconds, and the gate answers with a refusal that ends the login
    // there, so that no time limit of the login runs while the monitor is watched.
    void Verified(int interval = 3) {
        reach.Set(ReachabilityStatus::NetVerified);
        // ASSERT only leaves this helper, not the calling test; it keeps Last from being asked for
        // a client that does not exist.
        ASSERT_GT(server.Count(), 0u);
        server.Handshake(server.Last(), interval);
        Steps(2);
        FakeServer::Answer(server.Last(), PomeloManager::GateRoute, R"({"code":3003})");
        Steps(1);
        ASSERT_EQ(session->PendingStep(), PomeloManager::LoginStep::None);
    }
    std::size_t Lost() const { return popups.Count("LostConnection"); }
    // Real seconds on the engine's clock, in 0.1 s frames.
    void Seconds(double s) { Steps(static_cast<int>(s * 10 + 0.5)); }
    // Seconds that pass on the network clock too, as in the program: what a login step's limit needs.
    void WallSeconds(double s) {
        // The half added before the cast rounds to whole frames: 69.5 s becomes 695 passes of 100
        // ms on both clocks.
        for (int i = static_cast<int>(s * 10 + 0.5); i > 0; --i) {
            server.clock.Advance(std::chrono::milliseconds(100));
            Steps(1);
        }
    }

    FakeReachability reach;
    RecordingPopups popups;
    PomeloManager* session = nullptr;
    NetworkConnectionManager* monitor = nullptr;
};

TEST_F(MonitorTest, ReachabilityDrivesTheStatesAndTheFirstLogin) {
    EXPECT_FALSE(monitor->GameState().has_value()) << "no state before the first change";
    reach.Set(ReachabilityStatus::PendingVerification);
    EXPECT_FALSE(monitor->GameState().has_value()) << "no change, no state";
    reach.Set(ReachabilityStatus::Offline);
    EXPECT_EQ(monitor->GameState(), GameStates::NoInternet);
    EXPECT_TRUE(monitor->IsConnectionProblemOverlayVisible());
    EXPECT_EQ(popups.Count("NoInternetConnectionTitle"), 1u);
    EXPECT_EQ(server.Count(), 0u) << "no login without the network";

    reach.Set(ReachabilityStatus::Mismatch);  // not heard while the popup is up
    EXPECT_EQ(services.MetricCount("network_state_change", "status=Mismatch;"), 0u);
    popups.PressLast();  // "TryAgain"
    EXPECT_EQ(reach.forced, 1);
    reach.Set(ReachabilityStatus::PendingVerification);
    EXPECT_EQ(monitor->GameState(), GameStates::WaitingForNetwork);
    EXPECT_FALSE(monitor->IsConnectionProblemOverlayVisible());
    reach.Set(ReachabilityStatus::NetVerified);
    EXPECT_EQ(monitor->GameState(), GameStates::Init);
    EXPECT_EQ(server.Count(), 1u) << "the first login starts";
    EXPECT_EQ(services.MetricCount("network_state_change", "status=NetVerified;"), 1u);
    EXPECT_EQ(services.MetricCount("game_state", "state=Init enter;"), 1u);
    EXPECT_EQ(services.MetricCount("game_state", "state=No internet enter;"), 1u);
}

TEST_F(MonitorTest, TheNoInternetPopupIsNotShownInTheMainScene) {
    FakeGameManager game;
    game.Enter();
    reach.Set(ReachabilityStatus::Error);
    EXPECT_EQ(monitor->GameState(), GameStates::NoInternet);
    EXPECT_TRUE(monitor->IsConnectionProblemOverlayVisible());
    EXPECT_TRUE(popups.Shown().empty());
    reach.Set(ReachabilityStatus::NetVerified);  // still listening: the network's return reconnects
    EXPECT_EQ(game.inits, 1);
}

TEST_F(MonitorTest, AHeartbeatCountsUntilItIsFifteenSecondsOld) {
    Verified();
    monitor->StartHeartbeatCheck();
    EXPECT_EQ(monitor->GameState(), GameStates::Connected);
    // First 14.9 s old and then 15.0 s old: the limit itself already counts as lost. The client's
    // own limit of nine 3-second intervals, 27 s, is not reached, so only the monitor's check is
    // at work.
    server.clock.Advance(14900ms);
    Seconds(1);
    EXPECT_EQ(monitor->GameState(), GameStates::Connected);
    EXPECT_TRUE(monitor->HeartbeatPresence());
    server.clock.Advance(100ms);
    Seconds(1);
    EXPECT_EQ(monitor->GameState(), GameStates::NoHeartbeat);
    EXPECT_FALSE(monitor->HeartbeatPresence());
    EXPECT_TRUE(monitor->IsConnectionProblemOverlayVisible());
    EXPECT_EQ(Lost(), 1u);
    Seconds(10);
    EXPECT_EQ(Lost(), 1u) << "once per loss, not once per check";

    // Data arriving resets the clock.
    FakeServer::Push(server.Last(), "onAnything", "{}");
    Seconds(1);
    EXPECT_EQ(monitor->GameState(), GameStates::Connected);
    server.clock.Advance(15s);
    Seconds(1);
    EXPECT_EQ(Lost(), 2u) << "a second loss, a second popup";
}

TEST_F(MonitorTest, NoClientMeansNoHeartbeatAndAHandshakeCountsUntilItsTimeLimit) {
    // With no client at all, starting the check reports a loss at once; this is the first of the
    // two popups counted at the end.
    monitor->StartHeartbeatCheck();
    EXPECT_EQ(monitor->GameState(), GameStates::NoHeartbeat);
    session->InitGame(std::nullopt);  // handshake not completed
    // Until the handshake is done, the client reports the current time as its last heartbeat, so
    // age alone would show no loss; the limit of 14 + 1 = 15 s on the handshake does.
    server.clock.Advance(14s);
    Seconds(1);
    EXPECT_EQ(monitor->GameState(), GameStates::Connected);
    server.clock.Advance(1s);  // the handshake has taken its 15 s
    Seconds(1);
    EXPECT_EQ(monitor->GameState(), GameStates::NoHeartbeat);
    EXPECT_EQ(Lost(), 2u) << "no client at first, then the overdue handshake";
}

TEST_F(MonitorTest, TheLostConnectionButtonLogsInAgainFromTheStartScene) {
    Verified();
    monitor->StartHeartbeatCheck();
    server.clock.Advance(16s);
    Seconds(1);
    ASSERT_EQ(Lost(), 1u);
    const std::size_t before = server.Count();
    popups.PressLast();
    EXPECT_EQ(server.Count(), before + 1) << "a new gate query at once";
    EXPECT_EQ(
        services.MetricCount("game_state", "state=No more heartbeat. Try to reconnect from Loading scene;"),
        1u);
    EXPECT_EQ(monitor->GameState(), GameStates::Connected) << "the new client is shaking hands";
    server.Handshake(server.Last(), 3);
    // Runs past the 20 s repeat to show that no second attempt starts; the network clock stands
    // still, so the heartbeat does not age meanwhile.
    Seconds(20.5);
    EXPECT_FALSE(monitor->IsReconnecting());
    EXPECT_EQ(server.Count(), before + 1) << "present again: no second attempt";
}

TEST_F(MonitorTest, InTheMainSceneTheReconnectRepeatsEveryTwentySecondsUntilTheServerIsBack) {
    Verified();
    // With a controller provided, each attempt calls its InitGame, so inits counts the attempts.
    FakeGameManager game;
    game.Enter();
    monitor->TryToReconnect();
    EXPECT_EQ(game.inits, 1);
    Seconds(19.5);
    EXPECT_EQ(game.inits, 1);
    Seconds(1);
    EXPECT_EQ(game.inits, 2);
    EXPECT_EQ(services.MetricCount("game_state", "state=No more heartbeat. Try to reconnect;"), 2u);
    // The client from Verified is still fresh, as the network clock has not moved, so the check
    // finds a heartbeat and the repeat ends; 40 s would have held two more attempts.
    monitor->StartHeartbeatCheck();  // what the finished game loading does
    EXPECT_TRUE(monitor->HeartbeatPresence());
    Seconds(40);
    EXPECT_EQ(game.inits, 2);
    EXPECT_FALSE(monitor->IsReconnecting());
}

TEST_F(MonitorTest, ReconnectWithoutVerifiedNetworkDoesNothing) {
    FakeGameManager game;
    game.Enter();
    // The fake still says PendingVerification, so neither way of logging in is taken, not even
    // after the 20 s repeat.
    monitor->TryToReconnect();
    Seconds(30);
    EXPECT_EQ(game.inits, 0);
    EXPECT_EQ(server.Count(), 0u);
}

TEST_F(MonitorTest, AKickShowsThePopupAtOnceAndTheFlagReadsFalseAgain) {
    Verified();
    monitor->StartHeartbeatCheck();
    FakeServer::Kick(server.Last());
    Steps(1);
    EXPECT_EQ(Lost(), 1u);
    EXPECT_FALSE(monitor->HasBeenServerKicked());
    EXPECT_FALSE(monitor->IsHeartbeatCheckRunning());
    // Setting the flag acts as an event: true opens the popup and the flag does not stay set, so
    // true can be given again; false does nothing.
    monitor->SetHasBeenServerKicked(true);
    EXPECT_EQ(Lost(), 2u) << "a second kick, a second popup";
    monitor->SetHasBeenServerKicked(false);
    EXPECT_EQ(Lost(), 2u);
}

TEST_F(MonitorTest, AHeartbeatTimeOutIsNoKickButTheCheckNoticesIt) {
    Verified(1);
    monitor->StartHeartbeatCheck();
    // With 1-second intervals the client gives up above 9 s, so 10 s ends it while the heartbeat
    // is still younger than the monitor's 15 s. The state changes because the client is gone, not
    // because of age.
    server.clock.Advance(10s);  // more than nine 1-second intervals: the client gives up
    Steps(1);
    EXPECT_FALSE(session->Client());
    EXPECT_EQ(Lost(), 0u) << "not through the kick handling";
    Seconds(1);
    EXPECT_EQ(monitor->GameState(), GameStates::NoHeartbeat);
    EXPECT_EQ(Lost(), 1u);
}

TEST_F(MonitorTest, AGateThatNeverAnswersEndsInTheLostConnectionPopupAfterTheRetries) {
    reach.Set(ReachabilityStatus::NetVerified);  // the first login; no handshake ever comes
    // The first login plus one retry for each allowed failure. If two failures were allowed, that
    // would be 3 attempts and (15 + 3) * 2 + 15.5 = 51.5 s: two full rounds, then the last
    // handshake limit with half a second to spare.
    const int attempts = PomeloManager::MaxLoginFailures + 1;
    // Each attempt: its handshake limit, then the 3 s retry.
    WallSeconds((15 + 3) * (attempts - 1) + 15.5);
    EXPECT_EQ(server.Count(), static_cast<std::size_t>(attempts)) << "the first login and its retries";
    EXPECT_EQ(Lost(), 1u);
    EXPECT_EQ(monitor->GameState(), GameStates::NoHeartbeat);
    EXPECT_TRUE(monitor->IsConnectionProblemOverlayVisible());
    WallSeconds(60);
    EXPECT_EQ(server.Count(), static_cast<std::size_t>(attempts)) << "no more until the player asks";
    popups.PressLast();  // "Reconnect"
    EXPECT_EQ(server.Count(), static_cast<std::size_t>(attempts) + 1);
}

}  // namespace
}  // namespace bluegray::testing
