/*
 * Records analytics calls in a bounded list in memory and holds the collection, time-out and
 * failure switches beside it. The logging methods build a Record and pass it to Add(), and one
 * mutex guards the list and the switches alike.
 */
#include "platform/standins/analytics_service.hpp"

#include <stdexcept>

#include "platform/log/log.hpp"

namespace bluegray {

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService instance;
    return instance;
}

void AnalyticsService::LogEvent(std::string_view name, const Parameters& parameters) {
    {
        // The lock ends with this block because Add() takes the same mutex, which is not
        // recursive; holding it until then would deadlock.
        std::lock_guard lock(mutex_);
        if (failNext_) {
            // Cleared before the throw, so exactly one event fails. That event is neither logged
            // nor recorded.
            failNext_ = false;
            throw std::runtime_error("the analytics service refused the event");
        }
    }
    log::Debug("[analytics] event {} ({} parameters)", name, parameters.size());
    Add({Kind::Event, std::string(name), parameters});
}

void AnalyticsService::LogScreenView(std::string_view window) {
    log::Debug("[analytics] screen {}", window);
    Add({Kind::ScreenView, "screen_view", {{"Window", std::string(window)}}});
}

void AnalyticsService::SetUserId(std::string_view userId) {
    log::Debug("[analytics] user id set");
    Add({Kind::UserId, std::string(userId), {}});
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collection_ = enabled;
}

void AnalyticsService::SetSessionTimeoutSeconds(int seconds) {
    std::lock_guard lock(mutex_);
    timeoutSeconds_ = seconds;
}

void AnalyticsService::CustomEvent(std::string_view name, const Parameters& data) {
    log::Debug("[analytics] engine event {}", name);
    Add({Kind::CustomEvent, std::string(name), data});
}

bool AnalyticsService::CollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collection_;
}

int AnalyticsService::SessionTimeoutSeconds() const {
    std::lock_guard lock(mutex_);
    return timeoutSeconds_;
}

// Returns a copy made under the lock, so the caller can read it while other threads go on logging.
std::vector<AnalyticsService::Record> AnalyticsService::Records() const {
    std::lock_guard lock(mutex_);
    return {records_.begin(), records_.end()};
}

void AnalyticsService::FailNextEvent() {
    std::lock_guard lock(mutex_);
    failNext_ = true;
}

void AnalyticsService::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
    collection_ = false;
    timeoutSeconds_ = 0;
    failNext_ = false;
}

void AnalyticsService::Add(Record record) {
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(record));
    // Add() is the one place where the list grows, by one record at a time, so dropping one is
    // enough: the 1001st record pushes out the first.
    if (records_.size() > Capacity) records_.pop_front();
}

}  // namespace bluegray
