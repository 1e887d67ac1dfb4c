// Date texts and the small time arithmetic of countdowns. DateTime values are clock values
// (see platform/localization/culture.hpp); the server-corrected now comes from the clock service.
// Device local clock values are UTC shifted by the device's UTC offset at that moment (from the
// clock service), so dates on the other side of a daylight-saving change are not an hour off.
// Formats marked "game language" use the culture of the localisation service's current language
// code and throw CultureNotFoundError when there is none; the others use the current culture.
// Main thread only.
//
// Points of attention:
// - Date texts read by the ...FromString operations are ISO 8601 dates ("2024-05-01",
//   "2024-05-01 10:20:30", "2024-05-01T10:20:30.123Z", "...+02:00"); one with a "Z" or an offset
//   is shown in device local time, one without as it stands; any other text reads as the device's
//   local now.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"
#include "platform/localization/culture.hpp"

namespace bluegray {

namespace Utils {

// Epoch + `timestamp` seconds as UTC clock values, "d MMM - HH:mm".
std::string FormatTimestamp(double timestamp);
// The same moment in device local time.
std::string FormatTimestampToLocal(double timestamp);
// "d MMM - HH:mm", game language.
std::string FormatTimeToLocalFromString(std::string_view str);
// "HH:mm", game language.
std::string FormatTimeHourMinutesToLocalFromString(std::string_view str);
// "d MMM yyyy", game language.
std::string FormatTimeDayMonthYearToLocalFromString(std::string_view str);
std::string FormatTimeDayMonthYearToLocalFromDateTime(DateTime dateTime);
// Read as above, taken to UTC, "d MMM - HH:mm".
std::string FormatTimeToUniversalFromString(std::string_view str);
// The time of a message written now.
std::string GetTimeNow();
// Week number: week 1 holds 1 January, weeks start on Monday.
int GetWeekOfYear(DateTime time);

// `_finishAt` minus the whole Unix seconds of the server-corrected now; negative once passed.
int GetRemainingTime(int _finishAt);
// The same in unsigned 32-bit arithmetic (a passed finish time wraps round).
std::uint32_t GetRemainingTimeFromUInt(std::uint32_t finishAt);
// Whole seconds from the server-corrected now to `ExpireAt`, 0 once passed, at most 4294967295.
std::uint32_t GetTimeLeft(DateTime ExpireAt);
DateTime FromUnixTime(std::int64_t unixTime);
// A server date: "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.ffffff" or
// "yyyy-MM-ddTHH:mm:ss.fffZ", as UTC. A missing value (null pointer or JSON null) or any other
// text gives no date.
std::optional<DateTime> GetDateValue(const JsonNode* data);
// Reads `text` exactly in `format` (yyyy, MM, dd, HH, mm, ss, f..., quoted or plain literals).
std::optional<DateTime> ParseExactUtc(std::string_view text, std::string_view format);

}  // namespace Utils

namespace Extensions {

// Whole seconds from the epoch to the clock values of `dateTime`.
std::int64_t TotalSeconds(DateTime dateTime);

}  // namespace Extensions

}  // namespace bluegray
