// The ports the main-scene controller provides to the layers below it while it lives: the
// interface's view of the controller (GameControllerPort), the connection monitor's re-login
// (ReLoginPort), the player data loader's shared events (PlayerLoaderEventsPort) and the snow
// effect's switch (SnowSwitchPort). Main thread only.
#pragma once

#include "core/ports/relogin_port.hpp"
#include "foundation/engine/snow_switch_port.hpp"
#include "model/ports/player_loader_events_port.hpp"
#include "platform/json/json.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {

class GameManager;

class ControllerPorts final : public GameControllerPort,
                              public ReLoginPort,
                              public PlayerLoaderEventsPort,
                              public SnowSwitchPort {
  public:
    explicit ControllerPorts(GameManager& controller) : controller_(controller) {}

    void Provide();
    void Withdraw();

    // GameControllerPort
    bool Exists() const override { return true; }
    Component* RoutineHost() override;
    bool InCityView() const override;
    bool IsCityViewActive() const override;
    bool IsShuttingDown() const override;
    void SetActiveView(SceneObject* view) override;
    void CheckSwitchButtonState() override;
    void InitGame(bool blockUI) override;
    void LogMetric(const std::string& name, const MetricParameters& parameters) override;
    void LogMetricValues(const std::string& name, const JsonObject& parameters) override;
    void LogEnterStoreFromSystemMessage(std::int32_t packId) override;
    std::optional<Clock::TimePoint> CurrentUserLoggedInTime() const override;
    void ChangeAllianceResearch(std::shared_ptr<AllianceResearch> research) override;
    void FireCommanderRefreshedEvent(std::uint32_t commanderId) override;
    // ReLoginPort
    void InitGame(std::optional<LoginParams> loginParams, bool fromPause) override;
    // PlayerLoaderEventsPort
    void Raise(PlayerLoaderEvent event, const std::string& argument) override;
    void Post(PlayerLoaderEvent event) override;
    // SnowSwitchPort
    bool IsSnowFXOn() const override;

  private:
    GameManager& controller_;
};

}  // namespace bluegray
