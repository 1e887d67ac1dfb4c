// What the layers below reach of the main-scene controller while it lives: the session's re-login
// link (the connection monitor's reconnect), the interface's game-manager services (the loading
// screen's watchdog, the sign-in overlay, the blocking canvas, the login time) and the game-manager
// part of the interface's game port (routine host, active view, city view flag, shutting down). The controller
// installs them when it is created and removes them when it is destroyed. Main thread only.
#pragma once

#include "core/net/game_manager_link.hpp"
#include "ui/core/game_manager_services.hpp"
#include "ui/core/game_port.hpp"

namespace bluegray {

class GameManager;

class ControllerLinks final : public GameManagerLink, public GameManagerServices, public GamePort {
  public:
    explicit ControllerLinks(GameManager& controller) : controller_(controller) {}

    void Install();
    void Uninstall();

    // GameManagerLink
    void InitGame(std::optional<LoginParams> loginParams, bool fromPause) override;
    // GameManagerServices
    bool GameManagerExists() const override { return true; }
    void InitGame(bool blockUI) override;
    bool IsSignInOverlayActive() const override;
    SceneObject* BlockingCanvas() const override;
    std::optional<Clock::TimePoint> CurrentUserLoggedInTime() const override;
    // GamePort
    Component* RoutineHost() override;
    bool InCityView() const override;
    bool IsShuttingDown() const override;
    void SetActiveView(SceneObject* view) override;
    bool IsGameLoaded() const override;

  private:
    GameManager& controller_;
};

}  // namespace bluegray
