// The connection monitor: watches whether the device can reach the game's servers (the reachability
// check) and whether the game server is still alive (the current client's time of the last
// heartbeat or data). It starts the first login once reachability is verified, shows the warning
// overlay and the popups when the network or the server is lost, reconnects on the player's request
// and after a kick, and reports its states as metrics. Lives for the whole run on a start-scene object.
//
// Threads: main thread only; the kicked flag is set by the session manager on the main thread (its
// closed reports are posted there). Timers are frame-stepped routines on real (unscaled) time.
//
// Points of attention:
// - Entering the state it is already in does nothing, so the lost-connection popup shows once per
//   loss, not once per check.
// - A heartbeat counts as present while it is less than RequestTimeout (15) seconds old, on the
//   session manager's clock (the protocol clients' clock). A client still shaking hands is present
//   until its handshake has taken PomeloClient::HandshakeTimeout, then absent; one that shakes
//   hands again after a failed login step is absent until a login succeeds.
#pragma once

#include "core/net/connection_popups.hpp"
#include "foundation/engine/singleton.hpp"
#include "platform/loop/routine.hpp"
#include "platform/net/reachability.hpp"
#include "platform/reactive/reactive_property.hpp"

#include <cstdint>
#include <optional>

namespace bluegray {

class SceneObject;

enum class GameStates { Init = 0, WaitingForNetwork = 1, NoInternet = 2, Connected = 3, NoHeartbeat = 4 };

// On the first singleton base rather than the scene one: a second copy goes at once, so two
// connections never live a frame together, and a look-up that finds none is quiet (every caller
// checks for none, as the start scene has no link yet).
class NetworkConnectionManager : public Singleton<NetworkConnectionManager> {
  public:
    static constexpr std::int32_t RequestTimeout = 15;
    static constexpr double HeartbeatCheckPeriod = 1.0;
    static constexpr double ReconnectPeriod = 20.0;

    // `warningOverlay` may be null: a child object "Connection Warning Overlay" is made then.
    NetworkConnectionManager(InternetReachability& reachability, ConnectionPopups& popups,
                             SceneObject* warningOverlay = nullptr);

    bool HasBeenServerKicked() const { return _hasBeenServerKicked.Value(); }
    void SetHasBeenServerKicked(bool kicked) { _hasBeenServerKicked.SetValue(kicked); }
    bool HasInternetConnection() const;
    bool IsConnectionProblemOverlayVisible() const;
    void StartHeartbeatCheck();
    void StopCheckServerHeartbeat();
    void TryToReconnect();
    // The session manager gave up logging in: the lost-connection state, with the overlay and the
    // popup whose button reconnects (once per loss, like a heartbeat that stopped).
    void ShowServerLost();

    // The state entered last; none before the first change.
    std::optional<GameStates> GameState() const { return state_; }
    bool HeartbeatPresence() const { return _heartbeatPresence.Value(); }
    bool IsHeartbeatCheckRunning() const { return _heartbeatCheckerObservable.IsRunning(); }
    bool IsReconnecting() const { return reconnect_.IsRunning(); }
    SceneObject* WarningOverlay() const { return _warningOverlay; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ListenToStatus();
    void OnStatusChanged(ReachabilityStatus status);
    void ChangeState(GameStates state);
    void Init_Enter();
    void WaitingForNetwork_Enter();
    void NoInternet_Enter();
    void Connected_Enter();
    void NoHeartbeat_Enter();
    void OnKickedChanged(bool kicked);
    void CheckHeartbeat();
    void ReconnectTick();
    void ShowLostConnection();
    void SetOverlay(bool visible);
    void LogGameState(const char* text);
    Routine HeartbeatLoop();
    Routine ReconnectLoop();

    InternetReachability& _internetReachabilityVerifier;
    ConnectionPopups& popups_;
    SceneObject* _warningOverlay = nullptr;
    ReactiveProperty<bool> _heartbeatPresence{false};
    ReactiveProperty<bool> _hasBeenServerKicked{false};
    std::optional<GameStates> state_;
    RoutineHandle _heartbeatCheckerObservable;
    RoutineHandle reconnect_;
    Subscription statusSubscription_;
    Subscription kickedSubscription_;
};

}  // namespace bluegray
