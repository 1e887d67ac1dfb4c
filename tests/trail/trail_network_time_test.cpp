// The trail's network time against loopback time servers: the offset goes to the trail's model,
// never to the main game's clock, and a short, zero or day-away answer fails its server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/engine/network_time.hpp"
#include "platform/clock/clock.hpp"
#include "platform/sntp_responder.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "trail/model/game_data.hpp"
#include "trail/ntp_time.hpp"
#include "trail/trail_fixture.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using bluegray::testing::SntpResponder;
using bluegray::testing::SntpServerReply;

// 2024-01-01 00:00:00.5 UTC.
constexpr NtpTimestamp kNewYear2024Half{3'913'056'000u, 2'147'483'648u};

// The one believable answer. The time it carries is half a second past midnight, so a test can
// tell that the fraction is read as well as the seconds.
std::vector<std::uint8_t> Good(std::span<const std::uint8_t> request) {
    return SntpServerReply(request, kNewYear2024Half);
}
std::vector<std::uint8_t> Short(std::span<const std::uint8_t> request) {
    // Built as a full reply and then cut to 40 bytes. An SNTP packet has 48, and the transmit
    // timestamp fills bytes 40 to 47, so just the time is missing.
    std::vector<std::uint8_t> reply = SntpServerReply(request, kNewYear2024Half);
    reply.resize(40);
    return reply;
}
// A reply of full length whose timestamp is zero, so that nothing but the time itself can get it
// refused.
std::vector<std::uint8_t> Zero(std::span<const std::uint8_t> request) {
    return SntpServerReply(request, NtpTimestamp{0u, 0u});
}
std::vector<std::uint8_t> Silent(std::span<const std::uint8_t>) {
    return {};
}
// Carries the same good time as Good and differs in the fourth argument alone, so a refusal cannot
// be blamed on the timestamp.
std::vector<std::uint8_t> ServerMode(std::span<const std::uint8_t> request) {
    return SntpServerReply(request, kNewYear2024Half, 5);
}
std::vector<std::uint8_t> Unsynchronised(std::span<const std::uint8_t> request) {
    return SntpServerReply(request, kNewYear2024Half, 4, 0);
}

// The crash reporter's lines about failed time servers.
int FailedServerLines() {
    // Counts over all records the reporter holds, so a test that expects an exact number has to
    // clear the reporter first.
    int lines = 0;
    for (const auto& record : CrashReporter::Instance().Records())
        lines += record.kind == CrashReporter::Kind::Log && record.text.starts_with("[NTP] ") ? 1 : 0;
    return lines;
}

class TrailNetworkTimeTest : public ::testing::Test {
  protected:
    // The endpoints are static and would outlive the test. Resetting them in the destructor also
    // covers a test that left early on a failed assertion.
    ~TrailNetworkTimeTest() override { bluegray::NTPTime::ResetEndpoints(); }
    testing::FreshTrailModel fresh_;
};

TEST_F(TrailNetworkTimeTest, TheOffsetGoesToTheTrailsModelAndNotToTheGamesClock) {
    // The device stands at 10 s past midnight and the server answers 0.5 s past, so the offset is
    // 0.5 - 10 = -9.5 s. The bounds below leave 100 ms on either side for the round trip.
    ScopedTestClock clock(UtcDateTime(2024, 1, 1, 0, 0, 10));
    SntpResponder server(Good);
    bluegray::NTPTime::SetEndpoints({{"127.0.0.1"}, server.Port(), std::chrono::milliseconds(1000)});
    const Clock::Ticks offset = NTPTime::GetOffset().get();
    EXPECT_LT(offset, Milliseconds(-9400));
    EXPECT_GT(offset, Milliseconds(-9600));
    EXPECT_EQ(GameData::Instance().TimeOffset, offset);
    EXPECT_EQ(Clock::Offset(), Clock::Ticks::zero());
}

TEST_F(TrailNetworkTimeTest, WhenAllSixServersFailTheOffsetStaysAndEachFailureIsReported) {
    // The device clock two days after the good server's time: its answer is no longer believed.
    ScopedTestClock clock(UtcDateTime(2024, 1, 3, 0, 0, 10));
    // The reporter is shared by the process, and the count at the end must hold this test's
    // failures alone.
    CrashReporter::Instance().Clear();
    // The endpoints take one port for all hosts, so the other five responders are given this one's
    // port and differ by their loopback address.
    SntpResponder dayAway(Good, "127.0.0.1");
    SntpResponder shortReply(Short, "127.0.0.2", dayAway.Port());
    SntpResponder zero(Zero, "127.0.0.3", dayAway.Port());
    SntpResponder silent(Silent, "127.0.0.4", dayAway.Port());
    SntpResponder serverMode(ServerMode, "127.0.0.5", dayAway.Port());
    SntpResponder unsynchronised(Unsynchronised, "127.0.0.6", dayAway.Port());
    bluegray::NTPTime::SetEndpoints(
        {{"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"},
         dayAway.Port(),
         std::chrono::milliseconds(300)});
    // A value other than zero, so that an offset left alone can be told from one that was reset
    // when the servers failed.
    GameData::Instance().TimeOffset = Seconds(4);
    // The failure comes out of get() as an exception and not out of the call, which is why the try
    // block begins after it.
    auto offset = NTPTime::GetOffset();
    try {
        (void)offset.get();
        ADD_FAILURE() << "an offset was believed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "All NTP servers failed.");
    }
    EXPECT_EQ(GameData::Instance().TimeOffset, Seconds(4));
    // The requests are summed, so this fixes the total and not each server's share; the six logged
    // failures below complete the picture.
    EXPECT_EQ(dayAway.Requests() + shortReply.Requests() + zero.Requests() + silent.Requests() +
                  serverMode.Requests() + unsynchronised.Requests(),
              6);
    EXPECT_EQ(FailedServerLines(), 6);
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
