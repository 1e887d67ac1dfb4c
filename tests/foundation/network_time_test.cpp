/*
 * Checks how NTPTime works out the difference between server and device time, using small SNTP
 * responders on loopback addresses and a test clock set to a known time. A test picks a reply
 * function, points the endpoints at the responder's port and reads the result from a future.
 * TryGetOffset asks one named server and only returns the offset, while GetOffset goes through the
 * list in random order and stores the first good offset in Clock. Failed servers are followed
 * through the crash reporter's log lines and the warnings.
 */
#include "foundation/engine/network_time.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "engine/log_capture.hpp"
#include "platform/loop/engine.hpp"
#include "platform/sntp_responder.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

using testing::SntpResponder;
using testing::SntpServerReply;

// NTP counts seconds from 1900: 45290 days of 86400 s give 3913056000, the start of 2024. The
// second number is a fraction of 2^32, and 2147483648 is half of it, so the server's time is
// 00:00:00.5.
constexpr NtpTimestamp kNewYear2024Half{3'913'056'000u, 2'147'483'648u};

// Gives the client no answer to work with. The tests that use it set the timeout to 100 ms so that
// waiting for it stays short.
std::vector<std::uint8_t> Silent(std::span<const std::uint8_t>) {
    return {};
}
std::vector<std::uint8_t> Good(std::span<const std::uint8_t> request) {
    return SntpServerReply(request, kNewYear2024Half);
}
// Mode 3 marks a client's packet, while a server answers with mode 4. The times are the same as in
// Good, so the mode alone makes this reply bad.
std::vector<std::uint8_t> WrongMode(std::span<const std::uint8_t> request) {
    return SntpServerReply(request, kNewYear2024Half, 3);
}

// The crash reporter's log lines about time servers (an unreachable one is no crash report).
std::vector<std::string> NtpLogLines() {
    std::vector<std::string> lines;
    for (const auto& record : CrashReporter::Instance().Records()) {
        // Both tests are needed: the kind leaves out exceptions and other records, the prefix
        // leaves out log lines from other code.
        if (record.kind == CrashReporter::Kind::Log && record.text.starts_with("[NTP] "))
            lines.push_back(record.text);
    }
    return lines;
}

class NetworkTimeTest : public ::testing::Test {
  protected:
    // The device clock reads 00:00:10 and the server 00:00:00.5, so server minus device is 0.5 -
    // 10 = -9.5 s, the -9500 ms expected below. The crash reporter is shared by the process and is
    // emptied so that only this test's lines are counted.
    NetworkTimeTest() : clock_(UtcDateTime(2024, 1, 1, 0, 0, 10)) { CrashReporter::Instance().Clear(); }
    ~NetworkTimeTest() override { NTPTime::ResetEndpoints(); }

    ScopedTestClock clock_;
};

TEST_F(NetworkTimeTest, TryGetOffsetGivesServerMinusDeviceTimeWithoutStoringIt) {
    SntpResponder server(Good);
    // The server list may stay empty, because TryGetOffset is given its server; only the port and
    // the timeout are taken from here.
    NTPTime::SetEndpoints({{}, server.Port(), std::chrono::milliseconds(1000)});
    EXPECT_EQ(NTPTime::TryGetOffset("127.0.0.1").get(), Milliseconds(-9500));
    EXPECT_EQ(Clock::Offset(), Clock::Ticks::zero());
}

TEST_F(NetworkTimeTest, TryGetOffsetFailsOnABadReply) {
    SntpResponder server(WrongMode);
    NTPTime::SetEndpoints({{}, server.Port(), std::chrono::milliseconds(1000)});
    auto offset = NTPTime::TryGetOffset("127.0.0.1");
    // The error is thrown on the worker's side and kept in the future until get() rethrows it
    // here.
    EXPECT_THROW(offset.get(), SntpError);
}

TEST_F(NetworkTimeTest, GetOffsetSkipsFailingServersAndStoresTheFirstGoodOffset) {
    // Three servers on three loopback addresses sharing one port; the order they are tried in is random.
    SntpResponder good(Good, "127.0.0.1");
    // One port number serves the whole list, so the good responder gets its port first and the
    // other two must take the same one on their own addresses.
    SntpResponder silent(Silent, "127.0.0.2", good.Port());
    SntpResponder bad(WrongMode, "127.0.0.3", good.Port());
    NTPTime::SetEndpoints(
        {{"127.0.0.2", "127.0.0.1", "127.0.0.3"}, good.Port(), std::chrono::milliseconds(100)});
    // The order is random, so one round might ask the good server first and skip nothing; three
    // rounds make that less likely throughout.
    for (int round = 0; round < 3; ++round) {
        CrashReporter::Instance().Clear();
        // Without this reset the offset from the round before would already satisfy the check on
        // Clock.
        Clock::SetOffset(Clock::Ticks::zero());
        // The responders count over their whole life, so the failures of this round are a
        // difference. If the good server is drawn second, one bad request is added and one log
        // line is expected.
        const int before = silent.Requests() + bad.Requests();
        EXPECT_EQ(NTPTime::GetOffset().get(), Milliseconds(-9500));
        EXPECT_EQ(Clock::Offset(), Milliseconds(-9500));
        // One request per round shows that the search goes no further once a server has answered
        // well.
        EXPECT_EQ(good.Requests(), round + 1);
        // Every server tried before the good one failed and was written to the crash reporter's log.
        EXPECT_EQ(NtpLogLines().size(),
                  static_cast<std::size_t>(silent.Requests() + bad.Requests() - before));
        EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
    }
}

