/*
 * Sends each named event, screen view and user id on to the analytics service, the crash reporter
 * and, while the start scene still exists, its breadcrumb client. The static methods go through
 * `live`, which the first instance sets and its destructor clears. LogScreen and SetUser move to
 * the main thread before they look at `live`, and only they ask Available() before the analytics
 * call. Timed stretches sit in the live instance's map from StartTrackEvent on, and StopTrackEvent
 * reports the measured time as a crash reporter key.
 */
#include "services/metrics/metrics_manager.hpp"

#include <map>
#include <utility>

#include "core/start/start_scene_manager.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/analytics_service.hpp"
#include "platform/standins/backtrace_client.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray::services {

namespace {

MetricsManager* live = nullptr;

// The start scene's breadcrumb client, while it exists.
BacktraceClient* BreadcrumbClient() {
    // Looked up anew for each report, since the start scene can go away between two of them; the
    // pointer must not be kept beyond the call.
    StartSceneManager* start = FindKeptObjectOfType<StartSceneManager>(true);
    return start != nullptr ? start->BacktraceClientInstance.get() : nullptr;
}

// Runs `work` on the main thread: at once there, else posted to the engine's queue.
void OnMainThread(std::function<void()> work) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr || Engine::IsMainThread()) {
        // Without an engine there is no queue to post to, so the work runs on the calling thread.
        work();
        return;
    }
    engine->MainThread().Post(std::move(work));
}

std::string Joined(const MetricParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        // The separator comes before every pair but the first: a=1 and b=2 give "a=1;b=2".
        if (!text.empty()) text += ';';
        text += key + "=" + value;
    }
    return text;
}

}  // namespace

MetricsManager::MetricsManager(AnalyticsAvailable available) : available_(std::move(available)) {
    if (live == nullptr) live = this;
}

MetricsManager::~MetricsManager() {
    if (live == this) live = nullptr;
}

MetricsManager* MetricsManager::Instance() {
    return live;
}

void MetricsManager::LogEvent(const std::string& name) {
    if (live == nullptr) return;
    CrashReporter::Instance().Log(name);
    AnalyticsService::Instance().LogEvent(name);
    if (BacktraceClient* client = BreadcrumbClient()) client->Breadcrumb(name);
}

void MetricsManager::LogEvent(const std::string& name, const MetricParameters& parameters) {
    if (live == nullptr) return;
    OnMainThread([name, parameters] { AnalyticsService::Instance().CustomEvent(name, parameters); });
    CrashReporter::Instance().Log(name + " > " + Joined(parameters));
    AnalyticsService::Instance().LogEvent(name, parameters);
    if (BacktraceClient* client = BreadcrumbClient())
        client->Breadcrumb(name, std::map<std::string, std::string>(parameters.begin(), parameters.end()));
}

void MetricsManager::LogScreen(const std::string& screenName) {
    OnMainThread([screenName] {
        // Checked inside the task, not before posting: the instance may be destroyed while the
        // task waits in the queue.
        if (live == nullptr) return;
        CrashReporter::Instance().Log("Screen: " + screenName);
        if (live->Available()) AnalyticsService::Instance().LogScreenView(screenName);
        if (BacktraceClient* client = BreadcrumbClient()) client->Breadcrumb(screenName);
    });
}

void MetricsManager::SetUser(std::uint64_t userId) {
    OnMainThread([userId] {
        if (live == nullptr) return;
        const std::string text = std::to_string(userId);
        if (live->Available()) AnalyticsService::Instance().SetUserId(text);
        CrashReporter::Instance().SetCustomKey("UserId", text);
        if (BacktraceClient* client = BreadcrumbClient()) client->SetAttribute("USERNAME", text);
    });
}

void MetricsManager::StartTrackEvent(const std::string& name) {
    if (live == nullptr) return;
    Stopwatch& watch = live->_trackedEvents[name];  // created at zero, or reset to zero
    // A second start under the same name drops the time measured so far instead of adding to it.
    watch.elapsedMs = 0;
    watch.started = std::chrono::steady_clock::now();
    watch.running = true;
}

void MetricsManager::StopTrackEvent(const std::string& name) {
    if (live == nullptr) return;
    const auto found = live->_trackedEvents.find(name);
    if (found == live->_trackedEvents.end()) return;
    Stopwatch& watch = found->second;
    // A second stop without a new start adds nothing and reports the same milliseconds again; a
    // stretch of 1250.9 ms is cut to 1250.
    if (watch.running) {
        watch.elapsedMs += std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - watch.started)
                               .count();
        watch.running = false;
    }
    CrashReporter::Instance().SetCustomKey(name, std::to_string(watch.elapsedMs));
}

std::optional<std::int64_t> MetricsManager::Elapsed(const std::string& name) const {
    const auto found = _trackedEvents.find(name);
    if (found == _trackedEvents.end() || found->second.running) return std::nullopt;
    return found->second.elapsedMs;
}

}  // namespace bluegray::services
