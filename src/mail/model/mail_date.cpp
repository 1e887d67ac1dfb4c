/*
 * Turns a mail date as the server sends it into an instant and into the texts the player reads.
 * Read tries the fixed text form first and a count of seconds second. DisplaySource brings both to
 * the text form, which Formatted hands to one of the display formatters. FormatStamp writes the
 * layout ParseStamp reads, so a count of seconds takes the same display path as a text date.
 */
#include "mail/model/mail_date.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "foundation/format/date_format.hpp"
#include "platform/localization/culture.hpp"
#include "platform/log/log.hpp"

namespace bluegray::mail_date {
namespace {

// The digits text[at .. at + count) as a number; false when one of them is no digit.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    // The range is not checked here: the caller must make sure that the text reaches at + count,
    // as ParseStamp does by its length test. out is written only on success.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// A plain count of seconds: a whole or decimal number of at least 0, rounded to a second.
std::optional<Clock::TimePoint> FromSeconds(double seconds) {
    // Tested before llround, because NaN, an infinity or a huge value has no usable whole number.
    // -0.4 is refused rather than rounded to 0, and 1.5 becomes 2.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 253402300799.0) return std::nullopt;
    const auto whole = static_cast<std::int64_t>(std::llround(seconds));
    return Clock::TimePoint(std::chrono::duration_cast<Clock::Ticks>(std::chrono::seconds(whole)));
}

std::optional<Clock::TimePoint> FromSecondsText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Texts such as "-5", "1.5" and " 5" stop here. With only digits left, from_chars can fail
    // just on a number too large for 64 bits.
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return FromSeconds(static_cast<double>(value));
}

// The text the display formats read: the received text date, or the instant of a count of seconds
// in the same form; empty (the local now) otherwise.
std::string DisplaySource(const JsonNode* value) {
    if (value == nullptr) return {};
    if (value->is_string() && ParseStamp(value->get_string())) return std::string(value->get_string());
    if (const auto instant = Read(value)) return FormatStamp(*instant);
    // A text of neither form goes on to the formatter unchanged; any other unreadable value gives
    // the empty text.
    return value->is_string() ? std::string(value->get_string()) : std::string();
}

}  // namespace

std::optional<Clock::TimePoint> ParseStamp(std::string_view text) {
    // 0123456789012345678901234
    // yyyy-MM-ddTHH:mm:ss.fffZ
    if (text.size() != 24) return std::nullopt;
    // The length test above makes these fixed positions valid, and those that Digits reads below.
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        text[19] != '.' || text[23] != 'Z')
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second) ||
        !Digits(text, 20, 3, millisecond))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Two digits can hold 00 to 99, so the ranges are tested here: date.ok() refuses month 13 or
    // 29 February 2023, and second 60 is refused too.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    using namespace std::chrono;
    const auto at =
        sys_days{date} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
    return time_point_cast<Clock::Ticks>(at);
}

std::optional<Clock::TimePoint> Read(const JsonNode* value) {
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) {
        const std::string_view text = value->get_string();
        if (auto stamp = ParseStamp(text)) return stamp;
        return FromSecondsText(text);
    }
    // Counts that FromSeconds accepts are far below 2^53, so the change to double loses nothing.
    if (value->is_uint64()) return FromSeconds(static_cast<double>(value->get_uint64()));
    if (value->is_int64()) return FromSeconds(static_cast<double>(value->get_int64()));
    if (value->is_double()) return FromSeconds(value->get_double());
    return std::nullopt;
}

std::string FormatStamp(Clock::TimePoint instant) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day is not negative even before 1970: one
    // millisecond earlier gives 1969-12-31T23:59:59.999Z. A count of 90061 seconds gives
    // 1970-01-02T01:01:01.000Z.
    const auto day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(instant - day)};
    char text[32];
    const int length =
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

namespace {

// A display format of the game language; the empty text (logged) while no language is set.
std::string Formatted(const JsonNode* value, const std::function<std::string(std::string_view)>& format) {
    try {
        // The text from DisplaySource lives until format returns, so the view stays valid for the
        // call. Only CultureNotFoundError is caught; other exceptions reach the caller.
        return format(DisplaySource(value));
    } catch (const CultureNotFoundError& e) {
        log::Warn("[mail] a date is not shown: {}", e.what());
        return {};
    }
}

}  // namespace

std::string DisplayText(const JsonNode* value) {
    return Formatted(value, &Utils::FormatTimeToLocalFromString);
}

std::string DayMonthYearText(const JsonNode* value) {
    return Formatted(value, &Utils::FormatTimeDayMonthYearToLocalFromString);
}

std::string HourMinutesText(const JsonNode* value) {
    return Formatted(value, &Utils::FormatTimeHourMinutesToLocalFromString);
}

}  // namespace bluegray::mail_date
