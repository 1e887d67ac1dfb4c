#include "foundation/format/duration_format.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "foundation/format/date_format.hpp"
#include "foundation/json/argument_error.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray {

namespace {

// The components of a span of whole seconds; each carries the span's sign.
struct Span {
    std::int64_t days, hours, minutes, seconds;
    std::int64_t TotalHours() const { return days * 24 + hours; }
    std::int64_t TotalMinutes() const { return hours * 60 + minutes; }
};

Span MakeSpan(std::int64_t total) {
    return {total / 86400, (total / 3600) % 24, (total / 60) % 60, total % 60};
}

// At least `width` digits; a negative value keeps its sign in front.
std::string Pad(std::int64_t value, int width) {
    char buffer[32];
    if (value < 0) {
        std::snprintf(buffer, sizeof buffer, "-%0*lld", width, static_cast<long long>(-value));
    } else {
        std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    }
    return buffer;
}

// Two digits at least; a negative value keeps its sign in front ("-05").
std::string D2(std::int64_t value) {
    return Pad(value, 2);
}

std::string Term(std::string_view key) {
    return Localization::Instance().Get(key, false);
}

// Every layout is chosen from the whole seconds shown, not from the fraction passed: a value that
// rounds to a full hour (3599.6) shows as 01:00:00, never as 00:00.
std::string Countdown(const Span& s, std::int64_t total) {
    if (total >= 86400) {
        return D2(s.days) + "d " + D2(s.hours) + ":" + D2(s.minutes) + ":" + D2(s.seconds);
    }
    if (total >= 3600) return D2(s.hours) + ":" + D2(s.minutes) + ":" + D2(s.seconds);
    return D2(s.minutes) + ":" + D2(s.seconds);
}

std::int64_t TruncatedSeconds(double seconds) {
    // Ticks of 100 ns truncated toward zero, then whole seconds of them.
    double ticks = std::trunc(seconds * 10000000.0);
    if (!(std::fabs(ticks) < 9.2e18))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return static_cast<std::int64_t>(ticks) / 10000000;
}

enum class Unit { Days, Hours, Minutes, Seconds };

// The rounded-up duration: one more than a component of (t - 1) whole seconds.
struct RoundedUp {
    Unit unit;
    std::int64_t number;
    Span below;  // the span of t - 1
};

// The unit is chosen from the whole seconds of t - 1, so that the number never rounds a longer time
// down: a day and a second shows as 2 days (not 1 hour), 59.6 s as 1 minute (not 60 seconds).
RoundedUp RoundUp(float t) {
    std::int64_t w = Utils::ToWholeSeconds(t - 1.0f);
    Span s = MakeSpan(w);
    if (w >= 86400) return {Unit::Days, s.days + 1, s};
    if (w >= 3600) return {Unit::Hours, s.hours + 1, s};
    if (w >= 59) return {Unit::Minutes, s.minutes + 1, s};
    return {Unit::Seconds, s.seconds + 1, s};
}

const char* ShortSuffix(Unit unit) {
    switch (unit) {
        case Unit::Days:
            return " D";
        case Unit::Hours:
            return " H";
        case Unit::Minutes:
            return " M";
        case Unit::Seconds:
            return " S";
    }
    return "";
}

const char* UnitTerm(Unit unit) {
    switch (unit) {
        case Unit::Days:
            return "Days";
        case Unit::Hours:
            return "Hours";
        case Unit::Minutes:
            return "Minutes";
        case Unit::Seconds:
            return "Seconds";
    }
    return "";
}

}  // namespace

namespace Utils {

int ToWholeSeconds(float seconds) {
    double rounded = std::nearbyint(static_cast<double>(seconds));
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        char text[64];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(seconds));
        throw ArgumentError("obj", std::string("Cannot convert argument to int32. Value is ") + text);
    }
    return static_cast<int>(rounded);
}

std::string FormatTime(float fTime) {
    int total = ToWholeSeconds(fTime);
    return Countdown(MakeSpan(total), total);
}

std::string FormatTime(double fTime) {
    std::int64_t total = TruncatedSeconds(fTime);
    return Countdown(MakeSpan(total), total);
}

std::string FormatTimeWithTicks(double fTime) {
    return FormatTime(fTime);
}

