/*
 * Reads date texts and timestamps, shifts them between UTC and device local time, and formats them
 * for display; also works out week numbers and the time left until a server moment. A text goes
 * through ParseGeneral or ParseExactUtc into Fields, and Build checks and assembles the value. A
 * DateTime counts from the 1970 epoch and may hold UTC or local clock values: the type does not
 * tell them apart, so each function must know which it has.
 */
#include "foundation/format/date_format.hpp"

#include <chrono>
#include <cmath>

#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray {

namespace {

using namespace std::chrono;

constexpr std::string_view kDayMonthTime = "d MMM - HH:mm";

// Each moment takes the device's UTC offset in force at that moment, not today's: a January date
// read in May keeps its winter offset.
DateTime ToLocalClock(DateTime utc) {
    return DateTime(Clock::ToLocal(utc).time_since_epoch());
}
DateTime ToUtcClock(DateTime local) {
    return Clock::ToUtc(Clock::LocalTimePoint(local.time_since_epoch()));
}
DateTime LocalNow() {
    return DateTime(Clock::LocalNow().time_since_epoch());
}

Culture GameLanguageCulture() {
    return Culture::FromLanguageCode(Localization::Instance().CurrentLanguageCode());
}

const Culture& CurrentCulture() {
    return Localization::Instance().CurrentCulture();
}

// Reads exactly `count` digits, so "7" fails where two are wanted. `pos` moves on success alone;
// on failure `out` may hold a partial number and is not to be used.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, long long& out) {
    if (pos + count > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

// The defaults stand for parts a text leaves out, so a date alone means midnight.
struct Fields {
    long long year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    long long fractionDigits = 0, fraction = 0;
};

std::optional<DateTime> Build(const Fields& f, Clock::Ticks offset = {}) {
    if (f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    year_month_day ymd{year(static_cast<int>(f.year)), month(static_cast<unsigned>(f.month)),
                       day(static_cast<unsigned>(f.day))};
    // Refuses dates that do not exist, such as 30 February.
    if (!ymd.ok()) return std::nullopt;
    long long micros = f.fraction;
    // Brings the fraction to six digits: ".5" is 5 with one digit and becomes 500000 microseconds;
    // ".1234567" loses its last digit and becomes 123456.
    for (long long i = f.fractionDigits; i < 6; ++i) micros *= 10;
    for (long long i = 6; i < f.fractionDigits; ++i) micros /= 10;
    auto t = sys_days(ymd) + hours(f.hour) + minutes(f.minute) + seconds(f.second) + microseconds(micros);
    // An offset is subtracted to reach UTC: 10:00 at +02:00 is 08:00.
    return time_point_cast<DateTime::duration>(t) - offset;
}

// An ISO 8601 date text. `designated` tells whether it carried "Z" or an offset (the result is then
// the UTC moment), else the clock values as written.
std::optional<DateTime> ParseGeneral(std::string_view text, bool& designated) {
    designated = false;
    auto b = text.find_first_not_of(" \t");
    auto e = text.find_last_not_of(" \t");
    if (b == std::string_view::npos) return std::nullopt;
    text = text.substr(b, e - b + 1);
    Fields f;
    std::size_t pos = 0;
    if (!ReadDigits(text, pos, 4, f.year)) return std::nullopt;
    // The second separator must equal the first: "2024/05/01" is read, "2024/05-01" is not.
    char separator = pos < text.size() ? text[pos] : '\0';
    if (separator != '-' && separator != '/') return std::nullopt;
    ++pos;
    if (!ReadDigits(text, pos, 2, f.month) || pos >= text.size() || text[pos] != separator)
        return std::nullopt;
    ++pos;
    if (!ReadDigits(text, pos, 2, f.day)) return std::nullopt;
    Clock::Ticks offset{};
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
        ++pos;
        if (!ReadDigits(text, pos, 2, f.hour) || pos >= text.size() || text[pos++] != ':')
            return std::nullopt;
        if (!ReadDigits(text, pos, 2, f.minute)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadDigits(text, pos, 2, f.second)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                std::size_t start = pos;
                // At most seven digits are taken; an eighth stays unread and makes the end-of-text
                // check below refuse the text.
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 7) {
                    f.fraction = f.fraction * 10 + (text[pos] - '0');
                    ++pos;
                }
                f.fractionDigits = static_cast<long long>(pos - start);
                if (f.fractionDigits == 0) return std::nullopt;
            }
        }
        if (pos < text.size()) {
            if (text[pos] == 'Z') {
                designated = true;
                ++pos;
            } else if (text[pos] == '+' || text[pos] == '-') {
                int sign = text[pos] == '-' ? -1 : 1;
                ++pos;
                long long oh = 0, om = 0;
                if (!ReadDigits(text, pos, 2, oh)) return std::nullopt;
                // The colon is optional, so "+02:00" and "+0200" read alike, but the minutes are
                // required.
                if (pos < text.size() && text[pos] == ':') ++pos;
                if (!ReadDigits(text, pos, 2, om) || oh > 14 || om > 59) return std::nullopt;
                offset = sign * (hours(oh) + minutes(om));
                designated = true;
            }
        }
        if (pos != text.size()) return std::nullopt;
    }
    return Build(f, offset);
}

