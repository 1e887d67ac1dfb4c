// The intake of the initial data plugged into the main-scene controller: InstallGameManagerIntake
// makes GameManager::CreateSubscribers subscribe the intake to the session manager's streams, with
// a host that routes the intake's calls to the controller, the session and their services.
// Main thread only.
#pragma once

#include "core/game/game_start_intake.hpp"

namespace bluegray {

class GameManager;

class GameManagerIntakeHost : public GameStartHost {
public:
    explicit GameManagerIntakeHost(GameManager& controller) : gm_(controller) {}

    void ReloadGameRoutine() override;
    void DefineGameEventDelegates() override;
    void GetGameData() override;
    bool HasInitUserSubscribers() const override;
    void FireInitUser(User& user) override;
    void UpdateLabelForAva() override;
    void SetCurrentUserLoggedInTime(Clock::LocalTimePoint time) override;
    void LoadDataFromConfig(const JsonNode& config) override;
    PlayerLoginState& LoginState() override;
    void PlayerLoaded(const std::vector<PlayerLoaderIssue>& issues) override;
    void ScheduleTask(std::function<void()> task) override;
    void Step(std::string_view name) override;

private:
    GameManager& gm_;
    PlayerLoginState state_;
};

// Sets GameManager::CreateSubscribersHook (once per process; later calls change nothing).
void InstallGameManagerIntake();

}  // namespace bluegray
