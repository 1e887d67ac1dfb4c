// The main-scene controller's intake of the initial data: it listens to the session's four data
// streams (login reply, configuration, init data, post-init data), diverts the reply codes that
// belong to the start scene's overlays, registers the push routes and asks for the game data after
// an accepted login, creates or refreshes the player record, reads the init and post-init
// messages, and runs the finishing routine that turns a loaded game into a playable one.
//
// Threads: main thread only (the streams are set there).
//
// Points of attention:
// - The configuration of a login reaches its handler before that login's init data: the session
//   publishes it with the gate reply and the init data is asked for only after the login reply.
// - An error in the player data loader never stops the welcome-back letter or the finishing routine.
// - The keys of the init and post-init data that a domain owns (the map's landmarks and bookmarks,
//   the items' black market, the alliance's applications) are read by that domain's readers at their
//   places between the intake's own rows (LoginDataReaders); a key nobody reads is logged once.
//   Each finishing step is a call on the subsystem's port or on the controller.
// - An exception in the finishing routine ends it there, leaving the loading screen shown. Init
//   data without a player is reported and starts no finishing routine: the game is not loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/config/config_document.hpp"
#include "model/state/game.hpp"
#include "model/state/player_data_loader.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

class GameManager;

// The session manager's four streams (PomeloManager's properties of the same names).
struct GameDataStreams {
    ReactiveProperty<JsonNode>& UserData;
    ReactiveProperty<JsonNode>& InitData;
    ReactiveProperty<ConfigDocument>& ConfigData;
    ReactiveProperty<JsonNode>& PostInitData;
};

class GameStartIntake {
  public:
    static constexpr std::int32_t UserNotFound = 1003;
    static constexpr std::int32_t UserIsSignedOut = 1004;
    static constexpr std::int32_t UserBanned = 1005;

    GameStartIntake(Game& game, GameManager& controller);
    ~GameStartIntake();
    GameStartIntake(const GameStartIntake&) = delete;
    GameStartIntake& operator=(const GameStartIntake&) = delete;

    // Subscribes once to the four streams, in the order user, init, configuration, post-init.
    void CreateSubscribers(GameDataStreams streams);

    void OnUserData(const JsonNode& reply);
    void OnInitData(const JsonNode& data);
    void OnConfigData(const ConfigDocument& config);
    void OnPostInitData(const JsonNode& data);

    void Core_LoadInitData(const JsonNode& data);
    void LoadInitData(const JsonNode& data) { Core_LoadInitData(data); }
    void LoadDataFromDevice(const JsonNode& node);
    void LoadPostInitData(const JsonNode& data);
    // Runs on the main thread; started without waiting by the init-data handler.
    Task<> FinishedLoadingGameRoutine();

    // The issues of the last player data load and init read (landmarks beyond the fourth, ...).
    const std::vector<PlayerLoaderIssue>& Issues() const { return issues_; }

  private:
    void Report(std::string_view key, std::string_view error);
    // The controller's per-login state, handed to the player data loader and taken back after it.
    PlayerLoginState& LoginState();
    void PlayerLoaded();

    Game& game_;
    GameManager& gm_;
    PlayerLoginState state_;
    std::vector<PlayerLoaderIssue> issues_;
    std::vector<Subscription> subscriptions_;
    // Kept so that a routine lives as long as the intake: destroying the intake ends them, so none
    // runs on after it. Work posted to the main thread captures nothing of the intake.
    std::vector<Task<>> finishing_;
};

}  // namespace bluegray
