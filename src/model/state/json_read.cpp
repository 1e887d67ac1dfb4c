// Tolerant reads of server data.
#include "model/state/json_read.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace bluegray::json_read {
namespace {

// Digits with at most one '.', nothing else.
bool IsDecimalPointOnly(std::string_view text) {
    // At least one digit is required: "12." and ".5" pass, while "." and empty text fail. A sign,
    // an exponent or a space also fails.
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// Integers come out as plain digits, but Boost.JSON writes a double with an exponent, 1.5 as
// 1.5E0, which IsDecimalPointOnly does not accept. Callers that want the value of a double must
// read it from the node itself.
std::string NumberText(const boost::json::value& value) {
    return boost::json::serialize(value);
}

template <typename T>
T RoundTo(double value, std::string_view what) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The range check works on the rounded value, so 65535.4 still fits a uint16.
    const double rounded = std::nearbyint(value);
    // The upper bound is 2 to the power of digits, one past the maximum, and is excluded. The
    // maximum of a 64-bit type has no exact double and would round up to that power, letting a
    // value through that does not fit. The check must precede the cast, which is undefined for a
    // value out of range.
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
        rounded >= std::ldexp(1.0, std::numeric_limits<T>::digits)) {
        throw JsonReadError("Value " + std::to_string(value) + " is out of the " + std::string(what) + " range.");
    }
    return static_cast<T>(rounded);
}

}  // namespace

// Taking a null or non-object node lets lookups be chained: the result is null as soon as one step
// is missing. The pointer refers into the given object, so it must not outlive it.
const JsonNode* Field(const JsonNode* obj, std::string_view key) {
    if (obj == nullptr || !obj->is_object()) {
        return nullptr;
    }
    return obj->as_object().if_contains(key);
}

std::string Text(const JsonNode* node) {
    if (node == nullptr) {
        return {};
    }
    if (node->is_string()) {
        return std::string(node->as_string());
    }
    if (node->is_number()) {
        return NumberText(*node);
    }
    // A bool, JSON null, array or object reads as empty text, the same as a missing node.
    return {};
}

