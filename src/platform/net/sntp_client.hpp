// One SNTP query (client mode, RFC 4330) over UDP/IPv4, and the packet rules it follows.
//
// Points of attention:
// - A reply is believed only when it is at least 48 bytes, says it comes from a server (mode 4),
//   has a stratum from 1 to 15, echoes our transmit timestamp as its origin and carries a non-zero
//   transmit timestamp; anything else fails with an SntpError naming the check.
// - Timestamps are whole seconds since 1900-01-01 UTC plus a 2^-32 fraction, big-endian; they are
//   converted to whole milliseconds (the fraction truncated).
// - The offset takes the round trip into account: ((T2 - T1) + (T3 - T4)) / 2.
// - QuerySntp blocks its caller for at most the resolution plus two time-outs (send and reply);
//   call it from a worker thread, never from the main thread. The socket is closed on every path.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/clock/clock.hpp"

namespace bluegray {

// What went wrong with one server: its name resolution, the network, a time-out or the reply.
class SntpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kSntpPacketSize = 48;
// The message of every reply that fails a check (a short reply says only this).
inline constexpr std::string_view kSntpInvalidResponse = "Invalid response from server.";

struct NtpTimestamp {
    std::uint32_t seconds = 0;   // since 1900-01-01 00:00:00 UTC
    std::uint32_t fraction = 0;  // in units of 2^-32 s
    friend bool operator==(const NtpTimestamp&, const NtpTimestamp&) = default;
};

// 1900-01-01 00:00:00 UTC plus the timestamp, truncated to whole milliseconds.
Clock::TimePoint NtpToTime(NtpTimestamp stamp);
// The timestamp of a date-time from 1900 up to 2036 (outside that range the seconds wrap).
NtpTimestamp TimeToNtp(Clock::TimePoint time);

// The 48-byte client request: leap indicator 0, version 3, mode 3, and `transmit` in bytes 40-47
// (the server echoes it back as the origin timestamp).
std::array<std::uint8_t, kSntpPacketSize> BuildSntpRequest(NtpTimestamp transmit);

struct SntpReply {
    NtpTimestamp receive;   // T2: when the server received the request
    NtpTimestamp transmit;  // T3: when the server sent the reply
};

// Checks a reply against the request it answers; throws SntpError when it fails a check.
SntpReply ParseSntpReply(std::span<const std::uint8_t> reply, NtpTimestamp sentTransmit);

// The clock offset (server minus client) from the four times of one exchange.
Clock::Ticks SntpOffset(Clock::TimePoint t1, Clock::TimePoint t2, Clock::TimePoint t3, Clock::TimePoint t4);

struct SntpResult {
    Clock::Ticks offset{};        // server time minus device UTC time
    Clock::Ticks roundTrip{};     // (T4 - T1) - (T3 - T2)
    Clock::TimePoint serverTime;  // T3
};

// One query to `host` on `port`, with `timeout` for the send and again for the reply.
// Device times come from Clock::UtcNow(). Throws SntpError.
SntpResult QuerySntp(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout);

}  // namespace bluegray
