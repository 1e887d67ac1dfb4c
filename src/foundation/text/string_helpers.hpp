// Text helpers: case of the first character, Unicode-safe substrings, camel-case labels,
// character-class checks, white space, and culture-aware number parsing. A missing text is the
// empty text here. Any thread, except the culture-aware ones (main thread: they read the
// localisation service).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bluegray {

namespace StringExtensions {

bool emptyOrNull(std::string_view _str);
// Puts the text on the system clipboard.
void CopyToClipboard(std::string_view str);
// Ordinal (case-sensitive, culture-free) equality.
bool equals(std::string_view _str1, std::string_view _str2);
// First character upper- or lower-cased by the invariant culture, the rest unchanged.
std::string FirstCharToUpper(std::string_view input);
std::string FirstCharToLower(std::string_view input);
// Positions and lengths count UTF-16 units; see platform/localization/unicode_text.hpp.
std::string UnicodeSafeSubstring(std::string_view str, int startIndex, int length);

}  // namespace StringExtensions

namespace zolt::StringExtensions {

// First character upper-cased by the current culture.
std::string FirstCharToUpper(std::string_view s);

}  // namespace zolt::StringExtensions

namespace Utils {

std::string UppercaseFirst(std::string_view s);
// "collectionLimit" -> "collection limit"; with `firstLetterUpperCase` -> " Collection limit".
std::string FormatCamelCaseStrings(std::string_view str, bool firstLetterUpperCase);
// Only ASCII letters, digits, "_" and blanks (the empty text too).
bool IsAlphaNumberic(std::string_view str);
// Anything but ASCII letters, digits and white space.
bool ContainsSymbols(std::string_view text);
std::string RemoveWhiteSpaces(std::string_view str);
bool IsEmptyOrWhiteSpace(std::string_view value);
// Every occurrence of `what` replaced by `with`, left to right; a replacement is not searched again.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

}  // namespace Utils

namespace IntExtensions {

// Surrounding white space and a sign allowed; the current culture's signs.
std::optional<int> TryIntParse(std::string_view _val);

}  // namespace IntExtensions

namespace FloatExtensions {

// Sign, group separators, decimal mark and exponent of the current culture allowed; a value
// beyond the range reads as infinity.
std::optional<float> TryFloatParse(std::string_view _val);

}  // namespace FloatExtensions

namespace DoubleExtensions {

std::optional<double> TryDoubleParse(std::string_view _val);

}  // namespace DoubleExtensions

}  // namespace bluegray
