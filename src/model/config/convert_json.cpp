#include "model/config/convert_json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace bluegray {

namespace {

using Value = ConvertJson::Arg::Value;

// Null means that the argument is not a node, and callers then take the plain-value path.
const JsonNode* NodeOf(const ConvertJson::Arg& obj) {
    const auto* node = std::get_if<const JsonNode*>(&obj.value());
    return node != nullptr ? *node : nullptr;
}

// A number as plain digits; only a magnitude below 1e-6 takes an exponent. Large whole numbers
// stay plain too, so one written with 22 digits reads as itself and an integer conversion reports
// it as out of range instead of reading an exponent text as 0.
std::string FormatDouble(double value) {
    // Infinities and NaN have no digits to write, so they share the text of zero; negative zero
    // loses its sign here as well.
    if (value == 0 || !std::isfinite(value)) return "0";
    const double magnitude = std::fabs(value);
    // No precision is given, so std::to_chars writes the shortest digits that read back as the
    // same double: 0.1 gives "0.1". A value of 1e-7 gives "1e-07", which IsDecimalPointOnly
    // refuses, so a node holding it reads as 0.
    const auto format = magnitude < 1e-6 ? std::chars_format::scientific : std::chars_format::fixed;
    char text[400];  // the largest double has 309 digits
    const auto result = std::to_chars(std::begin(text), std::end(text), value, format);
    return std::string(text, result.ptr);
}

// The text of a JSON node: what the node holds, as it would stand in the document.
std::string NodeText(const JsonNode& node) {
    switch (node.kind()) {
        case boost::json::kind::string:
            return std::string(node.get_string());
        case boost::json::kind::int64:
            return std::to_string(node.get_int64());
        case boost::json::kind::uint64:
            return std::to_string(node.get_uint64());
        case boost::json::kind::double_:
            return FormatDouble(node.get_double());
        case boost::json::kind::bool_:
            // Lower case as in JSON, unlike the "True" that ToString gives for a plain bool. These
            // are not digits, so a true node converts to the number 0.
            return node.get_bool() ? "true" : "false";
        default:
            return {};  // null, object, array
    }
}

// The text form for error messages: a node's JSON text, a plain value's invariant text.
std::string TextForm(const ConvertJson::Arg& obj) {
    // Serialized rather than taken from NodeText, so that objects and arrays show up in the
    // message too.
    if (const auto* node = NodeOf(obj)) return boost::json::serialize(*node);
    return ConvertJson::ToString(obj);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits with at most one "." between or after them.
bool IsDecimalPointOnly(std::string_view text) {
    // The first character must be a digit, so "-1", "+1", ".5" and the empty text are refused;
    // "5." and "12.50" pass, "1.2.3" does not. This is the rule that makes negative numbers in
    // nodes read as 0.
    if (text.empty() || !IsDigit(text.front())) return false;
    bool point = false;
    for (const char c : text) {
        if (c == '.') {
            if (point) return false;
            point = true;
        } else if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

template <typename Float>
bool ParseDecimalPointOnly(std::string_view text, Float& out) {
    if (!IsDecimalPointOnly(text)) return false;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
    // The whole text must be consumed and the value must fit Float. A 40-digit whole number in a
    // text node therefore reads as a double but fails as a float.
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void ThrowFormat() {
    throw FormatError("Input string was not in a correct format.");
}

// A number text with surrounding blanks, a sign, group separators in the integer part, a decimal
// point and an exponent allowed.
double ParseStandardDouble(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    digits.reserve(text.size());
    bool inIntegerPart = true;
    for (const char c : text) {
        // Separators are dropped wherever they follow a digit of the integer part, without a check
        // of the grouping: "1,234.5" gives 1234.5 and "1,2,3" gives 123. A leading comma, or one
        // after the point, is kept and makes the parse fail.
        if (c == ',' && inIntegerPart && !digits.empty()) continue;
        if (!IsDigit(c)) inIntegerPart = false;
        digits.push_back(c);
    }
    // Needed because std::from_chars would itself accept a minus sign, "inf" and "nan"; this
    // refuses "--5" and the words.
    if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) ThrowFormat();
    double value = 0;
    const auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // Tested before the range error, so that "1e999x" is a format error while "1e999" is an
    // overflow.
    if (result.ptr != digits.data() + digits.size()) ThrowFormat();
    if (result.ec == std::errc::result_out_of_range) {
        throw std::overflow_error("Value was either too large or too small for a Double.");
    }
    if (result.ec != std::errc{}) ThrowFormat();
    return negative ? -value : value;
}

template <typename T>
T Round(double value, const char* typeName) {
    // Rounding comes before the range check: 2.5 gives 2, 3.5 gives 4, and for a byte 255.4 gives
    // 255 while 255.5 becomes 256 and is refused.
    const double rounded = std::nearbyint(value);  // the default rounding mode: half to even
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
    // One past the maximum, compared with a strict "<". The int64 maximum has no exact double and
    // rounds up to 2^63; a "<=" against it would let 2^63 through to a cast that is undefined.
    constexpr double beyond = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    // Written as a negated condition so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(rounded >= lowest && rounded < beyond)) {
        throw std::overflow_error(std::string("Value was either too large or too small for ") + typeName +
                                  ".");
    }
    return static_cast<T>(rounded);
}

// A whole-number node converted to T as Round(ToDouble(node)) converts it, without the double: a
// negative one reads as 0 and one within T's range as itself. Nothing for any other argument, or
// for a number out of T's range or too large for a double to hold exactly (Round then decides, and
// raises its error).
template <typename T>
std::optional<T> WholeNode(const ConvertJson::Arg& obj) {
    const JsonNode* node = NodeOf(obj);
    if (node == nullptr) return std::nullopt;
    constexpr std::uint64_t exactLimit = std::uint64_t{1} << 53;
    constexpr auto highest = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    std::uint64_t value = 0;
    if (const auto* whole = node->if_int64()) {
        value = *whole < 0 ? 0 : static_cast<std::uint64_t>(*whole);
    } else if (const auto* positive = node->if_uint64()) {
        value = *positive;
    } else {
        return std::nullopt;
    }
    // From 2^53 on, neighbouring whole numbers can share a double: 9007199254740993 becomes
    // 9007199254740992. Such values are left to the double path so that both routes agree.
    if (value >= exactLimit || value > highest) return std::nullopt;
    return static_cast<T>(value);
}

// T from `obj` through the double that ToDouble reads, rounded half to even (see Round).
template <typename T>
T ToWhole(const ConvertJson::Arg& obj, const char* typeName) {
    if (const std::optional<T> whole = WholeNode<T>(obj)) return *whole;
    return Round<T>(ConvertJson::ToDouble(obj), typeName);
}

// The strict reading of a plain value: an empty argument is 0, a bool is 1 or 0, and a text that
// is not a number throws.
double StandardDouble(const Value& value) {
    return std::visit(
        [](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<V, const JsonNode*>) {
                return 0;  // not reached: nodes take the node path
            } else if constexpr (std::is_same_v<V, std::string_view>) {
                return ParseStandardDouble(v);
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? 1 : 0;
            } else {
                return static_cast<double>(v);
            }
        },
        value);
}

}  // namespace

double ConvertJson::ToDouble(Arg obj) {
    if (const auto* node = NodeOf(obj)) {
        // A whole number reads as its decimal text would, without writing it: a negative one has a
        // sign, so it reads as 0.
        if (const auto* whole = node->if_int64()) return *whole >= 0 ? static_cast<double>(*whole) : 0;
        if (const auto* whole = node->if_uint64()) return static_cast<double>(*whole);
        double value = 0;
        // A text node "12.5" gives 12.5, while "-3", "1e5" and " 7" give 0. A JSON number 1e5
        // still reads as 100000, since FormatDouble writes it without an exponent.
        return ParseDecimalPointOnly(NodeText(*node), value) ? value : 0;
    }
    return StandardDouble(obj.value());
}

float ConvertJson::ToFloat(Arg obj) {
    if (const auto* node = NodeOf(obj)) {
        if (const std::int64_t* whole = node->if_int64()) return *whole < 0 ? 0 : static_cast<float>(*whole);
        if (const std::uint64_t* whole = node->if_uint64()) return static_cast<float>(*whole);
        float value = 0;
        // Parsed straight into a float, so the decimal text is rounded once and not first to a
        // double.
        return ParseDecimalPointOnly(NodeText(*node), value) ? value : 0;
    }
    const double value = StandardDouble(obj.value());
    // A plain value too large for a float becomes an infinity of its sign. The range test comes
    // first because casting such a double is undefined by the language. A node of that size reads
    // as 0 instead.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// Folds format and range errors into one ArgumentError that shows the value. A node of 2.5 gives
// 2, a node of 3000000000 throws.
std::int32_t ConvertJson::ToInt32(Arg obj) {
    try {
        return ToWhole<std::int32_t>(obj, "an Int32");
    } catch (const std::exception&) {
        throw ArgumentError("obj", "Cannot convert argument to int32. Value is " + TextForm(obj));
    }
}

std::int64_t ConvertJson::ToInt64(Arg obj) {
    try {
        return ToWhole<std::int64_t>(obj, "an Int64");
    } catch (const std::exception&) {
        throw ArgumentError("obj", "Cannot convert argument to int64.");
    }
}

// This and the unsigned conversions to 32 and 16 bits let the original error through: FormatError
// for a plain text that is no number, std::overflow_error for a value out of range.
std::int16_t ConvertJson::ToInt16(Arg obj) {
    return ToWhole<std::int16_t>(obj, "an Int16");
}
std::uint32_t ConvertJson::ToUInt32(Arg obj) {
    return ToWhole<std::uint32_t>(obj, "a UInt32");
}
std::uint16_t ConvertJson::ToUInt16(Arg obj) {
    return ToWhole<std::uint16_t>(obj, "a UInt16");
}

// Reads digits from the text without a double, so 18446744073709551615 stays exact. There is no
// fallback to 0: a null node, a negative number or a plain bool throws std::runtime_error.
std::uint64_t ConvertJson::ToUInt64(Arg _obj) {
    const std::string text = ToString(_obj);
    const auto fail = [&]() -> std::uint64_t {
        throw std::runtime_error("Cannot parse " + text + " to ulong");
    };
    if (!IsDecimalPointOnly(text)) return fail();
    const auto point = text.find('.');
    const std::string_view whole = std::string_view(text).substr(0, point);
    // A fraction is accepted when it consists of zeros: "12.00" and "12." give 12, "12.5" fails.
    if (point != std::string::npos && !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1,
                                                   text.end(), [](char c) { return c == '0'; })) {
        return fail();
    }
    std::uint64_t value = 0;
    const auto result = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    // 18446744073709551616 has valid digits but does not fit, and fails here.
    if (result.ec != std::errc{} || result.ptr != whole.data() + whole.size()) return fail();
    return value;
}

// Takes the looser number style, so "1,000" and "1e3" are read, and a fraction is rounded. It is
// strict for nodes too: a null node has an empty text and throws FormatError. Values above 2^53
// are limited to the precision of a double.
std::uint64_t ConvertJson::To_UInt64(Arg obj) {
    return Round<std::uint64_t>(ParseStandardDouble(ToString(obj)), "a UInt64");
}

std::uint8_t ConvertJson::ToByte(Arg obj) {
    // The integer style: surrounding blanks and a leading sign.
    const auto parse = [](std::string_view text, std::uint8_t& out) {
        text = Trim(text);
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        unsigned value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
            return 1;                                           // format
        if (value > 255 || (negative && value != 0)) return 2;  // overflow
        out = static_cast<std::uint8_t>(value);
        return 0;
    };
    std::uint8_t value = 0;
    // Either failure becomes 0 for a node, so 256 gives 0 here, where ToUInt16 throws for a number
    // outside its range. A node of 2.5 gives 0 as well, because its text is not a whole number.
    if (const auto* node = NodeOf(obj)) return parse(NodeText(*node), value) == 0 ? value : 0;
    if (const auto* text = std::get_if<std::string_view>(&obj.value())) {
        switch (parse(*text, value)) {
            case 0:
                return value;
            case 1:
                // ThrowFormat does not return, so this case cannot run on into the next.
                ThrowFormat();
            default:
                throw std::overflow_error("Value was either too large or too small for an unsigned byte.");
        }
    }
    return Round<std::uint8_t>(StandardDouble(obj.value()), "an unsigned byte");
}

bool ConvertJson::ToBoolean(Arg obj) {
    // Gives 1 for true, 0 for false and -1 for other texts, ignoring surrounding blanks and letter
    // case.
    const auto word = [](std::string_view text) -> int {
        text = Trim(text);
        const auto equals = [&](std::string_view w) {
            return text.size() == w.size() &&
                   std::equal(text.begin(), text.end(), w.begin(), [](char a, char b) {
                       // Just the input side is lowered, so the word compared with must be written
                       // in lower case.
                       return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
                   });
        };
        if (equals("true")) return 1;
        if (equals("false")) return 0;
        return -1;
    };
    // A node is true by its word alone: true and " TRUE " count, but a number node 1 has the text
    // "1" and gives false. A plain number 1 is true.
    if (const auto* node = NodeOf(obj)) return word(NodeText(*node)) == 1;
    return std::visit(
        [&](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, const JsonNode*>) {
                return false;
            } else if constexpr (std::is_same_v<V, std::string_view>) {
                const int result = word(v);
                if (result < 0)
                    throw FormatError("String '" + std::string(v) +
                                      "' was not recognized as a valid Boolean.");
                return result == 1;
            } else {
                return v != 0;
            }
        },
        obj.value());
}

// Null, object and array nodes give an empty text, as does an empty argument, so the result does
// not tell them apart.
std::string ConvertJson::ToString(Arg obj) {
    if (const auto* node = NodeOf(obj)) return NodeText(*node);
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, const JsonNode*>) {
                return {};
            } else if constexpr (std::is_same_v<V, std::string_view>) {
                return std::string(v);
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, double>) {
                return FormatDouble(v);
            } else {
                return std::to_string(v);
            }
        },
        obj.value());
}

bool ConvertJson::HasChildNodes(Arg obj) {
    const auto* node = NodeOf(obj);
    if (node == nullptr) return false;
    // An empty object or array has no children, so it gives the same answer as a scalar.
    if (const auto* object = node->if_object()) return !object->empty();
    if (const auto* array = node->if_array()) return !array->empty();
    return false;
}

bool ConvertJson::HasEmptyValue(Arg obj, bool /*checkIfValueIsNull*/) {
    const auto* node = NodeOf(obj);
    // Objects and arrays count as empty even with members, because NodeText has no text for them;
    // HasChildNodes tells those apart. A node of 0 or false is not empty, while a plain value is
    // reported as empty whatever it holds.
    return node == nullptr || NodeText(*node).empty();
}

}  // namespace bluegray
