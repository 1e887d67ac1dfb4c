// What the shared interface pieces (blocking, the loader, the popups) need of the main-scene
// controller and its neighbours, which sit above this layer. The game manager installs the
// implementation when the main scene starts; until then the default answers as "no game manager":
// nothing is logged in, no overlay is open, and calls do nothing. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock/clock.hpp"

namespace bluegray {

class ScaleButton;
class SceneObject;

using MetricParameters = std::vector<std::pair<std::string, std::string>>;

class GameManagerServices {
public:
    virtual ~GameManagerServices() = default;

    // The installed services, or the do-nothing default.
    static GameManagerServices& Current();
    // Installs `services` (none: back to the default); the caller keeps them alive while installed.
    static void Install(GameManagerServices* services);

    // The main-scene controller exists (the default: it does not).
    virtual bool GameManagerExists() const { return false; }
    // GameManager::InitGame with no login parameters: resets all state and logs in again.
    virtual void InitGame(bool /*blockUI*/) {}
    // GameManager::LogMetric.
    virtual void LogMetric(const std::string& /*name*/, const MetricParameters& /*parameters*/) {}
    // The sign-in overlay is active in the hierarchy.
    virtual bool IsSignInOverlayActive() const { return false; }
    // The widget layer's full-screen chat window and the canvas that blocks it (UIManager); none
    // when absent.
    virtual SceneObject* ChatFullWindow() const { return nullptr; }
    virtual SceneObject* BlockingCanvas() const { return nullptr; }
    // The scale button of the HUD's city/map switch, or none.
    virtual ScaleButton* SwitchViewButton() const { return nullptr; }
    // GameManager.currentUserLoggedInTime: the device's local time plus the game's time offset,
    // taken when the user data of this login arrived; none before.
    virtual std::optional<Clock::TimePoint> CurrentUserLoggedInTime() const { return std::nullopt; }
};

}  // namespace bluegray
