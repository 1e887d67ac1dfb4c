// The frame-loop watchdog: between its start and its stop, each frame that took longer than the
// limit on the engine's clock is reported once with its number and time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_figures.hpp"

namespace bluegray {
namespace {

class NotRespondingWatchdogTest : public ::testing::Test {
  protected:
    NotRespondingWatchdogTest() {
        NotRespondingWatchdog::Instance().Reset();
        CrashReporter::Instance().Clear();
    }
    ~NotRespondingWatchdogTest() override { NotRespondingWatchdog::Instance().Reset(); }

    static std::vector<std::string> CrashLog() {
        std::vector<std::string> lines;
        for (const CrashReporter::Record& record : CrashReporter::Instance().Records())
            if (record.kind == CrashReporter::Kind::Log) lines.push_back(record.text);
        return lines;
    }

    Engine engine;
    NotRespondingWatchdog& watchdog = NotRespondingWatchdog::Instance();
};

TEST_F(NotRespondingWatchdogTest, AFrameLongerThanTheLimitIsReportedOnceWithItsTime) {
    watchdog.Invoke("create");
    EXPECT_TRUE(watchdog.IsWatching());
    struct Frame {
        double seconds;  // the time the frame before took, as the engine's clock counts it
        bool reported;
    };
    const std::vector<Frame> frames = {
        {0.033, false}, {5.0, false}, {5.2, true}, {0.033, false}, {12.0, true}};
    for (const Frame& frame : frames) {
        const std::size_t before = watchdog.Reports().size();
        engine.Step(frame.seconds);
        EXPECT_EQ(watchdog.Reports().size(), before + (frame.reported ? 1 : 0)) << frame.seconds;
    }
    // Frames 1 to 5 were stepped; each report names the frame that took the time.
    EXPECT_EQ(watchdog.Reports(), (std::vector<std::string>{"frame 2 took 5.2 s", "frame 4 took 12.0 s"}));
    EXPECT_EQ(CrashLog(), (std::vector<std::string>{"Not responding: frame 2 took 5.2 s",
                                                    "Not responding: frame 4 took 12.0 s"}));
}

TEST_F(NotRespondingWatchdogTest, NothingIsWatchedBeforeTheStartOrAfterTheStop) {
    engine.Step(9);
    EXPECT_TRUE(watchdog.Reports().empty()) << "not started";
    watchdog.Invoke("create");
    watchdog.Invoke("create");  // a second start watches on, reporting each frame once
    engine.Step(0.03);
    engine.Step(6);
    EXPECT_EQ(watchdog.Reports().size(), 1u);
    watchdog.Invoke("stop");
    EXPECT_FALSE(watchdog.IsWatching());
    engine.Step(0.03);
    engine.Step(9);
    EXPECT_EQ(watchdog.Reports().size(), 1u) << "stopped";
    EXPECT_EQ(watchdog.Calls(), (std::vector<std::string>{"create", "create", "stop"}));
}

// The developer console's test stands for a held main thread: reported at the next frame while
// watching, and ignored without a start.
TEST_F(NotRespondingWatchdogTest, TheProvokedTestIsReportedOnceWhileWatching) {
    watchdog.Invoke("generateANROnMainThreadTEST");
    engine.Step(0.03);
    EXPECT_TRUE(watchdog.Reports().empty()) << "not started";
    watchdog.Invoke("start");
    engine.Step(0.03);
    watchdog.Invoke("generateANROnMainThreadTEST");
    engine.Step(0.03);
    engine.Step(0.03);
    EXPECT_EQ(watchdog.Reports(), (std::vector<std::string>{"frame 2 was held by the test"}));
    EXPECT_EQ(CrashLog(), (std::vector<std::string>{"Not responding: frame 2 was held by the test"}));
}

}  // namespace
}  // namespace bluegray