TEST_F(NetworkTimeTest, GetOffsetFailsWhenEveryServerFailsAndKeepsTheOffset) {
    testing::LogCapture log;
    SntpResponder silent(Silent);
    // A value other than zero, so that clearing the offset on failure would be noticed as well as
    // overwriting it.
    Clock::SetOffset(Seconds(42));
    // The same responder listed twice counts as two servers, which is why two requests and two
    // warnings follow.
    NTPTime::SetEndpoints({{"127.0.0.1", "127.0.0.1"}, silent.Port(), std::chrono::milliseconds(100)});
    auto offset = NTPTime::GetOffset();
    try {
        offset.get();
        FAIL() << "no server answered, yet an offset came back";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "All NTP servers failed.");
    }
    EXPECT_EQ(Clock::Offset(), Seconds(42));
    EXPECT_EQ(silent.Requests(), 2);
    // Expected offline: each server once as a warning with what comes next, nothing as an error
    // and no crash report.
    EXPECT_EQ(NtpLogLines().size(), 2u);
    EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
    EXPECT_TRUE(log.Messages(spdlog::level::err).empty());
    const std::vector<std::string> warnings = log.Messages(spdlog::level::warn);
    ASSERT_EQ(warnings.size(), 2u);
    // The warnings come in the order of the attempts: only the last one may say that no server is
    // left.
    EXPECT_NE(warnings[0].find("trying the next server"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("no server left"), std::string::npos) << warnings[1];
}

TEST_F(NetworkTimeTest, ABadReplyCountsAsAFailedServer) {
    SntpResponder bad(WrongMode);
    NTPTime::SetEndpoints({{"127.0.0.1"}, bad.Port(), std::chrono::milliseconds(1000)});
    auto offset = NTPTime::GetOffset();
    EXPECT_THROW(offset.get(), std::runtime_error);
    const auto errors = NtpLogLines();
    ASSERT_EQ(errors.size(), 1u);
    // The log line has to carry the reason for the refusal, not just the fact of it.
    EXPECT_NE(errors[0].find("Mode 3"), std::string::npos) << errors[0];
}

TEST_F(NetworkTimeTest, OffsetIsWrittenOnTheMainThreadByTheFrameLoop) {
    SntpResponder good(Good);
    Engine engine;
    NTPTime::SetEndpoints({{"127.0.0.1"}, good.Port(), std::chrono::milliseconds(1000)});
    auto offset = NTPTime::GetOffset();
    // The worker hands the write to the main-thread queue; the future waits for a frame to run it.
    while (engine.MainThread().Pending() == 0) {
        // Waits without stepping the engine, so the write is certainly queued but has not been run
        // yet.
        std::this_thread::yield();
    }
    // A plain get() here would never return: the frame that runs the queued write has to come from
    // this same thread.
    EXPECT_EQ(offset.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    EXPECT_EQ(Clock::Offset(), Clock::Ticks::zero());
    engine.Step(1.0 / 60);
    EXPECT_EQ(offset.get(), Milliseconds(-9500));
    EXPECT_EQ(Clock::Offset(), Milliseconds(-9500));
}

TEST_F(NetworkTimeTest, EachCallDrawsANewServerOrder) {
    NTPTime::ResetEndpoints();
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 20; ++i) {
        auto order = NTPTime::ShuffledServers();
        auto sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> expected(NTPTime::NtpServers.begin(), NTPTime::NtpServers.end());
        std::sort(expected.begin(), expected.end());
        // Sorted, each draw must equal the full list, so no server is lost or repeated; only the
        // order may differ.
        ASSERT_EQ(sorted, expected);
        orders.insert(order);
    }
    // 720 orders are possible; twenty draws landing on one or two would mean no shuffle.
    EXPECT_GT(orders.size(), 2u);
}

// The sign stands once in front, days appear only when there are some, and the fraction only when
// it is not zero. For example 86400 + 3600 + 61 s is one day, one hour, one minute and one second,
// "1.01:01:01". A tick is 100 ns, which is why one tick fills the seventh digit.
TEST(FormatConstantDuration, WritesSignDaysAndSevenDigitFraction) {
    struct Case {
        Clock::Ticks duration;
        const char* text;
    };
    const Case cases[] = {
        {Clock::Ticks::zero(), "00:00:00"},
        {Milliseconds(-9500), "-00:00:09.5000000"},
        {Seconds(86'400 + 3600 + 61), "1.01:01:01"},
        {Clock::Ticks(1), "00:00:00.0000001"},
        {-(UtcDateTime(2024, 1, 1) - UtcDateTime(1900, 1, 1)), "-45290.00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatConstantDuration(c.duration), c.text);
    }
}

}  // namespace
}  // namespace bluegray