// Device local clock values of a date text, or the local now when unreadable.
DateTime LocalFromString(std::string_view str) {
    bool designated = false;
    auto parsed = ParseGeneral(str, designated);
    if (!parsed) return LocalNow();
    // A text without a zone is taken as local already and is not shifted.
    return designated ? ToLocalClock(*parsed) : *parsed;
}

DateTime FromSeconds(double seconds) {
    // To the millisecond, as the platform's date arithmetic does.
    return DateTime(duration_cast<Clock::Ticks>(milliseconds(std::llround(seconds * 1000.0))));
}

double SecondsBetween(DateTime from, DateTime to) {
    return duration_cast<duration<double>>(to - from).count();
}

}  // namespace

namespace Utils {

std::string FormatTimestamp(double timestamp) {
    return CurrentCulture().FormatDate(FromSeconds(timestamp), kDayMonthTime);
}

std::string FormatTimestampToLocal(double timestamp) {
    return CurrentCulture().FormatDate(ToLocalClock(FromSeconds(timestamp)), kDayMonthTime);
}

std::string FormatTimeToLocalFromString(std::string_view str) {
    return GameLanguageCulture().FormatDate(LocalFromString(str), kDayMonthTime);
}

std::string FormatTimeHourMinutesToLocalFromString(std::string_view str) {
    return GameLanguageCulture().FormatDate(LocalFromString(str), "HH:mm");
}

std::string FormatTimeDayMonthYearToLocalFromString(std::string_view str) {
    return GameLanguageCulture().FormatDate(LocalFromString(str), "d MMM yyyy");
}

// Formatted as given, with no zone shift: the caller passes local clock values.
std::string FormatTimeDayMonthYearToLocalFromDateTime(DateTime dateTime) {
    return GameLanguageCulture().FormatDate(dateTime, "d MMM yyyy");
}

std::string FormatTimeToUniversalFromString(std::string_view str) {
    bool designated = false;
    auto parsed = ParseGeneral(str, designated);
    // Three cases: unreadable text gives the present UTC time, a designated one is UTC already,
    // and any other is taken as device local time and converted.
    DateTime utc = !parsed ? Clock::UtcNow() : designated ? *parsed : ToUtcClock(*parsed);
    return CurrentCulture().FormatDate(utc, kDayMonthTime);
}

std::string GetTimeNow() {
    std::string text = GameLanguageCulture().FormatDate(Clock::ServerNow(), kDayMonthTime);
    return FormatTimeToLocalFromString(text);
}

// Week 1 is the one holding 1 January, however short. In 2023 that day is a Sunday, so lead is 6
// and 2 January gives (1 + 6) / 7 + 1 = 2; in 2024 it is a Monday, lead is 0 and week 2 starts on
// 8 January.
int GetWeekOfYear(DateTime time) {
    // floor and not a plain cast, so times before 1970 fall on the right day too.
    auto day = floor<days>(time);
    year_month_day ymd{day};
    sys_days jan1{ymd.year() / January / 1};
    int dayOfYear = static_cast<int>((day - jan1).count());
    // Days of week 1 that lie before 1 January, weeks starting on Monday.
    int lead = static_cast<int>((weekday(jan1).c_encoding() + 6) % 7);
    return (dayOfYear + lead) / 7 + 1;
}

int GetRemainingTime(int _finishAt) {
    auto now = static_cast<std::int64_t>(std::trunc(SecondsBetween(DateTime{}, Clock::ServerNow())));
    // Keeps the low 32 bits of the difference: a finish 30 s in the past goes through 4294967266
    // and comes out as -30.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(_finishAt) - now));
}

std::uint32_t GetRemainingTimeFromUInt(std::uint32_t finishAt) {
    auto now = static_cast<std::int64_t>(std::trunc(SecondsBetween(DateTime{}, Clock::ServerNow())));
    // Unsigned arithmetic wraps: a finish 30 s in the past gives 4294967266, not the 0 that
    // GetTimeLeft would give.
    return finishAt - static_cast<std::uint32_t>(now);
}

std::uint32_t GetTimeLeft(DateTime ExpireAt) {
    auto left = static_cast<float>(SecondsBetween(Clock::ServerNow(), ExpireAt));
    if (!(left > 0.0f)) return 0;
    // The bound is 2^32 because a float cannot hold 4294967295, and converting a value beyond the
    // target's range is undefined.
    if (left >= 4294967296.0f) return 4294967295u;
    return static_cast<std::uint32_t>(left);
}

DateTime FromUnixTime(std::int64_t unixTime) {
    return DateTime(seconds(unixTime));
}

std::optional<DateTime> GetDateValue(const JsonNode* data) {
    if (data == nullptr || data->is_null()) return std::nullopt;
    // Anything but a string is turned into its JSON text first, so a number fails the formats
    // below and gives none.
    std::string text = data->is_string() ? std::string(data->get_string()) : boost::json::serialize(*data);
    for (std::string_view format :
         {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.ffffff", "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"}) {
        if (auto date = ParseExactUtc(text, format)) return date;
    }
    return std::nullopt;
}

// Walks format and text side by side. A run of one field letter gives the exact digit count,
// quoted text must match literally, and other characters stand for themselves, so "yyyy-MM" wants
// four digits, a dash and two digits. The result is taken as UTC, since no offset is passed to
// Build.
std::optional<DateTime> ParseExactUtc(std::string_view text, std::string_view format) {
    Fields f;
    std::size_t pos = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        long long* field = nullptr;
        switch (c) {
            case 'y':
                field = &f.year;
                break;
            case 'M':
                field = &f.month;
                break;
            case 'd':
                field = &f.day;
                break;
            case 'H':
                field = &f.hour;
                break;
            case 'm':
                field = &f.minute;
                break;
            case 's':
                field = &f.second;
                break;
            case 'f':
                field = &f.fraction;
                // The run length tells Build the scale: 250 read by "fff" is 250000 microseconds.
                f.fractionDigits = static_cast<long long>(run);
                break;
            default:
                break;
        }
        if (field != nullptr) {
            if (!ReadDigits(text, pos, run, *field)) return std::nullopt;
            i += run;
        } else if (c == '\'') {
            auto close = format.find('\'', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            std::string_view literal = format.substr(i + 1, close - i - 1);
            // pos never passes the end of the text, which substr needs in order not to throw.
            if (text.substr(pos, literal.size()) != literal) return std::nullopt;
            pos += literal.size();
            i = close + 1;
        } else {
            if (pos >= text.size() || text[pos] != c) return std::nullopt;
            ++pos;
            ++i;
        }
    }
    if (pos != text.size()) return std::nullopt;
    return Build(f);
}

}  // namespace Utils

namespace Extensions {

std::int64_t TotalSeconds(DateTime dateTime) {
    // Whole seconds since 1970, cut toward zero: -1.5 gives -1.
    return static_cast<std::int64_t>(std::trunc(SecondsBetween(DateTime{}, dateTime)));
}

}  // namespace Extensions

}  // namespace bluegray
