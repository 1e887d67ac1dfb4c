// Stand-in for the outside analytics service and the engine's own analytics: named events with
// text parameters, screen views, the user id, the collection switch and the inactivity time-out,
// and the engine's custom events. Every call is kept in memory for tests (the most recent
// `Capacity`) and logged at debug level by its name only, as parameter values may carry what a
// player typed. Nothing leaves the device. Any thread may call.
//
// A deployment puts the real analytics client behind this interface; the names of events and the
// screen-view parameter "Window" stay as they are.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bluegray {

class AnalyticsService {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    enum class Kind { Event, ScreenView, UserId, CustomEvent };
    struct Record {
        Kind kind = Kind::Event;
        std::string name;  // the event's name, the window, or the user id
        Parameters parameters;
    };

    static constexpr std::size_t Capacity = 1000;

    static AnalyticsService& Instance();

    // Throws std::runtime_error when a test asked the next event to fail (FailNextEvent).
    void LogEvent(std::string_view name, const Parameters& parameters = {});
    void LogScreenView(std::string_view window);
    void SetUserId(std::string_view userId);
    void SetCollectionEnabled(bool enabled);
    void SetSessionTimeoutSeconds(int seconds);
    // The engine analytics' custom event.
    void CustomEvent(std::string_view name, const Parameters& data);

    bool CollectionEnabled() const;
    int SessionTimeoutSeconds() const;
    std::vector<Record> Records() const;
    // Tests: the next LogEvent throws, as a failing outside client may.
    void FailNextEvent();
    void Clear();

  private:
    void Add(Record record);

    mutable std::mutex mutex_;
    std::deque<Record> records_;
    bool collection_ = false;
    int timeoutSeconds_ = 0;
    bool failNext_ = false;
};

}  // namespace bluegray
