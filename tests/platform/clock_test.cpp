/*
 * Checks the clock's UTC, local and server readings, its conversions between UTC and local time,
 * and the building of calendar times. Most tests install a scoped test clock with a fixed start
 * and zone; the others read the device clock and so assert only bounds and round trips. The test
 * clock and the server offset are shared state, which the end of the scope resets.
 */
#include "platform/clock/clock.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

TEST(Clock, TestClockGivesUtcLocalAndServerTimeAndMovesOnlyWhenAdvanced) {
    const Clock::TimePoint start = UtcDateTime(2024, 3, 31, 0, 59, 30);
    ScopedTestClock clock(start, std::chrono::hours(1));
    // The offset is added to UTC to give server time, so 00:59:30 reads as 00:58:00.
    Clock::SetOffset(Seconds(-90));

    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::UtcNow(), start);
    // Local times have a time point type of their own, so the two are compared by their time since
    // the epoch.
    EXPECT_EQ(Clock::LocalNow().time_since_epoch(), (start + std::chrono::hours(1)).time_since_epoch());
    EXPECT_EQ(Clock::ServerNow(), start - Seconds(90));

    clock.Advance(Milliseconds(1500));
    EXPECT_EQ(Clock::UtcNow(), start + Milliseconds(1500));
    EXPECT_EQ(Clock::ServerNow(), start + Milliseconds(1500) - Seconds(90));
}

TEST(Clock, ScopeEndRestoresDeviceClockAndZeroOffset) {
    {
        ScopedTestClock clock(UtcDateTime(2000, 1, 1));
        Clock::SetOffset(Seconds(5));
        EXPECT_TRUE(Clock::IsTestClock());
    }
    EXPECT_FALSE(Clock::IsTestClock());
    EXPECT_EQ(Clock::Offset(), Clock::Ticks::zero());
    const auto device = std::chrono::system_clock::now();
    // The two readings are taken at different moments, hence a tolerance instead of equality.
    EXPECT_LT(std::chrono::abs(Clock::UtcNow() - device), std::chrono::seconds(5));
}

TEST(Clock, DeviceLocalTimeIsUtcShiftedByLessThanADay) {
    const auto utc = Clock::UtcNow().time_since_epoch();
    const auto local = Clock::LocalNow().time_since_epoch();
    // Real zones lie within 14 hours of UTC, which leaves room for the time between the two
    // readings.
    EXPECT_LE(std::chrono::abs(local - utc), std::chrono::hours(15));
}

TEST(Clock, ConversionsTakeTheOffsetInForceAtEachMoment) {
    using std::chrono::hours;
    ScopedTestClock clock(UtcDateTime(2024, 5, 1, 10), EuropeanSummerTimeZone(hours(1)));
    EXPECT_EQ(Clock::LocalNow().time_since_epoch(), (UtcDateTime(2024, 5, 1, 12)).time_since_epoch());
    const struct {
        Clock::TimePoint utc;
        Clock::Ticks offset;
    } cases[] = {
        {UtcDateTime(2024, 1, 15, 8), hours(1)},  {UtcDateTime(2024, 3, 31, 0, 59, 59), hours(1)},
        {UtcDateTime(2024, 3, 31, 1), hours(2)},  {UtcDateTime(2024, 10, 26, 23, 59, 59), hours(2)},
        {UtcDateTime(2024, 10, 27, 1), hours(1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::LocalOffsetAt(c.utc), c.offset);
        EXPECT_EQ(Clock::ToLocal(c.utc).time_since_epoch(), (c.utc + c.offset).time_since_epoch());
        // This round trip fails for UTC times from 00:00 up to 01:00 on 27 October, since their
        // wall times come twice and convert back to the later moment. The cases stay outside that
        // hour.
        EXPECT_EQ(Clock::ToUtc(Clock::ToLocal(c.utc)), c.utc) << c.utc.time_since_epoch().count();
    }
    // Relabels a calendar time as local wall time without shifting it.
    const auto wall = [](Clock::TimePoint asIfUtc) {
        return Clock::LocalTimePoint(asIfUtc.time_since_epoch());
    };
    // 02:30 does not exist on 31 March, and comes twice on 27 October (at 00:30 and 01:30 UTC).
    EXPECT_EQ(Clock::ToUtc(wall(UtcDateTime(2024, 3, 31, 2, 30))), UtcDateTime(2024, 3, 31, 1, 30));
    // Both odd wall times are read with the one-hour standard offset, 02:30 - 1:00 = 01:30, so the
    // repeated one gives its second occurrence.
    EXPECT_EQ(Clock::ToUtc(wall(UtcDateTime(2024, 10, 27, 2, 30))), UtcDateTime(2024, 10, 27, 1, 30));
    EXPECT_EQ(Clock::ToLocal(UtcDateTime(2024, 10, 27, 0, 30)), wall(UtcDateTime(2024, 10, 27, 2, 30)));
}

TEST(Clock, DeviceConversionsRoundTrip) {
    // January and July lie on either side of a summer time change, so a device zone that has one
    // is tried under both offsets.
    for (const auto utc : {UtcDateTime(2024, 1, 15, 12), UtcDateTime(2024, 7, 15, 12), Clock::UtcNow()}) {
        EXPECT_EQ(Clock::ToUtc(Clock::ToLocal(utc)), utc);
        EXPECT_LE(std::chrono::abs(Clock::LocalOffsetAt(utc)), std::chrono::hours(15));
    }
}

TEST(Clock, UtcDateTimeBuildsCalendarTimes) {
    EXPECT_EQ(UtcDateTime(1970, 1, 1).time_since_epoch(), Clock::Ticks::zero());
    EXPECT_EQ(UtcDateTime(2024, 1, 1, 0, 0, 0, 500).time_since_epoch(),
              std::chrono::seconds(1'704'067'200) + std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace bluegray
