/*
 * Checks the texts for lengths of time: countdowns, short and friendly forms, rounded-up forms,
 * unit names and ages such as "2 Hours ago". Most tests run a table of inputs placed on both sides
 * of the points where the unit or the rounding changes. The shared fixture supplies the terms and
 * a fixed clock, and tests call German() to repeat a check in the second language. The families of
 * functions switch units at different points, so a threshold that holds in one table must not be
 * carried over to another.
 */
#include "format_fixture.hpp"
#include "foundation/format/duration_format.hpp"

namespace bluegray {
namespace {

using DurationFormatTest = testing::FormatTest;

// The float overload rounds to whole seconds before splitting them into units, so 3599.6 becomes
// 3600 and gains an hour field. Halves go to the even second: 60.5 gives 60, but 61.5 gives 62.
TEST_F(DurationFormatTest, Countdown) {
    const struct {
        float t;
        const char* text;
    } cases[] = {
        {0, "00:00"},
        {3599.4f, "59:59"},
        {3599.6f, "01:00:00"},  // rounds to a full hour: shown as one
        {3600, "01:00:00"},
        {86399, "23:59:59"},
        {86399.6f, "01d 00:00:00"},
        {86400, "01d 00:00:00"},
        {90061, "01d 01:01:01"},
        {59.5f, "01:00"},  // halves to even
        {60.5f, "01:00"},
        {61.5f, "01:02"},
        {-5, "00:-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatTime(c.t), c.text) << c.t;
}

// A double argument selects another overload, which truncates. 59.5 is "00:59" here but "01:00" as
// a float, so changing a literal's type changes the text.
TEST_F(DurationFormatTest, CountdownOfDoubleDropsFractions) {
    EXPECT_EQ(Utils::FormatTime(3599.9), "59:59");
    EXPECT_EQ(Utils::FormatTimeWithTicks(90061.99), "01d 01:01:01");
    EXPECT_EQ(Utils::FormatTime(59.5), "00:59");
}

TEST_F(DurationFormatTest, ShortAndHours) {
    EXPECT_EQ(Utils::FormatTimeShort(125), "02m:05s");
    // Only the two largest units are shown: 3725 s is 1 h 2 min 5 s, and the 5 seconds are
    // dropped.
    EXPECT_EQ(Utils::FormatTimeShort(3725), "01h:02m");
    EXPECT_EQ(Utils::FormatTimeShort(90061), "01d:01h");
    EXPECT_EQ(Utils::FormatTimeShort(3599.6f), "01h:00m");
    // Whole days are left out: 90061 s is one day plus 01:01:01.
    EXPECT_EQ(Utils::FormatTimeHours(90061), "01:01:01");
}

// The larger unit takes over only at two full ones: minutes run to 7199 s and hours to 172799 s.
// Seconds appear only beside minutes and only when they are not zero, and the singular is used up
// to 60 s.
TEST_F(DurationFormatTest, FriendlyTable) {
    const struct {
        float t;
        const char* en;
        const char* de;
    } cases[] = {
        {30, "0 Minute", "0 Minute"},
        {60, "1 Minute", "1 Minute"},
        {61, "1 Minutes 1 Seconds", "1 Minuten 1 Sekunden"},
        {90, "1 Minutes 30 Seconds", "1 Minuten 30 Sekunden"},
        {120, "2 Minutes", "2 Minuten"},
        {3600, "60 Minutes", "60 Minuten"},
        {7199, "119 Minutes 59 Seconds", "119 Minuten 59 Sekunden"},
        {7200, "2 Hours", "2 Stunden"},
        {86400, "24 Hours", "24 Stunden"},
        {172799, "47 Hours", "47 Stunden"},
        {172800, "2 Days", "2 Tage"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatTimeFriendly(c.t), c.en) << c.t;
    German();
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatTimeFriendly(c.t), c.de) << c.t;
}

// Amounts are rounded up, and the next unit starts just past one full unit: 3600 s is still 60
// minutes, while 3601 s is 2 hours. Below a minute, the forms without seconds show 0 instead of
// rounding up.
TEST_F(DurationFormatTest, RoundedUpTable) {
    const struct {
        float t;
        const char* withSeconds;
        const char* shortWithSeconds;
        const char* shortForm;
        const char* indicator;
    } cases[] = {
        {0, "0 Seconds", "0 S", "0 M", "0"},
        {1, "1 Seconds", "1 S", "0 M", "0"},
        {30, "30 Seconds", "30 S", "0 M", "0"},
        {60, "1 Minutes", "1 M", "1 M", "1"},
        {61, "2 Minutes", "2 M", "2 M", "2"},
        {3600, "60 Minutes", "60 M", "60 M", "60"},
        {3601, "2 Hours", "2 H", "2 H", "2"},
        {5400, "2 Hours", "2 H", "2 H", "2"},
        {86400, "24 Hours", "24 H", "24 H", "24"},
        {86401, "2 Days", "2 D", "2 D", "2"},  // a day and a second is more than a day
        {86402, "2 Days", "2 D", "2 D", "2"},
        {200000, "3 Days", "3 D", "3 D", "3"},
    };
    // All four functions share one row, so a change to a common threshold shows up in each column.
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::FormatTimeFriendlyWithSeconds(c.t), c.withSeconds) << c.t;
        EXPECT_EQ(Utils::FormatTimeFriendlyShortWithSeconds(c.t), c.shortWithSeconds) << c.t;
        EXPECT_EQ(Utils::FormatTimeFriendlyShort(c.t), c.shortForm) << c.t;
        EXPECT_EQ(Utils::FormatTimeIndicator(c.t), c.indicator) << c.t;
    }
    German();
    EXPECT_EQ(Utils::FormatTimeFriendlyWithSeconds(3601), "2 Stunden");
}

// The unit changes exactly at a full one: 3600 already gives "Hours", although the rounded-up
// forms above still show it as 60 minutes.
TEST_F(DurationFormatTest, TimeUnit) {
    EXPECT_EQ(Utils::GetTimeUnitFromDuration(86399), "Hours");
    EXPECT_EQ(Utils::GetTimeUnitFromDuration(86400), "Days");
    EXPECT_EQ(Utils::GetTimeUnitFromDuration(3599), "Minutes");
    EXPECT_EQ(Utils::GetTimeUnitFromDuration(3600), "Hours");
}

TEST_F(DurationFormatTest, TimeAgo) {
    using namespace std::chrono;
    // now is 2024-05-01 10:00:00 UTC; the server is 30 s ahead of the device.
    SetServerOffset(seconds(30));
    const struct {
        const char* at;
        const char* en;
    } cases[] = {
        {"2024-05-01T10:00:30.000Z", "1 Minute ago"},
        {"2024-05-01T09:59:30.000Z", "1 Minute ago"},    // 60 s
        {"2024-05-01T09:59:00.000Z", "2 Minutes ago"},   // 90 s
        {"2024-05-01T09:00:30.000Z", "60 Minutes ago"},  // exactly an hour
        {"2024-05-01T09:00:29.000Z", "2 Hours ago"},
        {"2024-04-30T10:00:30.000Z", "24 Hours ago"},  // exactly a day
        {"2024-04-30T10:00:29.000Z", "2 Days ago"},    // a day and a second
        {"2024-04-28T10:00:30.000Z", "3 Days ago"},
        {"not a date", "1 Minute ago"},
        {"2024-05-01 10:00:00", "1 Minute ago"},  // only the exact format is read
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatTimeAgo(c.at), c.en) << c.at;
    German();
    // The unit and the closing word are both translated, so the terms of each language must
    // include AgoTimeFormat.
    EXPECT_EQ(Utils::FormatTimeAgo("2024-04-28T10:00:30.000Z"), "3 Tage her");
}

TEST_F(DurationFormatTest, OutOfRangeDurationRaisesArgumentError) {
    // 3e9 seconds do not fit a signed 32-bit integer, whose maximum is 2147483647; the range is
    // checked in both directions.
    EXPECT_THROW(Utils::FormatTime(3e9f), std::invalid_argument);
    EXPECT_THROW(Utils::FormatTimeFriendly(-3e9f), std::invalid_argument);
}

// Minutes do not roll over into hours, so 3600 s is "60 : 00". The millisecond form shows seconds
// within the minute: 65.25 s gives 5 and 250, without the full minute.
TEST(DurationTextExtensions, MinutesSecondsAndMilliseconds) {
    EXPECT_EQ(StringExtensions::ToTimeFormat(125.7f), "02 : 05");
    EXPECT_EQ(StringExtensions::ToTimeFormat(3600), "60 : 00");
    EXPECT_EQ(StringExtensions::ToMicroTimeFormat(65.25f), "05 : 250");
}

}  // namespace
}  // namespace bluegray
