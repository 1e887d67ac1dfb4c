#include "platform/net/sntp_client.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sntp_responder.hpp"

namespace bluegray {
namespace {

using testing::SntpResponder;
using testing::SntpServerReply;

constexpr NtpTimestamp kNewYear2024Half{3'913'056'000u, 2'147'483'648u};

TEST(SntpPackets, TimestampsConvertToMillisecondsSince1900) {
    struct Case {
        NtpTimestamp stamp;
        Clock::TimePoint time;
    };
    const Case cases[] = {
        {kNewYear2024Half, UtcDateTime(2024, 1, 1, 0, 0, 0, 500)},
        {{0, 0}, UtcDateTime(1900, 1, 1)},
        {{2'208'988'800u, 0}, UtcDateTime(1970, 1, 1)},
        {{3'913'056'000u, 4'294'967'295u}, UtcDateTime(2024, 1, 1, 0, 0, 0, 999)},  // fraction truncated
        {{3'913'056'000u, 4'294'967u}, UtcDateTime(2024, 1, 1, 0, 0, 0, 0)},        // just under 1 ms
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NtpToTime(c.stamp), c.time) << c.stamp.seconds << "." << c.stamp.fraction;
    }
    EXPECT_EQ(TimeToNtp(UtcDateTime(2024, 1, 1, 0, 0, 0, 500)), kNewYear2024Half);
}

TEST(SntpPackets, RequestIsClientModeVersion3WithTransmitTimestamp) {
    const auto request = BuildSntpRequest({0x01020304u, 0x05060708u});
    EXPECT_EQ(request[0], 0x1B);
    for (std::size_t i = 1; i < 40; ++i) {
        EXPECT_EQ(request[i], 0) << i;
    }
    EXPECT_EQ(std::vector<std::uint8_t>(request.begin() + 40, request.end()),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(SntpPackets, ReplyChecksRejectWhatIsNotAServerAnswerToOurRequest) {
    const NtpTimestamp sent{3'913'056'000u, 12345u};
    const auto request = BuildSntpRequest(sent);
    const auto good = SntpServerReply(request, kNewYear2024Half);
    EXPECT_EQ(ParseSntpReply(good, sent).transmit, kNewYear2024Half);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> reply;
        const char* message;
    };
    auto withByte = [&](std::size_t at, std::uint8_t value) {
        auto reply = good;
        reply[at] = value;
        return reply;
    };
    auto zeroTransmit = good;
    std::fill(zeroTransmit.begin() + 40, zeroTransmit.end(), 0);
    const Case cases[] = {
        {"47 bytes", std::vector<std::uint8_t>(good.begin(), good.end() - 1),
         "Invalid response from server."},
        {"client mode", SntpServerReply(request, kNewYear2024Half, 3),
         "Invalid response from server. Mode 3"},
        {"broadcast mode", SntpServerReply(request, kNewYear2024Half, 5),
         "Invalid response from server. Mode 5"},
        {"stratum 0 (kiss of death)", SntpServerReply(request, kNewYear2024Half, 4, 0),
         "Invalid response from server. Stratum 0"},
        {"stratum 16", SntpServerReply(request, kNewYear2024Half, 4, 16),
         "Invalid response from server. Stratum 16"},
        {"other origin", withByte(31, 0x99), "Invalid response from server. The origin"},
        {"zero transmit", zeroTransmit, "Invalid response from server. The transmit timestamp is zero."},
    };
    for (const Case& c : cases) {
        try {
            ParseSntpReply(c.reply, sent);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const SntpError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.what << ": " << e.what();
        }
    }
    EXPECT_EQ(ParseSntpReply(SntpServerReply(request, kNewYear2024Half, 4, 15), sent).transmit,
              kNewYear2024Half);
}

TEST(SntpPackets, OffsetTakesTheRoundTripIntoAccount) {
    const Clock::TimePoint base = UtcDateTime(2024, 1, 1);
    struct Case {
        int t1, t2, t3, t4;  // milliseconds after base
        int offset;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {0, 1050, 1060, 120, 995},     // server 1 s ahead, 110 ms round trip, 10 ms in the server
        {0, -1950, -1940, 20, -1955},  // server about 2 s behind
        {0, 500, 500, 1000, 0},        // symmetric delay, clocks agree
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SntpOffset(base + Milliseconds(c.t1), base + Milliseconds(c.t2), base + Milliseconds(c.t3),
                             base + Milliseconds(c.t4)),
                  Milliseconds(c.offset))
            << c.t1 << " " << c.t2 << " " << c.t3 << " " << c.t4;
    }
}

TEST(SntpQuery, GoodReplyFromLoopbackGivesServerMinusDeviceTime) {
    ScopedTestClock clock(UtcDateTime(2024, 1, 1, 0, 0, 10));
    SntpResponder server([](std::span<const std::uint8_t> request) {
        EXPECT_EQ(request.size(), kSntpPacketSize);
        EXPECT_EQ(request[0], 0x1B);
        return SntpServerReply(request, kNewYear2024Half);
    });
    const SntpResult result = QuerySntp("127.0.0.1", server.Port(), std::chrono::milliseconds(2000));
    EXPECT_EQ(result.serverTime, UtcDateTime(2024, 1, 1, 0, 0, 0, 500));
    EXPECT_EQ(result.offset, Milliseconds(-9500));
    EXPECT_EQ(server.Requests(), 1);
}

TEST(SntpQuery, BadReplyFailsTheServer) {
    SntpResponder server([](std::span<const std::uint8_t> request) {
        auto reply = SntpServerReply(request, kNewYear2024Half);
        reply.pop_back();
        return reply;
    });
    try {
        QuerySntp("127.0.0.1", server.Port(), std::chrono::milliseconds(2000));
        FAIL() << "a 47-byte reply was accepted";
    } catch (const SntpError& e) {
        EXPECT_STREQ(e.what(), "Invalid response from server.");
    }
}

TEST(SntpQuery, SilentServerTimesOut) {
    SntpResponder server([](std::span<const std::uint8_t>) { return std::vector<std::uint8_t>{}; });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(QuerySntp("127.0.0.1", server.Port(), std::chrono::milliseconds(100)), SntpError);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(server.Requests(), 1);
}

TEST(SntpQuery, UnresolvableHostFails) {
    EXPECT_THROW(QuerySntp("no-such-host.invalid", 123, std::chrono::milliseconds(100)), SntpError);
}

}  // namespace
}  // namespace bluegray
