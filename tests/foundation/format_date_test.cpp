/*
 * Checks how dates are parsed, moved between UTC and local time, and written as text, along with
 * countdowns to a moment and week numbers. Tests on DateFormatTest depend on the shared fixture,
 * which fixes the clock at 2024-05-01 10:00 UTC, sets a zone of +1 hour in winter and +2 in
 * summer, and starts in English. The DateValues tests use plain TEST because their results need
 * neither clock nor language.
 */
#include "format_fixture.hpp"
#include "foundation/format/date_format.hpp"

namespace bluegray {
namespace {

using namespace std::chrono;
using DateFormatTest = testing::FormatTest;

// Builds a UTC moment; the time of day defaults to midnight.
DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return UtcDateTime(y, m, d, h, min, s);
}

TEST_F(DateFormatTest, TimestampsInUtcAndLocal) {
    double t = 1714557600;  // 2024-05-01 10:00:00 UTC
    EXPECT_EQ(Utils::FormatTimestamp(t), "1 May - 10:00");
    EXPECT_EQ(Utils::FormatTimestampToLocal(t), "1 May - 12:00");
    German();
    EXPECT_EQ(Utils::FormatTimestamp(t), "1 Mai - 10:00");
}

TEST_F(DateFormatTest, FromStringShowsDesignatedTimesLocally) {
    // January dates take the winter offset (+1), although now is in summer (+2).
    EXPECT_EQ(Utils::FormatTimeToLocalFromString("2024-01-15T08:30:00.000Z"), "15 Jan - 09:30");
    // An explicit offset is removed first: 08:30 at +03:00 is 05:30 UTC, shown as 06:30 with the
    // winter hour added.
    EXPECT_EQ(Utils::FormatTimeToLocalFromString("2024-01-15T08:30:00+03:00"), "15 Jan - 06:30");
    // Text without a zone is taken as local already, so the hour is unchanged.
    EXPECT_EQ(Utils::FormatTimeToLocalFromString("2024-01-15 08:30:00"), "15 Jan - 08:30");
    EXPECT_EQ(Utils::FormatTimeHourMinutesToLocalFromString("2024-01-15T08:30:00Z"), "09:30");
    EXPECT_EQ(Utils::FormatTimeDayMonthYearToLocalFromString("2024-01-15"), "15 Jan 2024");
    // Unreadable: the device's local now.
    EXPECT_EQ(Utils::FormatTimeToLocalFromString("yesterday"), "1 May - 12:00");
    // The same rule in the other direction: 08:30 without a zone is local winter time, hence 07:30
    // UTC, while the Z in the next case keeps 08:30.
    EXPECT_EQ(Utils::FormatTimeToUniversalFromString("2024-01-15 08:30:00"), "15 Jan - 07:30");
    EXPECT_EQ(Utils::FormatTimeToUniversalFromString("2024-01-15T08:30:00Z"), "15 Jan - 08:30");
    EXPECT_EQ(Utils::FormatTimeToUniversalFromString("?"), "1 May - 10:00");
}

TEST_F(DateFormatTest, EachDateTakesTheOffsetInForceAtThatDate) {
    // Summer time runs from 2024-03-31 01:00 UTC to 2024-10-27 01:00 UTC.
    const struct {
        const char* utc;
        const char* local;
    } toLocal[] = {
        {"2024-03-31T00:59:00Z", "31 Mar - 01:59"},
        {"2024-03-31T01:00:00Z", "31 Mar - 03:00"},  // clocks go forward
        {"2024-07-01T12:00:00Z", "1 Jul - 14:00"},
        {"2024-10-27T00:59:00Z", "27 Oct - 02:59"},
        {"2024-10-27T01:00:00Z", "27 Oct - 02:00"},  // clocks go back
        {"2024-12-01T12:00:00Z", "1 Dec - 13:00"},
    };
    // The pairs around each changeover are a minute apart in UTC. In March local time jumps from
    // 01:59 to 03:00; in October it falls from 02:59 back to 02:00.
    for (const auto& c : toLocal) EXPECT_EQ(Utils::FormatTimeToLocalFromString(c.utc), c.local) << c.utc;

    const struct {
        const char* local;
        const char* utc;
    } toUtc[] = {
        {"2024-07-01 14:00:00", "1 Jul - 12:00"},
        {"2024-12-01 13:00:00", "1 Dec - 12:00"},
        {"2024-03-31 02:30:00", "31 Mar - 01:30"},  // skipped: read with the winter offset
        {"2024-10-27 02:30:00", "27 Oct - 01:30"},  // twice: the later moment
    };
    // The October case is ambiguous, as 02:30 occurs at 00:30 UTC and again at 01:30 UTC; the
    // expected answer is the second.
    for (const auto& c : toUtc) EXPECT_EQ(Utils::FormatTimeToUniversalFromString(c.local), c.utc) << c.local;

    EXPECT_EQ(Utils::FormatTimestampToLocal(1704067200), "1 Jan - 01:00");  // 2024-01-01 00:00 UTC
}

TEST_F(DateFormatTest, GameLanguageFormatsNeedACulture) {
    EXPECT_EQ(Utils::FormatTimeDayMonthYearToLocalFromDateTime(At(2024, 3, 7)), "7 Mar 2024");
    German();
    EXPECT_EQ(Utils::FormatTimeDayMonthYearToLocalFromDateTime(At(2024, 3, 7)), "7 März 2024");
    // The language can be selected without an error; the exception comes only when a date has to
    // be formatted and no culture matches the code.
    Localization::Instance().SetLanguageAndCode("Klingon", "tlh");
    EXPECT_THROW(Utils::FormatTimeDayMonthYearToLocalFromDateTime(At(2024, 3, 7)), CultureNotFoundError);
}

TEST_F(DateFormatTest, TimeNowIsTheDeviceLocalTimeOfMessages) {
    EXPECT_EQ(Utils::GetTimeNow(), "1 May - 12:00");
}

TEST_F(DateFormatTest, RemainingTimeAgainstServerCorrectedNow) {
    // Remaining time is measured from the server's clock, here device time plus 100 seconds, so
    // the expected values are built on nowUnix.
    SetServerOffset(seconds(100));
    const int nowUnix = 1714557600 + 100;
    EXPECT_EQ(Utils::GetRemainingTime(nowUnix + 50), 50);
    EXPECT_EQ(Utils::GetRemainingTime(nowUnix - 50), -50);
    EXPECT_EQ(Utils::GetRemainingTimeFromUInt(nowUnix + 50), 50u);
    // One second in the past is -1, which wraps to 4294967295 as an unsigned 32-bit value.
    // GetTimeLeft gives 0 for past moments instead.
    EXPECT_EQ(Utils::GetRemainingTimeFromUInt(nowUnix - 1), 4294967295u);
    EXPECT_EQ(Utils::GetTimeLeft(now + seconds(100) + seconds(75)), 75u);
    EXPECT_EQ(Utils::GetTimeLeft(now - hours(1)), 0u);
    // 200 years of 365 days are 6,307,200,000 seconds, more than 32 bits hold, so the result stops
    // at the largest value.
    EXPECT_EQ(Utils::GetTimeLeft(now + hours(24 * 365 * 200)), 4294967295u);
}

TEST(DateValues, UnixTimeAndTotalSeconds) {
    EXPECT_EQ(Utils::FromUnixTime(1714557600), At(2024, 5, 1, 10));
    // Fractions of a second are dropped, not rounded: 999 ms do not reach the next second.
    EXPECT_EQ(Extensions::TotalSeconds(At(2024, 5, 1, 10) + milliseconds(999)), 1714557600);
    EXPECT_EQ(Extensions::TotalSeconds(At(1969, 12, 31, 23, 59, 59)), -1);
}

TEST(DateValues, ServerDateFormats) {
    JsonNode plain = "2024-05-01 10:20:30";
    JsonNode iso = "2024-05-01T10:20:30.000Z";
    JsonNode micro = "2024-05-01 10:20:30.250000";
    JsonNode dayOnly = "2024-05-01";
    JsonNode number = 20240501;
    JsonNode null = nullptr;
    ASSERT_TRUE(Utils::GetDateValue(&plain));
    EXPECT_EQ(*Utils::GetDateValue(&plain), At(2024, 5, 1, 10, 20, 30));
    EXPECT_EQ(*Utils::GetDateValue(&iso), At(2024, 5, 1, 10, 20, 30));
    EXPECT_EQ(*Utils::GetDateValue(&micro), At(2024, 5, 1, 10, 20, 30) + milliseconds(250));
    // A missing time of day, a number, a JSON null and a null pointer all give an empty result
    // rather than an exception.
    EXPECT_FALSE(Utils::GetDateValue(&dayOnly));
    EXPECT_FALSE(Utils::GetDateValue(&number));
    EXPECT_FALSE(Utils::GetDateValue(&null));
    EXPECT_FALSE(Utils::GetDateValue(nullptr));
    // The text has the right shape, but 30 February does not exist, so the calendar is checked as
    // well as the pattern.
    JsonNode badDay = "2024-02-30 10:20:30";
    EXPECT_FALSE(Utils::GetDateValue(&badDay));
}

// These are not ISO 8601 weeks, which would put 2023-01-01 in week 52 and 2024-12-31 in week 1.
// Here 1 January is always in week 1, and a new week begins each Monday.
TEST(DateValues, WeekOfYearStartsOnMondayWithTheWeekOfFirstJanuary) {
    EXPECT_EQ(Utils::GetWeekOfYear(At(2024, 1, 1)), 1);  // a Monday
    EXPECT_EQ(Utils::GetWeekOfYear(At(2024, 1, 7)), 1);  // Sunday
    EXPECT_EQ(Utils::GetWeekOfYear(At(2024, 1, 8)), 2);
    EXPECT_EQ(Utils::GetWeekOfYear(At(2023, 1, 1)), 1);  // a Sunday: week 1 alone
    EXPECT_EQ(Utils::GetWeekOfYear(At(2023, 1, 2)), 2);
    EXPECT_EQ(Utils::GetWeekOfYear(At(2024, 12, 31)), 53);
}

}  // namespace
}  // namespace bluegray
