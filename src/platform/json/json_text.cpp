#include "platform/json/json_text.hpp"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/error.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/parse_options.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace bluegray::json_text {

namespace {

using boost::system::error_code;

// The parser's events, all accepted and none kept: the parser alone checks the grammar.
struct NothingBuilt {
    static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_array_begin(error_code&) { return true; }
    bool on_array_end(std::size_t, error_code&) { return true; }
    bool on_object_begin(error_code&) { return true; }
    bool on_object_end(std::size_t, error_code&) { return true; }
    bool on_string_part(boost::json::string_view, std::size_t, error_code&) { return true; }
    bool on_string(boost::json::string_view, std::size_t, error_code&) { return true; }
    bool on_key_part(boost::json::string_view, std::size_t, error_code&) { return true; }
    bool on_key(boost::json::string_view, std::size_t, error_code&) { return true; }
    bool on_number_part(boost::json::string_view, error_code&) { return true; }
    bool on_int64(std::int64_t, boost::json::string_view, error_code&) { return true; }
    bool on_uint64(std::uint64_t, boost::json::string_view, error_code&) { return true; }
    bool on_double(double, boost::json::string_view, error_code&) { return true; }
    bool on_bool(bool, error_code&) { return true; }
    bool on_null(error_code&) { return true; }
    bool on_comment_part(boost::json::string_view, error_code&) { return true; }
    bool on_comment(boost::json::string_view, error_code&) { return true; }
};

using Scanner = boost::json::basic_parser<NothingBuilt>;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// One value from the start of `text`, with the scanner given (reused between values).
std::size_t Scan(Scanner& scanner, std::string_view text, error_code& ec) {
    scanner.reset();
    const std::size_t length = scanner.write_some(false, text.data(), text.size(), ec);
    if (!ec && !scanner.done()) ec = boost::json::error::incomplete;
    return ec ? 0 : length;
}

// The members or elements of a container text opened by `open` and closed by `close`: `item` gets
// the rest of the text at each item's start and returns the item's length, or 0 on an error.
template <typename Item>
bool EachItem(std::string_view text, char open, char close, Item&& item, error_code& ec) {
    ec = {};
    std::size_t at = SkipSpace(text, 0);
    if (at >= text.size() || text[at] != open) return false;
    at = SkipSpace(text, at + 1);
    if (at < text.size() && text[at] == close) return true;
    while (at < text.size()) {
        const std::size_t length = item(text.substr(at));
        if (length == 0) return true;  // `ec` says why
        at = SkipSpace(text, at + length);
        if (at >= text.size()) break;
        if (text[at] == close) return true;
        if (text[at] != ',') {
            ec = boost::json::error::syntax;
            return true;
        }
        at = SkipSpace(text, at + 1);
    }
    ec = boost::json::error::incomplete;
    return true;
}

// The characters that end a scalar (a number or a literal) in a checked text.
bool EndsScalar(char c) {
    return c == ',' || c == '}' || c == ']' || IsSpace(c);
}

// What a checked walk stops at: inside a string its quote and escapes, outside it the brackets
// and quotes (the rest, most of a text, is passed over with one look-up a character).
constexpr unsigned char kStopInString = 1;
constexpr unsigned char kStopOutside = 2;
constexpr std::array<unsigned char, 256> kCheckedWalkStops = [] {
    std::array<unsigned char, 256> stops{};
    stops[static_cast<unsigned char>('"')] = kStopInString | kStopOutside;
    stops[static_cast<unsigned char>('\\')] = kStopInString;
    for (const char c : {'{', '}', '[', ']'}) stops[static_cast<unsigned char>(c)] = kStopOutside;
    return stops;
}();

bool StopsAt(char c, unsigned char where) {
    return (kCheckedWalkStops[static_cast<unsigned char>(c)] & where) != 0;
}

// The length of the string starting at `at` (its opening quote) in a checked text.
std::size_t StringLength(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    while (i < text.size()) {
        while (i < text.size() && !StopsAt(text[i], kStopInString)) ++i;
        if (i >= text.size()) break;
        if (text[i] == '"') return i + 1 - at;
        i += 2;  // an escape and the character it escapes
    }
    return text.size() - at;
}

// The key of a checked member: the view inside its quotes, or its decoded text in `decoded`.
std::string_view KeyOf(std::string_view token, std::string& decoded) {
    const std::string_view inside = token.substr(1, token.size() - 2);
    if (inside.find('\\') == std::string_view::npos) return inside;
    boost::system::error_code ec;
    const auto value = boost::json::parse(token, ec);
    if (ec || !value.is_string()) return inside;
    decoded.assign(value.get_string().data(), value.get_string().size());
    return decoded;
}

// Checked members or elements: `item` gets the rest of the text at each item's start and returns
// the item's length.
template <typename Item>
bool EachCheckedItem(std::string_view text, char open, char close, Item&& item) {
    std::size_t at = SkipSpace(text, 0);
    if (at >= text.size() || text[at] != open) return false;
    at = SkipSpace(text, at + 1);
    while (at < text.size() && text[at] != close) {
        const std::size_t length = item(text.substr(at));
        if (length == 0) break;
        at = SkipSpace(text, at + length);
        if (at < text.size() && text[at] == ',') at = SkipSpace(text, at + 1);
    }
    return true;
}

}  // namespace