std::string FormatTimeHours(float fTime) {
    Span s = MakeSpan(ToWholeSeconds(fTime));
    return D2(s.hours) + ":" + D2(s.minutes) + ":" + D2(s.seconds);
}

std::string FormatTimeShort(float fTime) {
    int total = ToWholeSeconds(fTime);
    Span s = MakeSpan(total);
    if (total >= 86400) return D2(s.days) + "d:" + D2(s.hours) + "h";
    if (total >= 3600) return D2(s.hours) + "h:" + D2(s.minutes) + "m";
    return D2(s.minutes) + "m:" + D2(s.seconds) + "s";
}

std::string FormatTimeFriendly(float timeInSeconds) {
    int total = ToWholeSeconds(timeInSeconds);
    Span s = MakeSpan(total);
    if (total >= 172800) return std::to_string(s.days) + " " + Term("Days");
    if (total >= 7200) return std::to_string(s.TotalHours()) + " " + Term("Hours");
    if (total > 60) {
        std::string text;
        if (s.TotalMinutes() >= 1) text = std::to_string(s.TotalMinutes()) + " " + Term("Minutes");
        if (s.seconds >= 1) {
            if (!text.empty()) text += " ";
            text += std::to_string(s.seconds) + " " + Term("Seconds");
        }
        return text;
    }
    return std::to_string(s.minutes) + " " + Term("Minute");
}

std::string FormatTimeFriendlyWithSeconds(float timeInSeconds) {
    RoundedUp r = RoundUp(timeInSeconds);
    return std::to_string(r.number) + " " + Term(UnitTerm(r.unit));
}

std::string FormatTimeFriendlyShortWithSeconds(float _timeInSeconds) {
    RoundedUp r = RoundUp(_timeInSeconds);
    return std::to_string(r.number) + ShortSuffix(r.unit);
}

std::string FormatTimeFriendlyShort(float _timeInSeconds) {
    RoundedUp r = RoundUp(_timeInSeconds);
    if (r.unit == Unit::Seconds) return std::to_string(r.below.minutes) + " M";
    return std::to_string(r.number) + ShortSuffix(r.unit);
}

std::string FormatTimeIndicator(float timeInSeconds) {
    RoundedUp r = RoundUp(timeInSeconds);
    if (r.unit == Unit::Seconds) return std::to_string(r.below.minutes);
    return std::to_string(r.number);
}

std::string GetTimeUnitFromDuration(int duration) {
    if (duration >= 86400) return Term("Days");
    if (duration < 3600) return Term("Minutes");
    return Term("Hours");
}

// Counted up from the span less one second, as the rounded-up durations are (an hour ago shows as 60
// minutes, not 1 minute), with the singular term only for a count of 1 ("2 Minutes", never "2 Minute").
std::string FormatTimeAgo(std::string_view time) {
    std::int64_t a = 0;
    if (auto at = ParseExactUtc(time, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'")) {
        a = std::chrono::duration_cast<std::chrono::seconds>(Clock::ServerNow() - *at).count();
    }
    Span s = MakeSpan(a - 1);
    std::int64_t n;
    const char* term;
    if (a - 1 >= 86400) {
        n = s.days + 1;
        term = "Days";
    } else if (a > 3600) {
        n = s.hours + 1;
        term = "Hours";
    } else {
        n = s.minutes + 1;
        term = "Minutes";
    }
    if (n == 1) term = term[0] == 'D' ? "Day" : term[0] == 'H' ? "Hour" : "Minute";
    return std::to_string(n) + " " + Term(term) + " " + Term("AgoTimeFormat");
}

}  // namespace Utils

namespace StringExtensions {

std::string ToTimeFormat(float _time) {
    auto minutes = static_cast<std::int64_t>(_time / 60.0f);
    auto seconds = static_cast<std::int64_t>(std::fmod(_time, 60.0f));
    return Pad(minutes, 2) + " : " + Pad(seconds, 2);
}

std::string ToMicroTimeFormat(float _time) {
    auto seconds = static_cast<std::int64_t>(std::fmod(_time, 60.0f));
    auto millis = static_cast<std::int64_t>(std::fmod(_time * 1000.0f, 1000.0f));
    return Pad(seconds, 2) + " : " + Pad(millis, 3);
}

}  // namespace StringExtensions

}  // namespace bluegray
