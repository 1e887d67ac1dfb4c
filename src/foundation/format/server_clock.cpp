/*
 * Supplies the current time through two replaceable sources, one for UTC and one for the offset,
 * both read afresh on each call.
 */
#include "foundation/format/server_clock.hpp"

namespace bluegray {

namespace {

std::function<DateTime()>& UtcSource() {
    // A function-local static is built on first use, so a source can be installed even during
    // static initialisation.
    static std::function<DateTime()> source;
    return source;
}

std::function<ServerClock::Duration()>& OffsetSource() {
    static std::function<ServerClock::Duration()> source;
    return source;
}

}  // namespace

DateTime ServerClock::UtcNow() {
    auto& source = UtcSource();
    return source ? source() : std::chrono::system_clock::now();
}

// Leaves out TimeOffset(), so this follows the device and not the server.
DateTime ServerClock::LocalNow() { return ToLocalClock(UtcNow()); }

DateTime ServerClock::Now() { return UtcNow() + TimeOffset(); }

ServerClock::Duration ServerClock::TimeOffset() {
    auto& source = OffsetSource();
    // Calling an empty std::function would throw, hence the test.
    return source ? source() : Duration::zero();
}

void ServerClock::SetUtcNowSource(std::function<DateTime()> source) { UtcSource() = std::move(source); }

void ServerClock::SetTimeOffsetSource(std::function<Duration()> source) {
    OffsetSource() = std::move(source);
}

DateTime ToLocalClock(DateTime utc) { return utc + DeviceUtcOffset(utc); }

DateTime ToUtcClock(DateTime local) { return local - DeviceUtcOffsetOfLocal(local); }

}  // namespace bluegray
