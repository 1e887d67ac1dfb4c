// The game start without a screen: the session manager on a scene object, the intake of the
// initial data and a host that writes what happens as lines of text (login, configuration, player,
// kingdom, resources, buildings, timers, the first pushes) and keeps the moment of each phase.
// The headless executable, the end-to-end test and the start-up benchmark run the same code.
//
// Threads: main thread, inside a running engine (Engine::Current()). Push handlers run on the
// protocol client's receive thread and only post to the main thread.
//
// Points of attention:
// - Until the main-scene controller registers the full push routes, this host takes the player's
//   resource, gold and power pushes itself, which is what a logged-in player sees first.
// - A handshake is timed around opening each hop's connection (TCP, TLS and WebSocket upgrade).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game_start_intake.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class PomeloManager;
class SceneObject;

struct HeadlessGameOptions {
    std::string host = "127.0.0.1";
    int gatePort = 3015;
    std::string caFile;
};

class HeadlessGame : public GameStartHost {
public:
    using Clock = std::chrono::steady_clock;
    using Line = std::function<void(const std::string& line)>;

    // The moment each phase ended, from Start on.
    struct Timings {
        Clock::time_point start;
        std::vector<Clock::duration> handshakes;  // one per hop: gate, connector
        std::optional<Clock::time_point> config, login, init, postInit, loaded, firstPush;
    };

    HeadlessGame(HeadlessGameOptions options, Line line);
    ~HeadlessGame() override;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Creates the session manager and starts the login from the gate with the device identity.
    void Start();
    bool Loaded() const { return timings_.loaded.has_value(); }
    bool PostInitArrived() const { return timings_.postInit.has_value(); }
    const Timings& Time() const { return timings_; }
    // The finishing routine's steps in the order they ran.
    const std::vector<std::string>& Steps() const { return steps_; }
    std::size_t PushCount() const { return pushCount_; }
    std::size_t ConfigBytes() const { return configBytes_; }
    PomeloManager* Session() const { return session_; }
    // The player's state as one line per topic (player, kingdom, resources, buildings, timers).
    std::vector<std::string> Summary() const;

    // --- GameStartHost
    void ShowAccountOverlay(std::int32_t code) override;
    void ShowBanOverlay(const std::string& message) override;
    void DefineGameEventDelegates() override;
    void GetGameData() override;
    void LoadDataFromConfig(const JsonNode& config) override;
    void PlayerLoaded(const std::vector<PlayerLoaderIssue>& issues) override;
    void Step(std::string_view name) override;
    void GameStarted() override;

private:
    void OnPush(const std::string& route, const JsonNode& body);
    void Say(const std::string& text) const;

    HeadlessGameOptions options_;
    Line line_;
    Game& game_;
    GameStartIntake intake_;
    Weak<SceneObject> object_;
    PomeloManager* session_ = nullptr;
    Timings timings_;
    std::vector<std::string> steps_;
    std::size_t pushCount_ = 0;
    std::size_t configBytes_ = 0;
    Subscription postInitWatch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bluegray
