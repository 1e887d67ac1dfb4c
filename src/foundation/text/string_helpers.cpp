/*
 * Offers text helpers for casing, trimming, character checks and replacing, and parsers that turn
 * typed text into numbers. The parsers trim white space and read the sign by the current culture.
 * Real numbers are then rewritten by NormaliseNumber into the plain ASCII form that
 * std::from_chars accepts, while integers are summed digit by digit. Text that is no number gives
 * an empty optional, not an exception.
 */
#include "foundation/text/string_helpers.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "foundation/text/utf8.hpp"
#include "platform/localization/localization.hpp"
#include "platform/localization/unicode_text.hpp"
#include "platform/standins/clipboard.hpp"

namespace bluegray {

namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A word character of the platform's regular expressions: letters, digits, "_"; any non-ASCII
// byte is taken as part of a letter.
bool IsWordByte(char c) {
    return IsAsciiLetterOrDigit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

std::string CaseFirst(std::string_view input, const Culture& culture, bool upper) {
    if (input.empty()) return {};
    std::size_t pos = 0;
    // Next moves pos past the whole first character, so a multi-byte letter is cased as one unit
    // and the rest is copied unchanged.
    utf8::Next(input, pos);
    std::string_view first = input.substr(0, pos);
    return (upper ? culture.ToUpper(first) : culture.ToLower(first)) + std::string(input.substr(pos));
}

std::string_view TrimWhite(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!utf8::IsWhiteSpace(utf8::Next(text, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Walks back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character,
        // because Next decodes forwards only. The returned view points into the caller's text.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        std::size_t probe = start;
        if (!utf8::IsWhiteSpace(utf8::Next(text, probe))) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

bool Consume(std::string_view& text, std::string_view token) {
    // An empty token must not match: a culture with an empty group separator would otherwise keep
    // the loop in NormaliseNumber running without using up any text.
    if (token.empty() || text.substr(0, token.size()) != token) return false;
    text.remove_prefix(token.size());
    return true;
}

// A leading sign of the culture (or ASCII); true when negative.
bool ReadSign(std::string_view& text, const Culture& culture) {
    // Takes one sign at most. A plus is consumed and not reported, since from_chars refuses a
    // leading plus.
    if (Consume(text, culture.MinusSign()) || Consume(text, "-")) return true;
    if (!Consume(text, culture.PlusSign())) Consume(text, "+");
    return false;
}

// The number of the culture as ASCII text for from_chars, or empty when the text is no number.
std::string NormaliseNumber(std::string_view text, const Culture& culture) {
    text = TrimWhite(text);
    std::string out;
    if (ReadSign(text, culture)) out += '-';
    std::string decimal = culture.DecimalSeparator();
    std::string group = culture.GroupSeparator();
    bool digits = false;
    bool inFraction = false;
    // With "," for groups and "." for decimals, "1,234.5" becomes "1234.5". Group separators are
    // dropped wherever they follow a digit, without checking for groups of three; after the
    // decimal separator they end the loop.
    while (!text.empty()) {
        char c = text.front();
        if (c >= '0' && c <= '9') {
            out += c;
            digits = true;
            text.remove_prefix(1);
        } else if (!inFraction && Consume(text, decimal)) {
            out += '.';
            inFraction = true;
        } else if (!inFraction && digits && Consume(text, group)) {
        } else {
            break;
        }
    }
    // A sign or separator alone is no number; ".5" and "5." pass, as one digit on either side is
    // enough.
    if (!digits) return {};
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        out += 'e';
        bool negative = ReadSign(text, culture);
        if (negative) out += '-';
        bool exponentDigits = false;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            out += text.front();
            text.remove_prefix(1);
            exponentDigits = true;
        }
        if (!exponentDigits) return {};
    }
    // Leftover text, such as a unit after the number, makes the whole input invalid.
    return text.empty() ? out : std::string();
}

template <typename T>
std::optional<T> ParseReal(std::string_view value) {
    std::string text = NormaliseNumber(value, Localization::Instance().CurrentCulture());
    if (text.empty()) return std::nullopt;
    T result{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // Checked before the range error, because from_chars also reports the end of the number when
    // its value does not fit.
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Beyond the range: infinity; below the smallest step: zero.
        bool negative = text.front() == '-';
        bool tiny = text.find("e-") != std::string::npos;
        if (tiny) return negative ? -T(0) : T(0);
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (error != std::errc()) return std::nullopt;
    return result;
}

}  // namespace

namespace StringExtensions {

bool emptyOrNull(std::string_view _str) {
    return _str.empty();
}

void CopyToClipboard(std::string_view str) {
    Clipboard::Instance().SetText(str);
}

bool equals(std::string_view _str1, std::string_view _str2) {
    return _str1 == _str2;
}

std::string FirstCharToUpper(std::string_view input) {
    return CaseFirst(input, Culture::Invariant(), true);
}

std::string FirstCharToLower(std::string_view input) {
    return CaseFirst(input, Culture::Invariant(), false);
}

std::string UnicodeSafeSubstring(std::string_view str, int startIndex, int length) {
    // The qualified name reaches the function of the outer namespace; unqualified, this function
    // would call itself.
    return bluegray::UnicodeSafeSubstring(str, startIndex, length);
}

}  // namespace StringExtensions

namespace zolt::StringExtensions {

std::string FirstCharToUpper(std::string_view s) {
    // Uses the player's current culture, unlike the invariant casing of the other first-letter
    // helpers, so the result can depend on the language.
    return CaseFirst(s, Localization::Instance().CurrentCulture(), true);
}

}  // namespace zolt::StringExtensions

namespace Utils {

std::string UppercaseFirst(std::string_view s) {
    return CaseFirst(s, Culture::Invariant(), true);
}

std::string FormatCamelCaseStrings(std::string_view str, bool firstLetterUpperCase) {
    std::string out;
    for (std::size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        // Looks at the source text, not at the output, so each capital in a run is split off:
        // "openShop" gives "open shop" and "ABc" gives "A bc".
        if (c >= 'A' && c <= 'Z' && i > 0 && IsWordByte(str[i - 1])) {
            out += ' ';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    // Besides raising the first letter this puts a blank before it: "openShop" gives " Open shop".
    // A text that already starts with a capital gets no blank.
    if (firstLetterUpperCase && !out.empty() && out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
        out.insert(out.begin(), ' ');
    }
    return out;
}

// Works on bytes, so any non-ASCII letter gives false; an empty text gives true.
bool IsAlphaNumberic(std::string_view str) {
    for (char c : str) {
        if (!IsAsciiLetterOrDigit(c) && c != '_' && c != ' ') return false;
    }
    return true;
}

bool ContainsSymbols(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = utf8::Next(text, pos);
        // The range test must precede the cast: U+0141 cut to one byte would be 0x41 and pass as
        // "A". Non-ASCII letters and "_" count as symbols here.
        bool plain = (c < 0x80 && IsAsciiLetterOrDigit(static_cast<char>(c))) || utf8::IsWhiteSpace(c);
        if (!plain) return true;
    }
    return false;
}

std::string RemoveWhiteSpaces(std::string_view str) {
    std::string out;
    std::size_t pos = 0;
    while (pos < str.size()) {
        std::size_t start = pos;
        // Next has moved pos past the character, so start to pos covers all its bytes.
        if (!utf8::IsWhiteSpace(utf8::Next(str, pos))) out.append(str.substr(start, pos - start));
    }
    return out;
}

bool IsEmptyOrWhiteSpace(std::string_view value) {
    return TrimWhite(value).empty();
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace Utils

namespace IntExtensions {

std::optional<int> TryIntParse(std::string_view _val) {
    const Culture& culture = Localization::Instance().CurrentCulture();
    std::string_view text = TrimWhite(_val);
    bool negative = ReadSign(text, culture);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps the long long from overflowing on long input. The limit is one above
        // INT_MAX because the sign is applied later: "-2147483648" is valid, while the same digits
        // without a minus fail the check below.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace IntExtensions

namespace FloatExtensions {

std::optional<float> TryFloatParse(std::string_view _val) {
    return ParseReal<float>(_val);
}

}  // namespace FloatExtensions

namespace DoubleExtensions {

// Unlike integers, values beyond the range still give a result here, such as infinity for "1e999".
std::optional<double> TryDoubleParse(std::string_view _val) {
    return ParseReal<double>(_val);
}

}  // namespace DoubleExtensions

}  // namespace bluegray
