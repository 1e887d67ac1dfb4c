// The clock service: device clock or test clock, plus the network-time offset.
#include "platform/clock/clock.hpp"

#include <time.h>
#include <algorithm>
#include <ctime>
#include <mutex>
#include <optional>
#include <utility>

namespace bluegray {
namespace {

// The mutex guards all the fields and is not recursive: code that holds it must not call a Clock
// method that locks it again.
struct State {
    std::mutex mutex;
    Clock::Ticks offset{};
    std::optional<Clock::TimePoint> testUtc;
    Clock::ZoneRule testZone;  // the test clock's zone; empty: the device's
};

State& GetState() {
    static State state;
    return state;
}

Clock::TimePoint DeviceUtcNow() {
    return std::chrono::time_point_cast<Clock::Ticks>(std::chrono::system_clock::now());
}

// The device's UTC offset at `utc`, from the C library's view of the local zone.
Clock::Ticks DeviceLocalOffset(Clock::TimePoint utc) {
    const std::time_t seconds = static_cast<std::time_t>(
        std::chrono::duration_cast<std::chrono::seconds>(utc.time_since_epoch()).count());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // If the C library cannot convert the time, local time is taken as UTC.
        return Clock::Ticks::zero();
    }
    return std::chrono::seconds(local.tm_gmtoff);
}

// The zone in force: the test clock's, else the device's.
Clock::ZoneRule CurrentZone() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Returns a copy, so the lock is released before the rule runs and a rule may itself use the
    // clock.
    return state.testZone;
}

Clock::Ticks OffsetAt(const Clock::ZoneRule& zone, Clock::TimePoint utc) {
    return zone ? zone(utc) : DeviceLocalOffset(utc);
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.testUtc ? *state.testUtc : DeviceUtcNow();
}

Clock::LocalTimePoint Clock::LocalNow() {
    const TimePoint utc = UtcNow();
    return ToLocal(utc);
}

Clock::Ticks Clock::LocalOffsetAt(TimePoint utc) {
    return OffsetAt(CurrentZone(), utc);
}

Clock::LocalTimePoint Clock::ToLocal(TimePoint utc) {
    return LocalTimePoint(utc.time_since_epoch() + LocalOffsetAt(utc));
}

Clock::TimePoint Clock::ToUtc(LocalTimePoint local) {
    const ZoneRule zone = CurrentZone();
    // The wall time is treated as if it were UTC, just to have a point near which to ask for
    // offsets.
    const TimePoint wall(local.time_since_epoch());
    // The offsets a day either side of the wall time: the same unless a change lies between.
    const Ticks before = OffsetAt(zone, wall - std::chrono::hours(24));
    const Ticks after = OffsetAt(zone, wall + std::chrono::hours(24));
    const TimePoint withBefore = wall - before;
    const TimePoint withAfter = wall - after;
    // A candidate fits when the zone, asked at that very instant, gives the offset the candidate
    // was computed with.
    const bool beforeFits = OffsetAt(zone, withBefore) == before;
    const bool afterFits = OffsetAt(zone, withAfter) == after;
    // Both fit on ordinary days, when they are equal, and in the hour repeated in autumn. In a
    // zone going from +2 to +1 at 01:00 UTC, 02:30 may be 00:30 or 01:30 UTC; the later one, in
    // standard time, is chosen.
    if (beforeFits && afterFits) return std::max(withBefore, withAfter);
    if (afterFits) return withAfter;
    // Also reached when neither fits, for a wall time skipped in spring. Going from +1 to +2 at
    // 01:00 UTC, 02:30 does not exist; the earlier offset gives 01:30 UTC, which reads as 03:30
    // local.
    return withBefore;
}

Clock::TimePoint Clock::ServerNow() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Repeats the choice made in UtcNow, because calling it here would lock the mutex a second
    // time. The offset applies to the test clock as well.
    return (state.testUtc ? *state.testUtc : DeviceUtcNow()) + state.offset;
}

Clock::Ticks Clock::Offset() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.offset;
}

void Clock::SetOffset(Ticks offset) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.offset = offset;
}

void Clock::SetTestTime(TimePoint utc, Ticks localOffset) {
    SetTestTime(utc, [localOffset](TimePoint) { return localOffset; });
}

void Clock::SetTestTime(TimePoint utc, ZoneRule zone) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.testUtc = utc;
    state.testZone = std::move(zone);
}

void Clock::Advance(Ticks by) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Advancing the device clock turns it into a test clock: time then stands still until it is
    // advanced or set again, or UseDeviceClock is called.
    if (!state.testUtc) state.testUtc = DeviceUtcNow();  // the device's zone stays
    *state.testUtc += by;
}

void Clock::UseDeviceClock() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // The network offset is left as it is; whoever wants it gone resets it separately, as
    // ScopedTestClock does.
    state.testUtc.reset();
    state.testZone = nullptr;
}

bool Clock::IsTestClock() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.testUtc.has_value();
}

ScopedTestClock::ScopedTestClock(Clock::TimePoint utc, Clock::Ticks localOffset) {
    Clock::SetTestTime(utc, localOffset);
    // Cleared so that ServerNow equals the given test time, whatever offset was set before.
    Clock::SetOffset(Clock::Ticks::zero());
}

ScopedTestClock::ScopedTestClock(Clock::TimePoint utc, Clock::ZoneRule zone) {
    Clock::SetTestTime(utc, std::move(zone));
    Clock::SetOffset(Clock::Ticks::zero());
}

ScopedTestClock::~ScopedTestClock() {
    // Goes back to the device clock and a zero offset, not to the earlier settings, so the end of
    // an inner scope also ends an outer one's test time.
    Clock::UseDeviceClock();
    Clock::SetOffset(Clock::Ticks::zero());
}

Clock::TimePoint UtcDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second,
                             int millisecond) {
    const std::chrono::sys_days date = std::chrono::year_month_day{
        std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // The parts are added as durations, so they may exceed their usual range: hour 24 gives the
    // next midnight.
    return Clock::TimePoint(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second) + std::chrono::milliseconds(millisecond);
}

Clock::ZoneRule EuropeanSummerTimeZone(Clock::Ticks standardOffset) {
    using namespace std::chrono;
    return [standardOffset](Clock::TimePoint utc) {
        const year y = year_month_day(floor<days>(utc)).year();
        const auto change = [y](month m) {
            // The change falls at 01:00 UTC on the month's last Sunday whatever the standard
            // offset, so all zones built here switch at the same instant.
            return Clock::TimePoint(sys_days(y / m / Sunday[last])) + hours(1);
        };
        // The start belongs to summer and the end does not: with a standard offset of +1, 00:59
        // UTC on the March day gives +1 and 01:00 gives +2.
        const bool summer = utc >= change(March) && utc < change(October);
        return summer ? standardOffset + hours(1) : standardOffset;
    };
}

std::chrono::system_clock::time_point CoarseSystemTime() {
    timespec now{};
    // The coarse clock trades resolution for a cheaper read. This function goes round the test
    // clock and the offset, and falls back to the ordinary system clock if the call fails.
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return std::chrono::system_clock::now();
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
}

}  // namespace bluegray
