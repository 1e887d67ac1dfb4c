// Where a metric goes besides the game server: the analytics services (named events with text
// parameters, screen views, the user id, the engine's custom events) and the two crash reporters
// (log lines, custom keys, the user id; the start scene's breadcrumb client). Also times named
// stretches of work. One live instance, owned by the services' module; the static operations do
// nothing while there is none. Main thread only; screen views and the user id reported from another
// thread are handed to the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "ui/ports/game_controller_port.hpp"

namespace bluegray::services {

class MetricsManager {
  public:
    // Whether the analytics dependency check has succeeded (the push-messaging manager's status).
    using AnalyticsAvailable = std::function<bool()>;

    explicit MetricsManager(AnalyticsAvailable available);
    ~MetricsManager();
    MetricsManager(const MetricsManager&) = delete;
    MetricsManager& operator=(const MetricsManager&) = delete;

    static MetricsManager* Instance();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const MetricParameters& parameters);
    static void LogScreen(const std::string& screenName);
    static void SetUser(std::uint64_t userId);
    static void StartTrackEvent(const std::string& name);
    static void StopTrackEvent(const std::string& name);

    // The whole milliseconds of a stopped timed event; none for a name never stopped.
    std::optional<std::int64_t> Elapsed(const std::string& name) const;

  private:
    struct Stopwatch {
        std::chrono::steady_clock::time_point started;
        std::int64_t elapsedMs = 0;
        bool running = false;
    };
    bool Available() const { return available_ && available_(); }

    AnalyticsAvailable available_;
    std::unordered_map<std::string, Stopwatch> _trackedEvents;
};

}  // namespace bluegray::services
