#include "platform/json/json_quick_parse.hpp"

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace bluegray {

namespace {

// Deeper texts are left to the general parser (its own limit is deeper still).
constexpr int kMaxDepth = 16;
// More digits might not fit 64 bits: left to the general parser.
constexpr int kMaxDigits = 18;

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

class QuickParser {
  public:
    QuickParser(std::string_view text, boost::json::value_stack& stack)
        : p_(text.data()), end_(text.data() + text.size()), stack_(stack) {}

    bool Parse() {
        SkipSpace();
        if (!Value(0)) return false;
        SkipSpace();
        return p_ == end_;
    }

  private:
    void SkipSpace() {
        while (p_ != end_ && static_cast<unsigned char>(*p_) <= ' ' && IsSpace(*p_)) ++p_;
    }

    bool Literal(const char* word, std::size_t length) {
        if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return false;
        p_ += length;
        return true;
    }

    bool Value(int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return Object(depth + 1);
            case '[':
                return Array(depth + 1);
            case '"': {
                std::string_view text;
                bool escaped = false;
                if (!StringText(text, escaped)) return false;
                if (escaped) {
                    Unescape(text, [&](std::string_view piece) { stack_.push_chars(piece); });
                    stack_.push_string(text.substr(0, 0));
                } else {
                    stack_.push_string(text);
                }
                return true;
            }
            case 't':
                if (!Literal("true", 4)) return false;
                stack_.push_bool(true);
                return true;
            case 'f':
                if (!Literal("false", 5)) return false;
                stack_.push_bool(false);
                return true;
            case 'n':
                if (!Literal("null", 4)) return false;
                stack_.push_null();
                return true;
            default:
                return Number();
        }
    }

    // Integers only: -?(0|[1-9][0-9]*) of at most kMaxDigits digits, not followed by a fraction or
    // an exponent. ("-0" is left to the general parser, which decides its kind.)
    bool Number() {
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        std::int64_t value = 0;
        if (*p_ == '0') {
            if (negative) return false;
            ++p_;
        } else {
            const char* first = p_;
            while (p_ != end_ && IsDigit(*p_)) {
                if (p_ - first == kMaxDigits) return false;
                value = value * 10 + (*p_ - '0');
                ++p_;
            }
        }
        if (p_ != end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E' || IsDigit(*p_))) return false;
        stack_.push_int64(negative ? -value : value);
        return true;
    }

    // The text between the quotes at p_ (escapes left in it, `escaped` telling whether there are
    // any); false for a control character, invalid UTF-8, a \u escape or an unknown escape.
    bool StringText(std::string_view& text, bool& escaped) {
        const char* first = ++p_;
        while (true) {
            SkipPlainRun();
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                text = std::string_view(first, static_cast<std::size_t>(p_ - first));
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (end_ - p_ < 2) return false;
                switch (p_[1]) {
                    case '"':
                    case '\\':
                    case '/':
                    case 'b':
                    case 'f':
                    case 'n':
                    case 'r':
                    case 't':
                        escaped = true;
                        p_ += 2;
                        continue;
                    default:
                        return false;
                }
            }
            if (c < 0x80) {
                ++p_;
                continue;
            }
            const std::size_t length = Utf8Sequence(reinterpret_cast<const unsigned char*>(p_),
                                                    reinterpret_cast<const unsigned char*>(end_));
            if (length == 0) return false;
            p_ += length;
        }
    }

    // Moves p_ over string bytes that need no look (printable ASCII but the quote and the
    // backslash), eight at a time, up to the first one that does or the last few of the text.
    void SkipPlainRun() {
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        constexpr std::uint64_t kHighs = 0x8080808080808080;
        const auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
        while (end_ - p_ >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p_, sizeof word);
            // The high bit of each byte that is a quote, a backslash, below 0x20 or from 0x80: exact
            // for the lowest such byte, which is all that is used.
            const std::uint64_t special = zeroBytes(word ^ (kOnes * '"')) | zeroBytes(word ^ (kOnes * '\\')) |
                                          ((word - kOnes * 0x20) & ~word & kHighs) | (word & kHighs);
            if (special != 0) {
                p_ += std::countr_zero(special) / 8;
                return;
            }
            p_ += 8;
        }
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

    // A key: its text (escapes in it decoded) goes onto the stack as the next member's key.
    bool Key() {
        std::string_view text;
        bool escaped = false;
        if (!StringText(text, escaped)) return false;
        if (escaped) {
            Unescape(text, [&](std::string_view piece) { stack_.push_chars(piece); });
            stack_.push_key(text.substr(0, 0));  // (a view that points somewhere)
        } else {
            stack_.push_key(text);
        }
        return true;
    }

    bool Object(int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        SkipSpace();
        std::size_t count = 0;
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            stack_.push_object(0);
            return true;
        }
        while (true) {
            SkipSpace();
            if (p_ == end_ || *p_ != '"' || !Key()) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            if (!Value(depth)) return false;
            ++count;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            break;
        }
        stack_.push_object(count);
        return true;
    }

    bool Array(int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        SkipSpace();
        std::size_t count = 0;
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            stack_.push_array(0);
            return true;
        }
        while (true) {
            SkipSpace();
            if (!Value(depth)) return false;
            ++count;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            break;
        }
        stack_.push_array(count);
        return true;
    }

    const char* p_;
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
