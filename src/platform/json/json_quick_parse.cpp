#include "platform/json/json_quick_parse.hpp"

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bluegray {

namespace {

// Deeper texts are left to the general parser (its own limit is deeper still).
constexpr int kMaxDepth = 16;
// More digits might not fit 64 bits: left to the general parser.
constexpr int kMaxDigits = 18;

// A word with one in each of its bytes, and one with the high bit of each byte.
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighs = 0x8080808080808080;

// The general parser's own stack of values: a container is made from it once all of its own are
// parsed, at its full size, as the general parser makes it (repeated keys included). Kept between
// texts on each thread.
thread_local boost::json::value_stack t_stack;

std::atomic<bool> g_quickParseInUse{true};

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the valid UTF-8 sequence at `p` (before `end`) that starts with a byte of 0x80 or
// above, or 0 when it is not one (overlong forms, surrogates, beyond U+10FFFF, cut short).
std::size_t Utf8Sequence(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = p[0];
    const auto left = static_cast<std::size_t>(end - p);
    const auto cont = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < left && p[i] >= low && p[i] <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
    if (lead == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (lead == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (lead == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (lead == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// Each step takes the position of its first byte and returns the position after what it read, or
// nullptr when it leaves the text to the general parser. (The position stays in a register across
// the calls into the value stack, where a member would be written and read again around each.)
// Scalars are read inline in the loops of their container, and spaces are looked for only where
// the expected byte is not found, as pushes have none.
class QuickParser {
  public:
    QuickParser(std::string_view text, boost::json::value_stack& stack)
        : begin_(text.data()), end_(text.data() + text.size()), stack_(stack) {}

    bool Parse() {
        const char* p = Value(begin_, 0);
        return p != nullptr && SkipSpace(p) == end_;
    }

  private:
    const char* SkipSpace(const char* p) const {
        const char* const end = end_;
        while (p != end && static_cast<unsigned char>(*p) <= ' ' && IsSpace(*p)) ++p;
        return p;
    }

    [[gnu::always_inline]] const char* Literal(const char* p, const char* word, std::size_t length) const {
        if (static_cast<std::size_t>(end_ - p) < length || std::memcmp(p, word, length) != 0) return nullptr;
        return p + length;
    }

    // The value at `p` (spaces before it skipped) inside `depth` containers.
    [[gnu::always_inline]] const char* Value(const char* p, int depth) {
        while (true) {
            if (p == end_) return nullptr;
            switch (*p) {
                case '{':
                    return Object(p, depth + 1);
                case '[':
                    return Array(p, depth + 1);
                case '"':
                    return String(p);
                case 't':
                    p = Literal(p, "true", 4);
                    if (p != nullptr) stack_.push_bool(true);
                    return p;
                case 'f':
                    p = Literal(p, "false", 5);
                    if (p != nullptr) stack_.push_bool(false);
                    return p;
                case 'n':
                    p = Literal(p, "null", 4);
                    if (p != nullptr) stack_.push_null();
                    return p;
                case ' ':
                case '\t':
                case '\n':
                case '\r':
                    p = SkipSpace(p);
                    continue;
                default:
                    return Number(p);
            }
        }
    }

    // The position after the byte `c` at `p` or after spaces, or nullptr when another byte is there.
    [[gnu::always_inline]] const char* After(const char* p, char c) const {
        if (p != end_ && *p == c) return p + 1;
        p = SkipSpace(p);
        return p != end_ && *p == c ? p + 1 : nullptr;
    }

    // The first byte from `p` on that is not a space (moving `p` to it), or 0 at the end of the text.
    [[gnu::always_inline]] char NextByte(const char*& p) const {
        if (p != end_ && static_cast<unsigned char>(*p) > ' ') return *p;
        p = SkipSpace(p);
        return p != end_ ? *p : '\0';
    }

    // Integers only: -?(0|[1-9][0-9]*) of at most kMaxDigits digits, not followed by a fraction or
    // an exponent. ("-0" is left to the general parser, which decides its kind.)
    [[gnu::always_inline]] const char* Number(const char* p) {
        const char* const end = end_;
        const bool negative = *p == '-';
        if (negative) ++p;
        if (p == end || !IsDigit(*p)) return nullptr;
        std::int64_t value = 0;
        if (*p == '0') {
            if (negative) return nullptr;
            ++p;
        } else {
            const char* const first = p;
            if (end - p >= 8) {
                // The digits among the next eight bytes, all at once.
                std::uint64_t word = 0;
                std::memcpy(&word, p, sizeof word);
                const std::uint64_t digits = word ^ (kOnes * '0');  // a digit's byte is its value
                // The high bit of each byte above 9 (without carries from one byte to the next).
                const std::uint64_t others = (((digits & (kOnes * 0x7F)) + kOnes * 0x76) | digits) & kHighs;
                const int count = others == 0 ? 8 : std::countr_zero(others) / 8;
                // The digits moved to the high end, behind zeros, are combined in three multiplications.
                std::uint64_t v = digits << (8 * (8 - count));
                v = v * 10 + (v >> 8);
                v = ((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
                     ((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
                    32;
                value = static_cast<std::int64_t>(v);
                p += count;
            }
            if (p - first == 8 || p == first) {
                // Up to kMaxDigits digits; one more is caught below.
                const char* const limit = end - first > kMaxDigits ? first + kMaxDigits : end;
                while (p != limit && IsDigit(*p)) {
                    value = value * 10 + (*p - '0');
                    ++p;
                }
                if (p != end && IsDigit(*p)) return nullptr;
            }
            // (Else the byte at p is not a digit.)
        }
        if (p != end && (*p == '.' || *p == 'e' || *p == 'E')) return nullptr;
        stack_.push_int64(negative ? -value : value);
        return p;
    }

    // The text between the quote at `p` and the next unescaped one (escapes left in it, `escaped`
    // telling whether there are any), returning the position after the closing quote; nullptr for a
    // control character, invalid UTF-8, a \u escape or an unknown escape.
    [[gnu::always_inline]] const char* StringText(const char* p, std::string_view& text,
                                                  bool& escaped) const {
        const char* const end = end_;
        const char* const first = ++p;
        while (true) {
            p = SkipPlainRun(p);
            if (p == end) return nullptr;
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                text = std::string_view(first, static_cast<std::size_t>(p - first));
                return p + 1;
            }
            if (c < 0x20) return nullptr;
            if (c == '\\') {
                if (end - p < 2) return nullptr;
                switch (p[1]) {
                    case '"':
                    case '\\':
                    case '/':
                    case 'b':
                    case 'f':
                    case 'n':
                    case 'r':
                    case 't':
                        escaped = true;
                        p += 2;
                        continue;
                    default:
                        return nullptr;
                }
            }
            if (c < 0x80) {
                ++p;
                continue;
            }
            const std::size_t length = Utf8Sequence(reinterpret_cast<const unsigned char*>(p),
                                                    reinterpret_cast<const unsigned char*>(end));
            if (length == 0) return nullptr;
            p += length;
        }
    }

    // The position of the first string byte from `p` on that needs a look (printable ASCII but the
    // quote and the backslash need none), sixteen or eight bytes at a time; the last few of the text
    // are left to the caller byte by byte.
    [[gnu::always_inline]] const char* SkipPlainRun(const char* p) const {
        const char* const end = end_;
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i space = _mm_set1_epi8(' ');
        // Bytes below 0x20 and from 0x80 (negative as signed bytes) both compare less than a space.
        const auto specialBytes = [&](const char* at) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i special =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                             _mm_cmplt_epi8(bytes, space));
            return static_cast<unsigned>(_mm_movemask_epi8(special));
        };
        while (end - p >= 16) {
            const unsigned mask = specialBytes(p);
            if (mask != 0) return p + std::countr_zero(mask);
            p += 16;
        }
        if (p != end && end - begin_ >= 16) {
            // The last sixteen bytes of the text, of which those before `p` are not looked at.
            const char* const last = end - 16;
            const unsigned mask = specialBytes(last) >> (p - last);
            return mask != 0 ? p + std::countr_zero(mask) : end;
        }
#endif
        const auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
        while (end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            // The high bit of each byte that is a quote, a backslash, below 0x20 or from 0x80: exact
            // for the lowest such byte, which is all that is used.
            const std::uint64_t special = zeroBytes(word ^ (kOnes * '"')) | zeroBytes(word ^ (kOnes * '\\')) |
                                          ((word - kOnes * 0x20) & ~word & kHighs) | (word & kHighs);
            if (special != 0) return p + std::countr_zero(special) / 8;
            p += 8;
        }
        return p;
    }

    // Hands `text` (whose escapes StringText checked) to `piece` in pieces, each escape decoded.
    template <typename Piece>
    static void Unescape(std::string_view text, Piece&& piece) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\') continue;
            if (i > start) piece(text.substr(start, i - start));
            const char code = text[++i];
            char c = code;  // '"', '\\' or '/'
            if (code == 'b') c = '\b';
            if (code == 'f') c = '\f';
            if (code == 'n') c = '\n';
            if (code == 'r') c = '\r';
            if (code == 't') c = '\t';
            piece(std::string_view(&c, 1));
            start = i + 1;
        }
        if (start < text.size()) piece(text.substr(start));
    }

    // A string value at `p`.
    [[gnu::always_inline]] const char* String(const char* p) {
        std::string_view text;
        bool escaped = false;
        p = StringText(p, text, escaped);
        if (p == nullptr) return nullptr;
        if (escaped) {
            Unescape(text, [&](std::string_view piece) { stack_.push_chars(piece); });
            stack_.push_string(text.substr(0, 0));  // (a view that points somewhere)
        } else {
            stack_.push_string(text);
        }
        return p;
    }

    // A key at `p`: its text (escapes in it decoded) goes onto the stack as the next member's key.
    [[gnu::always_inline]] const char* Key(const char* p) {
        std::string_view text;
        bool escaped = false;
        p = StringText(p, text, escaped);
        if (p == nullptr) return nullptr;
        if (escaped) {
            Unescape(text, [&](std::string_view piece) { stack_.push_chars(piece); });
            stack_.push_key(text.substr(0, 0));
        } else {
            stack_.push_key(text);
        }
        return p;
    }

    [[gnu::noinline]] const char* Object(const char* p, int depth) {
        if (depth > kMaxDepth) return nullptr;
        ++p;
        if (NextByte(p) == '}') {
            stack_.push_object(0);
            return p + 1;
        }
        std::size_t count = 0;
        while (true) {
            if (p == end_ || *p != '"') {
                p = SkipSpace(p);
                if (p == end_ || *p != '"') return nullptr;
            }
            p = Key(p);
            if (p == nullptr) return nullptr;
            p = After(p, ':');
            if (p == nullptr) return nullptr;
            p = Value(p, depth);
            if (p == nullptr) return nullptr;
            ++count;
            const char next = NextByte(p);
            if (next != ',') {
                if (next != '}') return nullptr;
                break;
            }
            ++p;
        }
        stack_.push_object(count);
        return p + 1;
    }

    [[gnu::noinline]] const char* Array(const char* p, int depth) {
        if (depth > kMaxDepth) return nullptr;
        ++p;
        if (NextByte(p) == ']') {
            stack_.push_array(0);
            return p + 1;
        }
        std::size_t count = 0;
        while (true) {
            p = Value(p, depth);
            if (p == nullptr) return nullptr;
            ++count;
            const char next = NextByte(p);
            if (next != ',') {
                if (next != ']') return nullptr;
                break;
            }
            ++p;
        }
        stack_.push_array(count);
        return p + 1;
    }

    const char* const begin_;
    const char* const end_;
    boost::json::value_stack& stack_;
};

}  // namespace

std::optional<JsonNode> QuickParseJson(std::string_view text, boost::json::storage_ptr storage) {
    boost::json::value_stack& stack = t_stack;
    stack.reset(std::move(storage));
    bool parsed = false;
    try {
        parsed = QuickParser(text, stack).Parse();
    } catch (...) {
        // What was built goes now, while its memory is still as it was cut.
        stack.reset();
        throw;
    }
    if (!parsed) {
        stack.reset();
        return std::nullopt;
    }
    return stack.release();
}

bool QuickParseInUse() {
    return g_quickParseInUse.load(std::memory_order_relaxed);
}

void SetQuickParseInUse(bool inUse) {
    g_quickParseInUse.store(inUse, std::memory_order_relaxed);
}

}  // namespace bluegray
