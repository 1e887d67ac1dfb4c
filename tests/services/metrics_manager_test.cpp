// The metrics' outputs besides the server: the analytics event and the crash reporter's line of an
// event with and without parameters, screens and the user id only once the analytics service is
// available, nothing without an instance, and the timed events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/metrics/metrics_manager.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

// Picks the log lines out of the reporter's records in their order, so keys and exceptions
// recorded between them do not disturb a comparison.
std::vector<std::string> CrashLines() {
    std::vector<std::string> lines;
    for (const auto& record : CrashReporter::Instance().Records())
        if (record.kind == CrashReporter::Kind::Log) lines.push_back(record.text);
    return lines;
}

class MetricsManagerTest : public ServicesTest {
  protected:
    // Read through the manager's lambda, so a test can switch it while the manager lives.
    bool available = false;
};

TEST_F(MetricsManagerTest, AnEventReachesTheAnalyticsAndTheCrashReporterOnlyWhileAnInstanceLives) {
    MetricsManager::LogEvent("before", {{"a", "1"}});
    EXPECT_TRUE(AnalyticsService::Instance().Records().empty());
    {
        // The static calls work through this instance, and the block sets how long it lives.
        // Availability is false here, yet events are recorded: unlike screens and the user id,
        // they do not wait for it.
        MetricsManager manager([this] { return available; });
        MetricsManager::LogEvent("tapOnItemsButton", {{"location", "city"}, {"state", "true"}});
        MetricsManager::LogEvent("localize_all");
        // Parameters are joined as key=value with ";" between them, after " > "; without
        // parameters the line is the bare name.
        EXPECT_EQ(CrashLines(),
                  (std::vector<std::string>{"tapOnItemsButton > location=city;state=true", "localize_all"}));
        std::vector<std::string> events;
        for (const auto& record : AnalyticsService::Instance().Records())
            events.push_back(record.name + "/" + std::to_string(record.parameters.size()));
        // An event with parameters is recorded twice, one without them once.
        EXPECT_EQ(events,
                  (std::vector<std::string>{"tapOnItemsButton/2", "tapOnItemsButton/2", "localize_all/0"}))
            << "the engine's custom event, then the analytics event";
    }
    CrashReporter::Instance().Clear();
    MetricsManager::LogEvent("after");
    EXPECT_TRUE(CrashLines().empty());
}

TEST_F(MetricsManagerTest, ScreensAndTheUserIdReachTheAnalyticsOnlyOnceItIsAvailable) {
    MetricsManager manager([this] { return available; });
    // False comes first and true last, because the records read after the loop are those of the
    // last round.
    for (const bool on : {false, true}) {
        available = on;
        AnalyticsService::Instance().Clear();
        CrashReporter::Instance().Clear();
        MetricsManager::LogScreen("Window - Mail");
        MetricsManager::SetUser(1001);
        // The screen's line reaches the crash reporter in both rounds; the user id writes no log
        // line.
        EXPECT_EQ(CrashLines(), std::vector<std::string>{"Screen: Window - Mail"});
        EXPECT_EQ(AnalyticsService::Instance().Records().size(), on ? 2u : 0u);
    }
    const auto records = AnalyticsService::Instance().Records();
    EXPECT_EQ(records[0].parameters, (AnalyticsService::Parameters{{"Window", "Window - Mail"}}));
    EXPECT_EQ(records[1].name, "1001");
}

TEST_F(MetricsManagerTest, ATimedEventRecordsItsMillisecondsAndRestartsFromZero) {
    MetricsManager manager([] { return false; });
    // Stopping an event that was never started must leave neither a time nor a record.
    MetricsManager::StopTrackEvent("never");
    EXPECT_FALSE(manager.Elapsed("never"));
    EXPECT_TRUE(CrashReporter::Instance().Records().empty());
    MetricsManager::StartTrackEvent("CheckConfigVersion");
    MetricsManager::StopTrackEvent("CheckConfigVersion");
    ASSERT_TRUE(manager.Elapsed("CheckConfigVersion"));
    // Start and stop may fall within the same millisecond, so zero is a valid time.
    EXPECT_GE(*manager.Elapsed("CheckConfigVersion"), 0);
    MetricsManager::StartTrackEvent("CheckConfigVersion");
    EXPECT_FALSE(manager.Elapsed("CheckConfigVersion")) << "running again, from zero";
    const auto records = CrashReporter::Instance().Records();
    // Two starts and one real stop leave one record: a start records nothing.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "CheckConfigVersion");
}

}  // namespace
}  // namespace bluegray::services
