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
// - The player's own kingdom's landmarks fill Game::KingdomLandmarks, which holds 4: landmarks
//   beyond the fourth are ignored and reported, never written past the end.
// - An exception in the finishing routine ends it there, leaving the loading screen shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/game.hpp"
#include "model/state/player_data_loader.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

// The session manager's four streams (PomeloManager's properties of the same names).
struct GameDataStreams {
    ReactiveProperty<JsonNode>& UserData;
    ReactiveProperty<JsonNode>& InitData;
    ReactiveProperty<JsonNode>& ConfigData;
    ReactiveProperty<JsonNode>& PostInitData;
};

// What the intake asks of the controller, the session and the subsystems around them. The base
// class stands in for a main scene without them: each step is written to the debug log and the
// loads finish at once. The controller (and the headless executable) derive from it.
class GameStartHost {
public:
    virtual ~GameStartHost() = default;

    // --- login reply
    virtual void ShowAccountOverlay(std::int32_t code);
    virtual void ShowBanOverlay(const std::string& message);
    virtual void ReloadGameRoutine();
    virtual void DefineGameEventDelegates();
    // The session manager's GetGameData for the main game.
    virtual void GetGameData();
    // Whether InitUser has subscribers; when it has, FireInitUser runs after the player record.
    virtual bool HasInitUserSubscribers() const { return false; }
    virtual void FireInitUser(User& user);
    virtual void UpdateLabelForAva();
    // GameManager::currentUserLoggedInTime.
    virtual void SetCurrentUserLoggedInTime(Clock::LocalTimePoint time);

    // --- configuration, init and post-init
    // The configuration table loader.
    virtual void LoadDataFromConfig(const JsonNode& config);
    // The controller's per-login state the player loader writes: handed out before the load,
    // taken back after it (PlayerLoaded).
    virtual PlayerLoginState& LoginState() { return loginState_; }
    virtual PlayerDataHost& PlayerHost() { return playerHost_; }
    virtual void PlayerLoaded(const std::vector<PlayerLoaderIssue>& issues);
    virtual void CreatePushSettingsObject(const JsonNode& settings);
    virtual void ShowWelcomeBackModal(const JsonNode& letter);
    // A post-init part that belongs to another subsystem ("Bookmark", "BlackMarketItem", ...).
    virtual void HandOff(std::string_view operation, const JsonNode& node);
    virtual void ScheduleTask(std::function<void()> task);
    virtual void FireOnBuyBlackMarketItem();

    // --- finishing routine
    // One named step of the finishing routine ("StartHeartbeatCheck", "UpdateLocalizations", ...).
    virtual void Step(std::string_view name);
    virtual bool IsTutorialCompleted() const { return true; }
    virtual Task<> LoadRallies();
    virtual Task<> LoadAchievements();
    virtual Task<> LoadEvents();
    // After the last step (the headless executable reports the loaded game here).
    virtual void GameStarted() {}

protected:
    static Task<> Done();

private:
    PlayerLoginState loginState_;
    PlayerDataHost playerHost_;
};

class GameStartIntake {
public:
    static constexpr std::size_t KingdomLandmarkCount = 4;
    static constexpr std::int32_t UserNotFound = 1003;
    static constexpr std::int32_t UserIsSignedOut = 1004;
    static constexpr std::int32_t UserBanned = 1005;

    GameStartIntake(Game& game, GameStartHost& host);

    // Subscribes once to the four streams, in the order user, init, configuration, post-init.
    void CreateSubscribers(GameDataStreams streams);

    void OnUserData(const JsonNode& reply);
    void OnInitData(const JsonNode& data);
    void OnConfigData(const JsonNode& config);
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

    Game& game_;
    GameStartHost& host_;
    std::vector<PlayerLoaderIssue> issues_;
    std::vector<Subscription> subscriptions_;
    std::vector<Task<>> finishing_;  // kept so that a routine lives as long as the intake
};

}  // namespace bluegray
