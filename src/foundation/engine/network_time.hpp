// Network time: measures the offset between the time servers' clock and the device's UTC clock once
// per start, and stores it as the clock service's offset (the game model's `TimeOffset`), which
// every countdown adds to device UTC.
//
// Points of attention:
// - The queries run on a worker thread; the main thread never waits for the network. The offset is
//   written on the main thread, through the main-thread queue of the engine current when GetOffset
//   was called, and the returned future is ready only after that write. Without an engine (tools,
//   some tests) the worker writes it; the clock's offset is lock-guarded, so that is safe too.
// - Each server gets one query with a 3000 ms send and reply time-out; a failing server is reported
//   to the crash reporter and the next one is tried, in a fresh random order per call.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/clock.hpp"

namespace bluegray {

class NTPTime {
  public:
    // Public time services; the order does not matter, it is shuffled before use.
    static constexpr std::array<std::string_view, 6> NtpServers = {
        "pool.ntp.org",     "time.google.com", "time.cloudflare.com",
        "time.windows.com", "time.apple.com",  "time.nist.gov",
    };
    static constexpr std::uint16_t NtpPort = 123;
    static constexpr std::chrono::milliseconds kTimeout{3000};

    // Where the queries go. Tests point it at loopback responders with a short time-out.
    struct Endpoints {
        std::vector<std::string> servers;
        std::uint16_t port = NtpPort;
        std::chrono::milliseconds timeout = kTimeout;
    };
    static Endpoints DefaultEndpoints();
    static void SetEndpoints(Endpoints endpoints);
    static void ResetEndpoints();

    // Main thread. Tries the servers one after another until one answers; on success stores the offset in the
    // clock and returns it. Fails with std::runtime_error("All NTP servers failed.") when none answers.
    static std::future<Clock::Ticks> GetOffset();
    // Where a found offset goes (on the main thread, as above) and the largest offset believed: an
    // answer beyond it fails that server and the next one is tried. GetOffset() writes the clock's
    // offset with no bound; a mode of the game with a clock of its own passes its store.
    struct OffsetStore {
        std::function<void(Clock::Ticks)> write;
        Clock::Ticks limit = Clock::Ticks::max();
    };
    static std::future<Clock::Ticks> GetOffset(OffsetStore store);
    // One query to one server; fails with its SntpError (network, time-out, "Invalid response from
    // server." and the failed check). Does not store the offset.
    static std::future<Clock::Ticks> TryGetOffset(std::string server);

    // The configured servers in a new random order (every entry gets a fresh random 128-bit key and
    // the list is sorted by the keys).
    static std::vector<std::string> ShuffledServers();
};

// A duration as [-][d.]hh:mm:ss[.fffffff] (the fraction only when not zero).
std::string FormatConstantDuration(Clock::Ticks duration);

}  // namespace bluegray