std::size_t CheckedValueLength(std::string_view text) {
    const std::size_t start = SkipSpace(text, 0);
    if (start >= text.size()) return text.size();
    const char first = text[start];
    if (first == '"') return start + StringLength(text, start);
    if (first != '{' && first != '[') {
        std::size_t i = start;
        while (i < text.size() && !EndsScalar(text[i])) ++i;
        return i;
    }
    std::size_t depth = 0;
    std::size_t i = start;
    while (i < text.size()) {
        if (!StopsAt(text[i], kStopOutside)) {
            ++i;
            continue;
        }
        const char c = text[i];
        if (c == '"') {
            i += StringLength(text, i);
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return i + 1;
        }
        ++i;
    }
    return text.size();
}

bool ForEachCheckedMember(
    std::string_view object,
    const std::function<void(std::string_view key, std::string_view valueText)>& member) {
    std::string decodedKey;
    return EachCheckedItem(object, '{', '}', [&](std::string_view rest) -> std::size_t {
        if (rest.front() != '"') return 0;
        const std::size_t keyLength = StringLength(rest, 0);
        const std::string_view key = KeyOf(rest.substr(0, keyLength), decodedKey);
        std::size_t at = SkipSpace(rest, keyLength);
        if (at >= rest.size() || rest[at] != ':') return 0;
        at = SkipSpace(rest, at + 1);
        const std::size_t valueLength = CheckedValueLength(rest.substr(at));
        if (valueLength == 0) return 0;
        member(key, Trimmed(rest.substr(at, valueLength)));
        return at + valueLength;
    });
}

bool ForEachCheckedElement(std::string_view array,
                           const std::function<void(std::string_view valueText)>& element) {
    return EachCheckedItem(array, '[', ']', [&](std::string_view rest) -> std::size_t {
        const std::size_t length = CheckedValueLength(rest);
        if (length == 0) return 0;
        element(Trimmed(rest.substr(0, length)));
        return length;
    });
}

std::size_t ValueLength(std::string_view text, error_code& ec) {
    Scanner scanner{boost::json::parse_options{}};
    return Scan(scanner, text, ec);
}

bool IsJsonText(std::string_view text, error_code& ec) {
    const std::size_t length = ValueLength(text, ec);
    if (ec) return false;
    if (SkipSpace(text, length) != text.size()) {
        ec = boost::json::error::extra_data;
        return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool ForEachMember(std::string_view object,
                   const std::function<void(std::string_view key, std::string_view valueText)>& member,
                   error_code& ec) {
    Scanner scanner{boost::json::parse_options{}};
    std::string decodedKey;
    return EachItem(
        object, '{', '}',
        [&](std::string_view rest) -> std::size_t {
            // The key: a string, decoded only when it holds an escape.
            if (rest.front() != '"') {
                ec = boost::json::error::syntax;
                return 0;
            }
            const std::size_t keyLength = Scan(scanner, rest, ec);
            if (ec) return 0;
            std::string_view key = Trimmed(rest.substr(0, keyLength));
            key = key.substr(1, key.size() - 2);
            if (key.find('\\') != std::string_view::npos) {
                const auto decoded = boost::json::parse(Trimmed(rest.substr(0, keyLength)), ec);
                if (ec) return 0;
                decodedKey.assign(decoded.get_string().data(), decoded.get_string().size());
                key = decodedKey;
            }
            std::size_t at = SkipSpace(rest, keyLength);
            if (at >= rest.size() || rest[at] != ':') {
                ec = at >= rest.size() ? boost::json::error::incomplete : boost::json::error::syntax;
                return 0;
            }
            at = SkipSpace(rest, at + 1);
            const std::size_t valueLength = Scan(scanner, rest.substr(at), ec);
            if (ec) return 0;
            member(key, Trimmed(rest.substr(at, valueLength)));
            return at + valueLength;
        },
        ec);
}

bool ForEachElement(std::string_view array, const std::function<void(std::string_view valueText)>& element,
                    error_code& ec) {
    Scanner scanner{boost::json::parse_options{}};
    return EachItem(
        array, '[', ']',
        [&](std::string_view rest) -> std::size_t {
            const std::size_t length = Scan(scanner, rest, ec);
            if (ec) return 0;
            element(Trimmed(rest.substr(0, length)));
            return length;
        },
        ec);
}

}  // namespace bluegray::json_text
