#include "platform/clock/clock.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

TEST(Clock, TestClockGivesUtcLocalAndServerTimeAndMovesOnlyWhenAdvanced) {
    const Clock::TimePoint start = UtcDateTime(2024, 3, 31, 0, 59, 30);
    ScopedTestClock clock(start, std::chrono::hours(1));
    Clock::SetOffset(Seconds(-90));

    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::UtcNow(), start);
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
    EXPECT_LT(std::chrono::abs(Clock::UtcNow() - device), std::chrono::seconds(5));
}

TEST(Clock, DeviceLocalTimeIsUtcShiftedByLessThanADay) {
    const auto utc = Clock::UtcNow().time_since_epoch();
    const auto local = Clock::LocalNow().time_since_epoch();
    EXPECT_LE(std::chrono::abs(local - utc), std::chrono::hours(15));
}

TEST(Clock, UtcDateTimeBuildsCalendarTimes) {
    EXPECT_EQ(UtcDateTime(1970, 1, 1).time_since_epoch(), Clock::Ticks::zero());
    EXPECT_EQ(UtcDateTime(2024, 1, 1, 0, 0, 0, 500).time_since_epoch(),
              std::chrono::seconds(1'704'067'200) + std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace bluegray
