// The clocks that display formats measure against: the device's UTC now and the server-corrected
// now (device UTC plus the game's time offset). The game model installs its offset source and tests
// install a fixed UTC now; until then the system clock and a zero offset are used. Main thread only.
#pragma once

#include <chrono>
#include <functional>

#include "platform/localization/culture.hpp"

namespace bluegray {

class ServerClock {
public:
    using Duration = std::chrono::system_clock::duration;

    // Device UTC now.
    static DateTime UtcNow();
    // Device local clock values now.
    static DateTime LocalNow();
    // Server-corrected now: UtcNow() + TimeOffset().
    static DateTime Now();
    static Duration TimeOffset();

    // An empty function restores the system clock.
    static void SetUtcNowSource(std::function<DateTime()> source);
    // An empty function restores the zero offset.
    static void SetTimeOffsetSource(std::function<Duration()> source);
};

// Device local clock values of a UTC moment, and back.
DateTime ToLocalClock(DateTime utc);
DateTime ToUtcClock(DateTime local);

}  // namespace bluegray
