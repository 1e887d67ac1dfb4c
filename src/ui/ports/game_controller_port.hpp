// What the interface framework asks of the main-scene controller, which sits above it: the routine
// host, the active view, the re-login, the metrics it sends and the login time. The controller
// provides it while it lives; without it the answers are those of a game that has not started.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock/clock.hpp"

namespace boost::json {
class object;
}

namespace bluegray {

class Component;
class SceneObject;
struct AllianceResearch;

using MetricParameters = std::vector<std::pair<std::string, std::string>>;

// The controller's queued after-hide action.
enum class QueueAction : int { None = 0, OpenTilePopup = 1 };

class GameControllerPort {
  public:
    virtual ~GameControllerPort() = default;

    // The main-scene controller exists.
    virtual bool Exists() const { return false; }
    // The component that hosts routines which must outlive the window that starts them; none
    // before the main scene.
    virtual Component* RoutineHost() { return nullptr; }
    // The city is the active view (the controller's flag; true until the map is opened).
    virtual bool InCityView() const { return true; }
    // The city view's object is shown; false without a city view.
    virtual bool IsCityViewActive() const { return false; }
    virtual bool IsShuttingDown() const { return false; }
    virtual QueueAction ExecuteAfterHideAll() const { return queued_; }
    virtual void SetExecuteAfterHideAll(QueueAction action) { queued_ = action; }
    // The view last enabled (city or kingdom).
    virtual void SetActiveView(SceneObject* /*view*/) {}
    // The switch-view button's looks after a window closed.
    virtual void CheckSwitchButtonState() {}
    // Resets all state and logs in again (the loading screen's watchdog).
    virtual void InitGame(bool /*blockUI*/) {}
    // The controller's metric: sent unless the configuration disables it.
    virtual void LogMetric(const std::string& /*name*/, const MetricParameters& /*parameters*/) {}
    // The same metric with parameters that keep their JSON kind, for a metric whose parameter is a
    // number or a boolean (the text pairs above reach the server as strings).
    virtual void LogMetricValues(const std::string& /*name*/, const boost::json::object& /*parameters*/) {}
    // The controller's metric of the store opened from a system message's pack button.
    virtual void LogEnterStoreFromSystemMessage(std::int32_t /*packId*/) {}
    // The device's local time plus the game's time offset when this login's player data arrived.
    virtual std::optional<Clock::TimePoint> CurrentUserLoggedInTime() const { return std::nullopt; }
    // Tells the alliance screens that the research to show has changed (the game manager's event).
    virtual void ChangeAllianceResearch(std::shared_ptr<AllianceResearch> /*research*/) {}
    // Tells the commander screens that this commander's data has changed (the game manager's event).
    virtual void FireCommanderRefreshedEvent(std::uint32_t /*commanderId*/) {}

  private:
    QueueAction queued_ = QueueAction::None;
};

}  // namespace bluegray
