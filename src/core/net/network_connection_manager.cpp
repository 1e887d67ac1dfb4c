/*
 * Drives one state machine from two sources: changes of the reachability status and a heartbeat
 * check repeated every second. Entering a state switches the overlay and may show a popup or start
 * a login. The heartbeat presence links the two routines: the check writes it, and the reconnect
 * loop keeps trying while it is false. A kick goes beside the states, straight to the popup.
 */
#include "core/net/network_connection_manager.hpp"

#include "core/net/pomelo_manager.hpp"
#include "core/ports/relogin_port.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {

namespace {

// The main-scene controller runs (it provides the interface's view of it while it lives).
bool InMainScene() {
    return Ports::Get<GameControllerPort>().Exists();
}

}  // namespace

NetworkConnectionManager::NetworkConnectionManager(InternetReachability& reachability,
                                                   ConnectionPopups& popups, SceneObject* warningOverlay)
    : _internetReachabilityVerifier(reachability), popups_(popups), _warningOverlay(warningOverlay) {}

void NetworkConnectionManager::Awake() {
    Singleton::Awake();
    if (Instance() != this) return;  // a duplicate, already destroyed
    // The monitor watches the connection through every scene of the run.
    DontDestroyOnLoad(&Object());
    if (_warningOverlay == nullptr) {
        _warningOverlay = SceneObject::Create("Connection Warning Overlay", &Object());
        _warningOverlay->SetActive(false);
    }
    // Subscribed before the verification routine starts, so that its first result is not missed.
    ListenToStatus();
    // The current value comes first: the kick handling runs once with false.
    kickedSubscription_ =
        _hasBeenServerKicked.Subscribe([this](const bool& kicked) { OnKickedChanged(kicked); });
    StartRoutine(_internetReachabilityVerifier.WaitForNetVerifiedStatus());
}

// Both callbacks hold a plain pointer to this object, so they are removed before it goes.
void NetworkConnectionManager::OnDestroy() {
    statusSubscription_.Dispose();
    kickedSubscription_.Dispose();
    Singleton::OnDestroy();
}

bool NetworkConnectionManager::HasInternetConnection() const {
    return _internetReachabilityVerifier.Status() == ReachabilityStatus::NetVerified;
}

bool NetworkConnectionManager::IsConnectionProblemOverlayVisible() const {
    return _warningOverlay != nullptr && _warningOverlay->ActiveSelf();
}

// ---------------------------------------------------------------- reachability

void NetworkConnectionManager::ListenToStatus() {
    statusSubscription_ = _internetReachabilityVerifier.OnStatusChanged(
        [this](ReachabilityStatus status) { OnStatusChanged(status); });
}

void NetworkConnectionManager::OnStatusChanged(ReachabilityStatus status) {
    Ports::Get<AnalyticsPort>().LogEvent("network_state_change",
                                         {{"status", ReachabilityStatusName(status)}});
    switch (status) {
        case ReachabilityStatus::PendingVerification:
            ChangeState(GameStates::WaitingForNetwork);
            return;
        case ReachabilityStatus::NetVerified:
            ChangeState(GameStates::Init);
            return;
        case ReachabilityStatus::Offline:
        case ReachabilityStatus::Error:
        case ReachabilityStatus::Mismatch:
            ChangeState(GameStates::NoInternet);
            return;
    }
}

// ---------------------------------------------------------------- states

void NetworkConnectionManager::ChangeState(GameStates state) {
    // No state is set at first, so the first change always passes. The new state is stored before
    // its entry step runs, so a change made during that step is compared with the new state.
    if (state_ == state) return;
    state_ = state;
    switch (state) {
        case GameStates::Init:
            Init_Enter();
            return;
        case GameStates::WaitingForNetwork:
            WaitingForNetwork_Enter();
            return;
        case GameStates::NoInternet:
            NoInternet_Enter();
            return;
        case GameStates::Connected:
            Connected_Enter();
            return;
        case GameStates::NoHeartbeat:
            NoHeartbeat_Enter();
            return;
    }
}

void NetworkConnectionManager::Init_Enter() {
    LogGameState("Init enter");
    SetOverlay(false);
    // In the main scene a verified network starts the reconnect loop; elsewhere it asks the
    // session for one login, and no loop runs.
    if (InMainScene()) {
        TryToReconnect();
    } else if (PomeloManager* session = PomeloManager::Instance()) {
        session->InitGame(std::nullopt);
    }
}

void NetworkConnectionManager::WaitingForNetwork_Enter() {
    LogGameState("WaitingForNetwork enter");
    SetOverlay(false);
}

void NetworkConnectionManager::NoInternet_Enter() {
    LogGameState("No internet enter");
    // A check left running would replace this state with Connected or NoHeartbeat at its next
    // round.
    StopCheckServerHeartbeat();
    SetOverlay(true);
    if (InMainScene()) return;
    // No status changes while the popup is up; its button listens again and verifies anew.
    statusSubscription_.Dispose();
    popups_.Show(
        NativePopup{"NoInternetConnectionTitle", "NoInternetConnectionDescription", "TryAgain", [this] {
                        ListenToStatus();
                        _internetReachabilityVerifier.ForceReverification();
                    }});
}

void NetworkConnectionManager::Connected_Enter() {
    LogGameState("Connected enter");
    SetOverlay(false);
}

