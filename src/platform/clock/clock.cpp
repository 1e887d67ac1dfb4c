// The clock service: device clock or test clock, plus the network-time offset.
#include "platform/clock/clock.hpp"

#include <ctime>
#include <mutex>
#include <optional>

namespace bluegray {
namespace {

struct State {
    std::mutex mutex;
    Clock::Ticks offset{};
    std::optional<Clock::TimePoint> testUtc;
    Clock::Ticks testLocalOffset{};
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
    const std::time_t seconds =
        static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(utc.time_since_epoch()).count());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return Clock::Ticks::zero();
    }
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.testUtc ? *state.testUtc : DeviceUtcNow();
}

Clock::LocalTimePoint Clock::LocalNow() {
    State& state = GetState();
    TimePoint utc;
    Ticks shift;
    {
        std::lock_guard lock(state.mutex);
        if (state.testUtc) {
            utc = *state.testUtc;
            shift = state.testLocalOffset;
        } else {
            utc = DeviceUtcNow();
            shift = Ticks::min();
        }
    }
    if (shift == Ticks::min()) {
        shift = DeviceLocalOffset(utc);
    }
    return LocalTimePoint(utc.time_since_epoch() + shift);
}

Clock::TimePoint Clock::ServerNow() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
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
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.testUtc = utc;
    state.testLocalOffset = localOffset;
}

void Clock::Advance(Ticks by) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.testUtc) {
        state.testUtc = DeviceUtcNow();
        state.testLocalOffset = DeviceLocalOffset(*state.testUtc);
    }
    *state.testUtc += by;
}

void Clock::UseDeviceClock() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.testUtc.reset();
    state.testLocalOffset = Ticks::zero();
}

bool Clock::IsTestClock() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.testUtc.has_value();
}

ScopedTestClock::ScopedTestClock(Clock::TimePoint utc, Clock::Ticks localOffset) {
    Clock::SetTestTime(utc, localOffset);
    Clock::SetOffset(Clock::Ticks::zero());
}

ScopedTestClock::~ScopedTestClock() {
    Clock::UseDeviceClock();
    Clock::SetOffset(Clock::Ticks::zero());
}

Clock::TimePoint UtcDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second,
                             int millisecond) {
    const std::chrono::sys_days date =
        std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return Clock::TimePoint(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) +
           std::chrono::milliseconds(millisecond);
}

}  // namespace bluegray
