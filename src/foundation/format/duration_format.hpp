// Duration texts: countdowns, short and friendly durations with localised unit words, the time-ago
// text. Durations are seconds; a single-precision duration is first taken to whole seconds, a half
// going to the even neighbour. Unit words come from the localisation service's terms "Days", "Day",
// "Hours", "Hour", "Minutes", "Minute" and "Seconds". Main thread only.
//
// Points of attention:
// - The layout of a countdown is chosen from the whole seconds it shows, so a time that rounds up
//   to a full hour or day is shown in that layout (3599.6 s is 01:00:00).
// - The rounded-up forms show one more than a component of (t - 1) seconds, so a day and a second
//   is 2 days; the time-ago text works the same way, and says "Day", "Hour" or "Minute" only for 1.
// - A negative duration gives negative components (-5 s is 00:-05).
#pragma once

#include <string>
#include <string_view>

namespace bluegray {

namespace Utils {

// Whole seconds of a duration, a half going to the even neighbour. Throws ArgumentError (parameter
// "obj") beyond the 32-bit range and for NaN.
int ToWholeSeconds(float seconds);

std::string FormatTime(float fTime);
// Fractions of a second are dropped, not rounded.
std::string FormatTime(double fTime);
std::string FormatTimeWithTicks(double fTime);
std::string FormatTimeHours(float fTime);
std::string FormatTimeShort(float fTime);
std::string FormatTimeFriendly(float timeInSeconds);
std::string FormatTimeFriendlyWithSeconds(float timeInSeconds);
std::string FormatTimeFriendlyShortWithSeconds(float _timeInSeconds);
std::string FormatTimeFriendlyShort(float _timeInSeconds);
std::string FormatTimeIndicator(float timeInSeconds);
std::string GetTimeUnitFromDuration(int duration);
// `time` is "yyyy-MM-ddTHH:mm:ss.fffZ" (UTC); measured to the server-corrected now. An unreadable
// text counts as no time at all.
std::string FormatTimeAgo(std::string_view time);

}  // namespace Utils

namespace StringExtensions {

// "mm : ss" of whole minutes and seconds.
std::string ToTimeFormat(float _time);
// "ss : fff" of whole seconds and milliseconds.
std::string ToMicroTimeFormat(float _time);

}  // namespace StringExtensions

}  // namespace bluegray
