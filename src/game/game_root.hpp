// The composition root: the one place that puts the game together, used by the executable, the
// integration tests and the benchmarks alike. It builds the objects that live for the whole run
// (the session manager, the configuration download, the localisation refresh, the sound and
// haptics managers), installs the domain modules in the order of building, and loads the start
// scene, whose controller chooses and loads the next scene once the first login reply has arrived:
// the main scene with its controller and its interface. The start scene also holds the connection
// monitor and the remote feature flags.
//
// Threads: main thread of a running engine; make it after the engine and destroy it before.
//
// Points of attention:
// - The connection monitor starts the first login once the gate is reachable; it is made with the
//   start scene, so the start scene answers the gate's first reply. Every later login goes through
//   the main-scene controller (re-login) or the monitor's reconnect.
// - Modules are installed before the main scene exists, so their push handlers, ports and readers
//   are in place for the first login; they are uninstalled, last first, when the root goes.
// - Two modules claiming one push route, screen, builder or host stop the start: the constructor
//   (or Install) throws OwnershipClash, naming both, after undoing what was installed.
// - While it lives the root provides the application port: the game's own quit ends the run.
// - The connection monitor's popups are the interface's general popups once the main scene is
//   built; before that they wait in Popups().
// - While it lives the engine's main-thread queue runs at most QueueBudgetPerFrame per frame.
#pragma once

#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "core/net/connection_popups.hpp"
#include "core/net/pomelo_manager.hpp"
#include "game/interface_popups.hpp"
#include "platform/net/reachability.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/standins/remote_config.hpp"
#include "ui/ports/application_port.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bluegray {

class Engine;
class GameManager;
class MainInterface;
class NetworkConnectionManager;
class SceneObject;
class StartSceneManager;

struct GameRootOptions {
    std::string host = "127.0.0.1";
    int gatePort = PomeloManager::GatePort;
    // An extra trusted certificate (the local server's), for the game server and the downloads.
    std::string caFile;
    // "https://host:port" in place of the scheme, host and port of the localisation tables' address
    // in the product settings (a local server on a port of its own); empty: the address as it is.
    std::string localizationOrigin;
    // Whether the start asks for the product's term table; off, no host is asked and the built-in
    // terms stay (a test that shows only those, so that no table arrives at a moment of its own).
    bool refreshTerms = true;
    // Makes the protocol client of each hop; none: secure WebSocket trusting `caFile` as well.
    PomeloManager::ClientFactory clientFactory;
    // The connection monitor's reachability check; none: a TCP connect to the gate.
    std::function<std::unique_ptr<InternetReachability>()> reachability;
    // The program's own domain modules (DomainModules()); a test may leave them out.
    bool installDomainModules = true;
    // The remote feature flags' service; none: the stand-in reading BLUEGRAY_REMOTE_CONFIG.
    std::function<std::unique_ptr<RemoteConfigService>()> remoteConfig;
    // Starts the clock-offset query of the start scene; none: the network-time query.
    std::function<void()> clockOffsetQuery;
    // The platform store's product catalogue (platform/standins/in_app_store.hpp); empty: the file
    // the stand-in finds itself.
    std::string platformStoreCatalogue;
    // A scene the start-up flow loads once in place of the main scene (the intro battle of --intro);
    // empty: the usual choice.
    std::string firstScene;
};

class GameRoot final : public ApplicationPort {
  public:
    static constexpr const char* StartSceneName = "Start";
    static constexpr const char* MainSceneName = "Main";
    // The main thread's processor time the main-thread queue may take in one frame (twice that in
    // real time at most): a burst of pushes spreads over frames instead of stretching one.
    static constexpr std::chrono::milliseconds QueueBudgetPerFrame{8};

    GameRoot(Engine& engine, GameRootOptions options);
    ~GameRoot() override;
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Installs a domain module now (before Start, so that it serves the first login).
    void Install(std::unique_ptr<DomainModule> module);
    // Builds the objects of the run and starts watching the connection.
    void Start();

    PomeloManager& Session() const { return *session_; }
    // The connection monitor, made with the start scene (none before it is loaded).
    NetworkConnectionManager& Monitor() const { return *monitor_; }
    // The start scene's controller once the start scene is loaded, else none.
    StartSceneManager* StartScene() const;
    // The main scene's controller once the main scene is loaded, else none.
    GameManager* Controller() const;
    PushRegistry& Pushes() { return pushes_; }
    // The connection monitor's popups (waiting here until the interface can show them).
    InterfacePopups& Popups() { return popups_; }
    bool MainSceneLoaded() const { return mainLoaded_; }
    // The main scene's interface once it is built, else none.
    MainInterface* Interface() const;
    // Raised when the main scene has built its interface (each time the scene is built).
    Event<MainInterface&> InterfaceBuilt;

    // ApplicationPort: the game asked to end.
    bool IsPlaying() const override;
    void Quit() override;

  private:
    void BuildStartScene();
    void BuildMainScene();

    Engine& engine_;
    GameRootOptions options_;
    PushRegistry pushes_;
    InterfacePopups popups_;
    std::unique_ptr<InternetReachability> reachability_;
    std::vector<std::unique_ptr<DomainModule>> modules_;
    std::vector<std::unique_ptr<DomainContext>> contexts_;
    PomeloManager* session_ = nullptr;
    NetworkConnectionManager* monitor_ = nullptr;
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    std::vector<Weak<SceneObject>> persistent_;
    Weak<SceneObject> startScene_;
    Subscription sceneLoaded_;
    bool mainLoaded_ = false;
    bool started_ = false;
};

}  // namespace bluegray
