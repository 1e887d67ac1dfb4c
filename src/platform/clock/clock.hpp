// The one clock of the client: device UTC now, device local now, and the server-corrected now
// (device UTC plus the offset measured by network time). Tests replace the device clock with a
// fixed time they move by hand, so no test waits for real time.
//
// Points of attention:
// - Times have a resolution of 100 ns (the game's date-time and duration unit).
// - Local now is UTC now shifted by the device's UTC offset at this moment; a daylight-saving
//   switch or a manual change of the device clock moves it, which is what the queue timers expect.
// - Other moments convert with the offset in force at that moment (ToLocal, ToUtc), so a winter
//   date seen in summer is not an hour off.
// - Any thread may call; the offset and the test time are kept behind one lock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ratio>

namespace bluegray {

class Clock {
  public:
    // A duration and a date-time of 100 ns ticks.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;  // UTC
    using LocalTimePoint = std::chrono::local_time<Ticks>;                        // device local wall time
    // A time zone: its UTC offset at each moment (daylight saving included).
    using ZoneRule = std::function<Ticks(TimePoint utc)>;

    // Device UTC now.
    static TimePoint UtcNow();
    // Device local now (UTC now plus the device's UTC offset at that moment).
    static LocalTimePoint LocalNow();
    // Server-corrected now: UtcNow() + Offset().
    static TimePoint ServerNow();

    // The device's UTC offset at `utc`.
    static Ticks LocalOffsetAt(TimePoint utc);
    // `utc` on the device's wall clock, with the offset in force at that moment.
    static LocalTimePoint ToLocal(TimePoint utc);
    // A device wall-clock time as UTC, with the offset in force at that wall time. A wall time that
    // occurs twice (clocks set back) is the later moment, the one after the change; one that is
    // skipped (clocks set forward) is read with the offset before the change.
    static TimePoint ToUtc(LocalTimePoint local);

    // Server time minus device UTC time; zero until network time measures it. No game reset clears it.
    static Ticks Offset();
    static void SetOffset(Ticks offset);

    // Test clock: from now on UtcNow() answers `utc` and the device's zone has the fixed offset
    // `localOffset` (or follows `zone`), until Advance moves the time or UseDeviceClock switches back.
    static void SetTestTime(TimePoint utc, Ticks localOffset = Ticks::zero());
    static void SetTestTime(TimePoint utc, ZoneRule zone);
    static void Advance(Ticks by);
    static void UseDeviceClock();
    static bool IsTestClock();
};

// The device's UTC time as of the system's last clock tick (a few milliseconds behind at most), read
// without the hardware counter: for marks taken at a high rate, such as every read of a socket. The
// test clock does not move it.
std::chrono::system_clock::time_point CoarseSystemTime();

// Sets a test clock (and a zero offset) for a scope and restores the device clock and zero offset after.
class ScopedTestClock {
  public:
    explicit ScopedTestClock(Clock::TimePoint utc, Clock::Ticks localOffset = Clock::Ticks::zero());
    ScopedTestClock(Clock::TimePoint utc, Clock::ZoneRule zone);
    ~ScopedTestClock();
    ScopedTestClock(const ScopedTestClock&) = delete;
    ScopedTestClock& operator=(const ScopedTestClock&) = delete;

    void Advance(Clock::Ticks by) { Clock::Advance(by); }
};

// The zero date-time (0001-01-01 00:00:00 UTC): the value of a date that was never set.
inline constexpr Clock::TimePoint kMinDateTime{
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

// Whole seconds, milliseconds and fractional seconds as clock ticks.
constexpr Clock::Ticks Seconds(std::int64_t s) {
    return std::chrono::seconds(s);
}
constexpr Clock::Ticks Milliseconds(std::int64_t ms) {
    return std::chrono::milliseconds(ms);
}
constexpr Clock::Ticks SecondsF(double s) {
    return Clock::Ticks(static_cast<std::int64_t>(s * 10'000'000.0));
}

// A zone for tests with daylight saving as in Europe: `standardOffset`, and one hour more from
// 01:00 UTC on the last Sunday of March to 01:00 UTC on the last Sunday of October.
Clock::ZoneRule EuropeanSummerTimeZone(Clock::Ticks standardOffset);

// The date-time of a calendar day and time of day in UTC.
Clock::TimePoint UtcDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                             int second = 0, int millisecond = 0);

}  // namespace bluegray