void NetworkConnectionManager::NoHeartbeat_Enter() {
    LogGameState("No heartbeat enter");
    SetOverlay(true);
    ShowLostConnection();
}

void NetworkConnectionManager::ShowLostConnection() {
    popups_.Show(
        NativePopup{"LostConnection", "ReconnectPopupMessage", "Reconnect", [this] { TryToReconnect(); }});
}

// ---------------------------------------------------------------- kick

void NetworkConnectionManager::OnKickedChanged(bool kicked) {
    StopCheckServerHeartbeat();
    // Needed besides the stop above, which leaves the presence alone when no check is running. A
    // presence still true would end the reconnect loop before its first try.
    _heartbeatPresence.SetValue(false);
    if (!kicked) return;
    ShowLostConnection();
    // Put back so that the next kick is a change from false to true again. The handler's run for
    // this false value stops at the return above.
    _hasBeenServerKicked.SetValue(false);
}

// ---------------------------------------------------------------- heartbeat check

void NetworkConnectionManager::StartHeartbeatCheck() {
    // Ends an earlier loop so that two never check side by side. Unlike StopCheckServerHeartbeat,
    // this keeps the current presence, which the new loop then updates.
    _heartbeatCheckerObservable.Stop();
    _heartbeatCheckerObservable = StartRoutine(HeartbeatLoop());
}

void NetworkConnectionManager::StopCheckServerHeartbeat() {
    if (!_heartbeatCheckerObservable.IsRunning()) return;
    _heartbeatPresence.SetValue(false);
    _heartbeatCheckerObservable.Stop();
}

Routine NetworkConnectionManager::HeartbeatLoop() {
    for (;;) {
        // A disabled component skips the check, but the loop lives on and resumes checking once it
        // is enabled.
        if (Enabled()) CheckHeartbeat();
        co_await WaitRealtime{HeartbeatCheckPeriod};
    }
}

// Without a session or a client the presence stays false, which leads to NoHeartbeat and its
// popup.
void NetworkConnectionManager::CheckHeartbeat() {
    bool present = false;
    PomeloManager* session = PomeloManager::Instance();
    if (session != nullptr && session->Client()) {
        const PomeloClient& client = *session->Client();
        const auto now = session->Clock().Now();
        // Compared this way round so that "never" (the earliest time) cannot overflow.
        // A retry after a failed login step shakes hands again: that is no sign of the server yet.
        const bool retrying = client.Handshaking() && session->LoginFailures() > 0;
        // With the last sign at second 100, the client is present at 114 (100 > 99) and absent at
        // 115 (100 > 100 fails).
        present = !client.HandshakeOverdue() && !retrying &&
                  client.getHeartbeatLastTime() > now - std::chrono::seconds(RequestTimeout);
    }
    _heartbeatPresence.SetValue(present);
    ChangeState(present ? GameStates::Connected : GameStates::NoHeartbeat);
}

// Does not stop a running heartbeat check, whose next round sets presence and state anew. In
// NoHeartbeat already, it shows no second popup.
void NetworkConnectionManager::ShowServerLost() {
    _heartbeatPresence.SetValue(false);
    ChangeState(GameStates::NoHeartbeat);
}

// ---------------------------------------------------------------- reconnect

void NetworkConnectionManager::TryToReconnect() {
    // Without a verified network nothing is touched: a running check or reconnect loop goes on as
    // it was.
    if (_internetReachabilityVerifier.Status() != ReachabilityStatus::NetVerified) return;
    // Also clears the presence if a check was running, so the loop below does not end before its
    // first try. The old loop is stopped next, which leaves one loop and restarts its 20 seconds.
    StopCheckServerHeartbeat();
    reconnect_.Stop();
    reconnect_ = StartRoutine(ReconnectLoop());
}

// Tries at 0, 20, 40 seconds and so on. The condition is read only after each wait: a heartbeat
// found at second 5 ends the loop at second 20, without another try. Disabling the component ends
// it the same way, and enabling it again does not restart it.
Routine NetworkConnectionManager::ReconnectLoop() {
    while (!_heartbeatPresence.Value() && Enabled()) {
        ReconnectTick();
        co_await WaitRealtime{ReconnectPeriod};
    }
}

void NetworkConnectionManager::ReconnectTick() {
    // The main scene logs in through the relogin port and returns early, so this path starts no
    // heartbeat check.
    if (InMainScene()) {
        Ports::Get<ReLoginPort>().InitGame(std::nullopt, false);
        Ports::Get<AnalyticsPort>().LogEvent("game_state",
                                             {{"state", "No more heartbeat. Try to reconnect"}});
        return;
    }
    Ports::Get<AnalyticsPort>().LogEvent(
        "game_state", {{"state", "No more heartbeat. Try to reconnect from Loading scene"}});
    if (PomeloManager* session = PomeloManager::Instance()) session->InitGame(std::nullopt);
    // This check is what can set the presence and so end the reconnect loop. It starts even
    // without a session, and then reports the server as lost.
    StartHeartbeatCheck();
}

// ---------------------------------------------------------------- helpers

void NetworkConnectionManager::SetOverlay(bool visible) {
    if (_warningOverlay != nullptr) _warningOverlay->SetActive(visible);
}

void NetworkConnectionManager::LogGameState(const char* text) {
    Ports::Get<AnalyticsPort>().LogEvent("game_state", {{"state", text}});
}

}  // namespace bluegray
