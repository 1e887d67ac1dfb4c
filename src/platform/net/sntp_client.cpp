// SNTP packets and one query over Boost.Asio UDP.
#include "platform/net/sntp_client.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <optional>
#include <random>

namespace bluegray {
namespace {

namespace asio = boost::asio;
using asio::ip::udp;

// Seconds from 1900-01-01 to 1970-01-01.
constexpr std::int64_t kNtpToUnixSeconds = 2'208'988'800;

// Each byte is widened to 32 unsigned bits before its shift, as a plain byte would become a signed
// int and 24 places could reach its sign bit. The caller must ensure that at + 3 lies inside the
// span.
std::uint32_t ReadBe32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// Most significant byte first: 0x12345678 is stored as 12 34 56 78.
void WriteBe32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 24);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 16);
    bytes[at + 2] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 3] = static_cast<std::uint8_t>(value);
}

// Takes eight bytes from `at`: seconds, then fraction. It checks no length, so ParseSntpReply
// tests the packet size first.
NtpTimestamp ReadTimestamp(std::span<const std::uint8_t> bytes, std::size_t at) {
    return {ReadBe32(bytes, at), ReadBe32(bytes, at + 4)};
}

// Builds the exception without throwing it; the caller writes the throw, which keeps the control
// flow visible there.
SntpError Invalid(std::string_view why) {
    return SntpError(std::string(kSntpInvalidResponse) + " " + std::string(why));
}

// Our transmit timestamp doubles as a nonce: its low fraction bits (below 16 microseconds) are random,
// so an off-path sender cannot guess the origin a reply must echo.
NtpTimestamp NonceTimestamp(Clock::TimePoint now) {
    // One generator per thread, seeded once, so queries on several worker threads need no lock.
    thread_local std::mt19937 random{std::random_device{}()};
    NtpTimestamp stamp = TimeToNtp(now);
    stamp.fraction = (stamp.fraction & 0xFFFF0000u) | (random() & 0xFFFFu);
    return stamp;
}

// Runs one asynchronous step on `io`, cancelling it when `timeout` passes first.
template <typename Start>
std::size_t RunStep(asio::io_context& io, udp::socket& socket, std::chrono::milliseconds timeout,
                    const char* step, Start start) {
    // Stays empty until the operation's handler has run, which tells "not finished" from "finished
    // without error".
    std::optional<boost::system::error_code> result;
    std::size_t bytes = 0;
    bool timedOut = false;
    asio::steady_timer timer(io, timeout);
    start([&](const boost::system::error_code& ec, std::size_t n) {
        result = ec;
        bytes = n;
        timer.cancel();
    });
    timer.async_wait([&](const boost::system::error_code& ec) {
        // If the operation's handler ran first, an expiry already queued still arrives here
        // without an error; the result then counts and no time-out is reported.
        if (!ec && !result) {
            timedOut = true;
            boost::system::error_code ignored;
            socket.cancel(ignored);
        }
    });
    // The previous step's run() left the context stopped for lack of work; without restart() the
    // next run() would return at once.
    io.restart();
    // Returns only after both handlers have run, since each one cancels the other's wait. That is
    // why they may capture this function's locals by reference.
    io.run();
    // Tested before the result, because a timed-out operation also ends with a cancellation error,
    // which would hide the real cause.
    if (timedOut) {
        throw SntpError(std::string(step) + " timed out after " + std::to_string(timeout.count()) + " ms");
    }
    if (result && *result) {
        throw SntpError(std::string(step) + " failed: " + result->message());
    }
    return bytes;
}

}  // namespace

Clock::TimePoint NtpToTime(NtpTimestamp stamp) {
    // The product needs 64 bits, as a fraction times 1000 overflows 32. A fraction of 0x80000000
    // (half a second) gives 2^31 * 1000 >> 32 = 500 ms.
    const std::int64_t milliseconds =
        std::int64_t{stamp.seconds} * 1000 +
        static_cast<std::int64_t>((std::uint64_t{stamp.fraction} * 1000u) >> 32);
    return Clock::TimePoint(std::chrono::seconds(-kNtpToUnixSeconds)) +
           std::chrono::milliseconds(milliseconds);
}

NtpTimestamp TimeToNtp(Clock::TimePoint time) {
    const Clock::Ticks since1900 = time.time_since_epoch() + std::chrono::seconds(kNtpToUnixSeconds);
    // floor rounds towards the past even for negative values, which keeps the rest from being
    // negative for times before 1900.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since1900);
    const auto rest = since1900 - seconds;  // 0 <= rest < 1 s
    // The rest counts 100 ns ticks, below 10,000,000, so the shift by 32 fits in 64 bits. Half a
    // second is 5,000,000 ticks and gives 2^31.
    const std::uint64_t fraction = (static_cast<std::uint64_t>(rest.count()) << 32) / 10'000'000u;
    return {static_cast<std::uint32_t>(seconds.count()), static_cast<std::uint32_t>(fraction)};
}

