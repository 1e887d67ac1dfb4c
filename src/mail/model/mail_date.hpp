// The server's mail dates: a text in the form "yyyy-MM-ddTHH:mm:ss.fffZ" (always UTC, exactly three
// digits of milliseconds), otherwise a count of seconds since 1970-01-01 UTC (a number, or a text of
// digits). Thread, message and group-entry times are read here, with their display texts.
//
// Points of attention:
// - The text form is read by a fixed-width scanner: every field must be there with its digits and
//   separators, and the date must exist (no 31 April, no hour 24); the same instant without the
//   milliseconds is no text date.
// - A value of neither form reads as none; the callers decide its default (1970 for threads, the
//   minimum date for group entries).
// - A count of seconds is rounded to a whole second; a negative, fractional text or one with blanks
//   is no count.
// Stateless; any thread, except DisplayText (main thread: it reads the current language).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray::mail_date {

// "yyyy-MM-ddTHH:mm:ss.fffZ" exactly, as UTC; none for any other text.
std::optional<Clock::TimePoint> ParseStamp(std::string_view text);
// The value in either form; none when it is neither (or missing).
std::optional<Clock::TimePoint> Read(const JsonNode* value);
// The instant in the text form, milliseconds included.
std::string FormatStamp(Clock::TimePoint instant);
// The display text "d MMM - HH:mm" in device local time and the game language: made from the
// received text when it is a text date, from the instant of a count of seconds (so a date sent as
// seconds shows its own time, not the moment it was read), and the local now otherwise.
std::string DisplayText(const JsonNode* value);
// The same moment's "d MMM yyyy" and "HH:mm".
std::string DayMonthYearText(const JsonNode* value);
std::string HourMinutesText(const JsonNode* value);

}  // namespace bluegray::mail_date
