// Where the game's analytics events go (the outside analytics services): named events with
// parameters, timed events and the screens shown. Provided by the outside-services subsystem;
// without it each event is written to the log (never with secrets in its parameters).
// Main thread only.
#pragma once

#include <string>

#include "ui/ports/game_controller_port.hpp"

namespace bluegray {

class AnalyticsPort {
  public:
    virtual ~AnalyticsPort() = default;
    virtual void LogEvent(const std::string& name, const MetricParameters& parameters);
    virtual void StartTrackEvent(const std::string& name);
    virtual void StopTrackEvent(const std::string& name);
    virtual void LogScreen(const std::string& name);
};

}  // namespace bluegray