std::array<std::uint8_t, kSntpPacketSize> BuildSntpRequest(NtpTimestamp transmit) {
    std::array<std::uint8_t, kSntpPacketSize> packet{};
    // Binary 00 011 011: leap indicator, version and mode. The bytes not written here stay zero.
    packet[0] = 0x1B;
    WriteBe32(packet, 40, transmit.seconds);
    WriteBe32(packet, 44, transmit.fraction);
    return packet;
}

SntpReply ParseSntpReply(std::span<const std::uint8_t> reply, NtpTimestamp sentTransmit) {
    // Must come first: the checks below index up to byte 47.
    if (reply.size() < kSntpPacketSize) {
        throw SntpError(std::string(kSntpInvalidResponse));
    }
    // The mode is the low three bits; leap indicator and version above them are not checked.
    const unsigned mode = reply[0] & 0x07u;
    if (mode != 4) {
        throw Invalid("Mode " + std::to_string(mode) + " is not server mode.");
    }
    const unsigned stratum = reply[1];
    if (stratum < 1 || stratum > 15) {
        throw Invalid("Stratum " + std::to_string(stratum) + " is outside 1 to 15.");
    }
    // The comparison is exact, random bits included, so `sentTransmit` must be the very stamp put
    // in the request. A late reply to another query fails here.
    if (ReadTimestamp(reply, 24) != sentTransmit) {
        throw Invalid("The origin timestamp does not echo the request.");
    }
    SntpReply parsed{ReadTimestamp(reply, 32), ReadTimestamp(reply, 40)};
    if (parsed.transmit == NtpTimestamp{}) {
        throw Invalid("The transmit timestamp is zero.");
    }
    return parsed;
}

// Example in ms: sent at 0, received at 110, answered at 120, back at 30 gives (110 + 90) / 2 =
// 100, with a round trip of 30 - 10 = 20. The halving presumes equal delays both ways; unequal
// ones shift the offset by up to half the round trip.
Clock::Ticks SntpOffset(Clock::TimePoint t1, Clock::TimePoint t2, Clock::TimePoint t3, Clock::TimePoint t4) {
    return ((t2 - t1) + (t3 - t4)) / 2;
}

SntpResult QuerySntp(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    asio::io_context io;
    udp::resolver resolver(io);
    boost::system::error_code ec;
    const auto endpoints = resolver.resolve(udp::v4(), host, std::to_string(port), ec);
    if (ec || endpoints.empty()) {
        throw SntpError("Resolving " + host +
                        " failed: " + (ec ? ec.message() : std::string("no IPv4 address")));
    }
    udp::socket socket(io);
    socket.open(udp::v4(), ec);
    if (!ec) {
        // Connecting a UDP socket sends nothing; it fixes the peer, so that the steps below need
        // no address and datagrams from other senders are not delivered. Only the first resolved
        // address is tried.
        socket.connect(*endpoints.begin(), ec);
    }
    if (ec) {
        throw SntpError("Connecting to " + host + " failed: " + ec.message());
    }

    // The unaltered time is kept for the arithmetic; the nonce's random bits would shift it by
    // some microseconds.
    const Clock::TimePoint t1 = Clock::UtcNow();
    const NtpTimestamp nonce = NonceTimestamp(t1);
    const auto request = BuildSntpRequest(nonce);
    RunStep(io, socket, timeout, "Send",
            [&](auto handler) { socket.async_send(asio::buffer(request), handler); });

    // Room for a reply with extension fields, so a longer datagram is not cut short by the buffer.
    std::array<std::uint8_t, 512> buffer{};
    const std::size_t received = RunStep(io, socket, timeout, "Reply", [&](auto handler) {
        socket.async_receive(asio::buffer(buffer), handler);
    });
    // Taken before parsing, so that the work on the reply does not count as network delay.
    const Clock::TimePoint t4 = Clock::UtcNow();

    const SntpReply reply = ParseSntpReply(std::span<const std::uint8_t>(buffer.data(), received), nonce);
    // A server that leaves its receive time empty is taken to have answered at once.
    const Clock::TimePoint t2 = NtpToTime(reply.receive == NtpTimestamp{} ? reply.transmit : reply.receive);
    const Clock::TimePoint t3 = NtpToTime(reply.transmit);
    // When the receive time was empty, t2 equals t3 and the round trip is simply t4 - t1.
    return {SntpOffset(t1, t2, t3, t4), (t4 - t1) - (t3 - t2), t3};
}

}  // namespace bluegray