// Negative, missing and unreadable input all become 0, so the integer readers built on this do not
// return negatives, even the signed ones. The string "12.5" gives 12.5, while "-3" and "1e3" give
// 0.
double ReadDouble(const JsonNode* node) {
    if (node == nullptr) {
        return 0;
    }
    if (node->is_int64()) {
        return node->as_int64() < 0 ? 0 : static_cast<double>(node->as_int64());
    }
    if (node->is_uint64()) {
        return static_cast<double>(node->as_uint64());
    }
    if (node->is_double()) {
        const double value = node->as_double();
        return value < 0 || !std::isfinite(value) ? 0 : value;
    }
    const std::string text = Text(node);
    if (!IsDecimalPointOnly(text)) {
        return 0;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

float ReadFloat(const JsonNode* node) { return static_cast<float>(ReadDouble(node)); }
// These four throw JsonReadError only for values too large for the type, as ReadDouble has already
// turned negative and unreadable input into 0. For ReadUInt16, 65535 passes and 65536 throws.
std::int32_t ReadInt32(const JsonNode* node) { return RoundTo<std::int32_t>(ReadDouble(node), "int32"); }
std::int64_t ReadInt64(const JsonNode* node) { return RoundTo<std::int64_t>(ReadDouble(node), "int64"); }
std::uint32_t ReadUInt32(const JsonNode* node) { return RoundTo<std::uint32_t>(ReadDouble(node), "uint32"); }
std::uint16_t ReadUInt16(const JsonNode* node) { return RoundTo<std::uint16_t>(ReadDouble(node), "uint16"); }

// Parses the text itself and not through ReadDouble, so a value out of range gives 0 where
// ReadUInt16 would throw: " +7 " gives 7, while "256", "-1" and "7.5" give 0.
std::uint8_t ReadByte(const JsonNode* node) {
    std::string text = Text(node);
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    // std::from_chars does not accept a leading plus, so it is stepped over by hand.
    if (begin < end && text[begin] == '+') {
        ++begin;
    }
    int value = 0;
    const auto [stop, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    if (ec != std::errc() || stop != text.data() + end || value < 0 || value > 255) {
        return 0;
    }
    return static_cast<std::uint8_t>(value);
}

bool ReadBool(const JsonNode* node) {
    if (node == nullptr) {
        return false;
    }
    if (node->is_bool()) {
        return node->as_bool();
    }
    // Whitespace is dropped everywhere, also inside the word, and case is ignored, so " True " is
    // true. Any other text is false, and so is the number 1.
    std::string text = Text(node);
    std::string word;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return word == "true";
}

// Has no fallback value: missing, negative, fractional or unreadable input throws. Integer nodes
// are returned without passing through a double, so large ids keep all their digits.
std::uint64_t ReadUInt64Strict(const JsonNode* node) {
    if (node != nullptr && node->is_uint64()) {
        return node->as_uint64();
    }
    if (node != nullptr && node->is_int64() && node->as_int64() >= 0) {
        return static_cast<std::uint64_t>(node->as_int64());
    }
    const std::string text = Text(node);
    if (node != nullptr && node->is_double()) {
        const double value = node->as_double();
        // The bound is 2 to the power of 64, the first double that no longer fits. A double must
        // also be whole: 5.0 gives 5 and 5.5 throws.
        if (value >= 0 && value < 18446744073709551616.0 && std::floor(value) == value) {
            return static_cast<std::uint64_t>(value);
        }
    } else if (IsDecimalPointOnly(text)) {
        const std::size_t point = text.find('.');
        const std::string_view whole(text.data(), point == std::string::npos ? text.size() : point);
        // A fraction of zeros, or a bare point, is accepted: "12.00" and "12." give 12. "12.5"
        // throws, and so does ".0", whose whole part is empty.
        const bool zeroFraction = point == std::string::npos ||
                                  text.find_first_not_of('0', point + 1) == std::string::npos;
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
        if (zeroFraction && !whole.empty() && ec == std::errc() && end == whole.data() + whole.size()) {
            return value;
        }
    }
    throw JsonReadError("Cannot parse " + text + " to ulong");
}

std::uint64_t ReadLargeAmount(const JsonNode* node) {
    if (node == nullptr) {
        return 0;  // nothing converts to 0; a JSON null or other text does not
    }
    double value = 0;
    if (node->is_number()) {
        value = node->to_number<double>();
    } else {
        std::string text = Text(node);
        const char* begin = text.data();
        if (!text.empty() && text[0] == '+') {
            ++begin;
        }
        // Signs and exponents are parsed here, unlike in ReadDouble: "+1e3" gives 1000. A negative
        // amount such as -1 is then refused by the range check in RoundTo, and so is "inf", which
        // std::from_chars reads as a number.
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            throw JsonReadError("The amount '" + text + "' is not a number.");
        }
    }
    return RoundTo<std::uint64_t>(value, "uint64");
}

// Accepts three shapes: "yyyy-MM-dd HH:mm:ss", the same with a point and six digits, and the form
// with "T", three digits and a closing "Z". Anything else gives nullopt and does not throw.
std::optional<Clock::TimePoint> ReadServerDate(const JsonNode* node) {
    if (node == nullptr) {
        return std::nullopt;
    }
    const std::string text = Text(node);
    // Digits at the given positions, separators exactly as the format has them.
    const auto number = [&](std::size_t at, std::size_t width, int& out) {
        if (at + width > text.size()) {
            return false;
        }
        out = 0;
        for (std::size_t i = at; i < at + width; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    const auto separator = [&](std::size_t at, char c) { return at < text.size() && text[at] == c; };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    // Once this passes, the text has at least 19 characters, which the direct reads of text[10]
    // below depend on.
    if (!(number(0, 4, year) && separator(4, '-') && number(5, 2, month) && separator(7, '-') &&
          number(8, 2, day) && (separator(10, ' ') || separator(10, 'T')) && number(11, 2, hour) &&
          separator(13, ':') && number(14, 2, minute) && separator(16, ':') && number(17, 2, second))) {
        return std::nullopt;
    }
    Clock::Ticks fractionTicks{};
    // The exact sizes refuse trailing text. This branch has nothing to do because fractionTicks is
    // already zero.
    if (text[10] == ' ' && text.size() == 19) {
    } else if (text[10] == ' ' && text.size() == 26 && separator(19, '.') && number(20, 6, fraction)) {
        fractionTicks = std::chrono::microseconds(fraction);
    } else if (text[10] == 'T' && text.size() == 24 && separator(19, '.') && number(20, 3, fraction) &&
               separator(23, 'Z')) {
        fractionTicks = std::chrono::milliseconds(fraction);
    } else {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // The parts are checked before they are added up, since the sum would otherwise carry over:
    // 24:00:00 would become the next day. date.ok() refuses month 13 or 30 February, and a leap
    // second of 60 is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return Clock::TimePoint(std::chrono::sys_days(date)) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second) + fractionTicks;
}

}  // namespace bluegray::json_read
