// Where the game's analytics events go (the outside analytics services): named events with
// parameters, timed events, the screens shown, and the hooks of what a player does on the city and
// kingdom views (a tile pressed, the first drag or pinch of a touch). Provided by the outside-services
// subsystem; without it each event is written to the log (never with secrets in its parameters). Main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "ui/ports/game_controller_port.hpp"

namespace bluegray {

class AnalyticsPort {
  public:
    virtual ~AnalyticsPort() = default;
    virtual void LogEvent(const std::string& name, const MetricParameters& parameters);
    virtual void StartTrackEvent(const std::string& name);
    virtual void StopTrackEvent(const std::string& name);
    virtual void LogScreen(const std::string& name);
    virtual void LogActionCityView(const std::vector<std::string>& parameters);
    virtual void LogActionKingdomView(const std::vector<std::string>& parameters);
};

}  // namespace bluegray
