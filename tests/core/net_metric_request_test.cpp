// The metric request's gate on names and its word in the debug log when no connection takes it.
#include "core/net/metric_request.hpp"
#include "session_fakes.hpp"

#include <string>
#include <vector>

#include "foundation/engine/log_capture.hpp"

namespace bluegray::testing {
namespace {

class MetricRequestTest : public SessionTest {
  protected:
    struct Host : Component {};

    // Starts the request as a routine on the host and runs two frames, so its effects are there to
    // check when Send returns.
    void Send(const std::string& name) {
        host->StartRoutine(SendMetricRequest(name, JsonObject{{"a", 1}}));
        Steps(2);
    }
    bool Logged(spdlog::level::level_enum level, const std::string& part) const {
        for (const std::string& line : logs.Messages(level))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    Host* host = SceneObject::Create("host")->AddComponent<Host>();
    LogCapture logs;
};

TEST(MetricName, OnlyPlainWordsOfUpToSixtyFourCharactersAreNames) {
    struct Case {
        std::string name;
        bool ok;
    };
    // The names of 64 and 65 letters sit on both sides of the limit. The last name is given its
    // length of 3, because a string built from the plain literal would end at the zero byte and be
    // just "a".
    const std::vector<Case> cases = {
        {"loadingScreen", true},
        {"RATE_APP_2", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"trail.start", false},  // would name another handler's route
        {"a/b", false},
        {"two words", false},
        {"caf\xc3\xa9", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsMetricName(c.name), c.ok) << c.name;
}

TEST_F(MetricRequestTest, AContentNameThatIsNoWordReachesNothingAndIsLogged) {
    Send("chapter.collect\nreward");
    EXPECT_TRUE(services.metrics.empty());
    // The line break in the name is logged as a question mark, which keeps the warning on one
    // line.
    EXPECT_TRUE(Logged(spdlog::level::warn, "metric \"chapter.collect?reward\" dropped"));
}

TEST_F(MetricRequestTest, WithoutAConnectionTheAnalyticsHaveItAndTheDebugLogSaysTheServerDoesNot) {
    const spdlog::level::level_enum before = log::Get().level();
    log::SetLevel("debug");
    Send("tapOnSplashScreen");
    // Put back before the first assertion, since a failed ASSERT leaves the test at once and the
    // debug level would stay for later tests.
    log::Get().set_level(before);
    ASSERT_EQ(services.metrics.size(), 1u);
    EXPECT_EQ(services.metrics[0].first, "tapOnSplashScreen");
    EXPECT_TRUE(Logged(spdlog::level::debug,
                       "metric tapOnSplashScreen dropped for the server: there is no connection"));
}

}  // namespace
}  // namespace bluegray::testing
