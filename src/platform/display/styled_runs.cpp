/*
 * Turns marked-up text into styled runs, reading from left to right. The parser keeps a stack of
 * complete styles: an opening tag pushes a changed copy of the current one, a closing tag cuts the
 * stack back, and text takes the style on top when it is appended. A bracketed piece that is
 * refused as a tag leaves the stack alone and is appended as text. Sizes end up as factors of the
 * base size.
 */
#include "platform/display/styled_runs.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace bluegray::display {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes of
// UTF-8 text can be where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the number only if it fills all of `s`: "12" gives 12, while "12x", " 12", "+12" and an
// empty piece give none.
std::optional<float> Number(std::string_view s) {
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Tags of the text engine that change nothing this display models: taken out of the text.
bool IsIgnoredTag(std::string_view name) {
    // The length must match the names listed: spare entries would be empty, match the empty name
    // of "< b>" and take that text out. Names must arrive in lower case.
    static constexpr std::array<std::string_view, 27> kNames = {
        "link",    "sprite",    "font",   "material",    "mark",        "sup",       "sub",
        "align",   "voffset",   "cspace", "mspace",      "nobr",        "lowercase", "uppercase",
        "allcaps", "smallcaps", "indent", "line-height", "line-indent", "margin",    "pos",
        "rotate",  "space",     "style",  "width",       "gradient",    "page"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// A full style rather than a single change, so dropping the entry on top of the stack restores the
// one below with nothing to undo.
struct Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<Color> color;
    float alpha = 1;
    float sizeScale = 1;
};

class Parser {
  public:
    // Sizes are divided by the base size, so zero or less falls back to 36.
    Parser(float baseSize) : baseSize_(baseSize > 0 ? baseSize : 36) {}

    // Serves one text per parser: the runs are moved out and the open tags are not reset.
    std::vector<TextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (noparse_) {
                // Inside noparse only its closing tag is looked for, so other tags come out as
                // text; when it is missing, the rest of the text is taken literally.
                const std::size_t end = FindCaseless(text, "</noparse>", i);
                Append(text.substr(i, end - i));
                if (end == std::string_view::npos) break;
                noparse_ = false;
                i = end + 10;
                continue;
            }
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Searching from i + 1 makes progress even when text[i] is a refused '<'. In "a < b
            // <b>c" the bracket at 2 is refused, "< b " is appended up to the next bracket, and
            // <b> at 6 is then read as a tag.
            const std::size_t next = text.find('<', i + 1);
            const std::size_t end = next == std::string_view::npos ? text.size() : next;
            Append(text.substr(i, end - i));
            i = end;
        }
        return std::move(runs_);
    }

  private:
    static std::size_t FindCaseless(std::string_view text, std::string_view needle, std::size_t from) {
        for (std::size_t at = from; at + needle.size() <= text.size(); ++at) {
            if (Lower(text.substr(at, needle.size())) == needle) return at;
        }
        return std::string_view::npos;
    }

    void Append(std::string_view piece) {
        if (piece.empty()) return;
        const Style& s = Current();
        // Joining with the last run hides tags that changed nothing: "a<link=x>b</link>" gives the
        // single run "ab".
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            if (last.bold == s.bold && last.italic == s.italic && last.underline == s.underline &&
                last.strikethrough == s.strikethrough && last.color == s.color && last.alpha == s.alpha &&
                last.sizeScale == s.sizeScale) {
                last.text.append(piece);
                return;
            }
        }
        runs_.push_back({std::string(piece), s.bold, s.italic, s.underline, s.strikethrough, s.color, s.alpha,
                         s.sizeScale});
    }

    const Style& Current() const { return stack_.empty() ? base_ : stack_.back().second; }

    void Push(std::string name, Style style) { stack_.emplace_back(std::move(name), style); }

    // Ends the innermost open tag of that name (and every tag opened after it).
    bool Pop(std::string_view name) {
        // In "<b><i>x</b>y</i>" the </b> cuts the stack back to empty, taking the italic with it,
        // so y is plain; the </i> then finds nothing and is dropped from the text.
        for (std::size_t k = stack_.size(); k-- > 0;) {
            if (stack_[k].first == name) {
                stack_.resize(k);
                return true;
            }
        }
        return true;  // a stray closing tag is still a tag
    }

    // True when `body` (what stands between the brackets) is a tag this parser knows.
    bool Tag(std::string_view body) {
        if (body.empty()) return false;
        const bool closing = body.front() == '/';
        if (closing) body.remove_prefix(1);
        const std::size_t eq = body.find('=');
        const std::size_t space = body.find(' ');
        // A missing separator is npos, the largest value, so the minimum picks whichever comes
        // first, or the whole body when there is neither.
        const std::size_t nameEnd = std::min(eq, space);
        const std::string name = Lower(body.substr(0, nameEnd));
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));

        if (!closing && name.size() > 1 && name.front() == '#') {  // <#RRGGBB>
            const auto color = ParseTagColor(name);
            if (!color) return false;
            Style s = Current();
            s.color = color;
            // Pushed as "color", so that </color> ends the short form too.
            Push("color", s);
            return true;
        }
        if (name == "noparse") {
            if (!closing) noparse_ = true;
            return true;
        }
        if (name == "br") {
            if (!closing) Append("\n");
            return true;
        }
        if (closing) {
            if (name == "b" || name == "i" || name == "u" || name == "s" || name == "color" ||
                name == "size" || name == "alpha")
                return Pop(name);
            return IsIgnoredTag(name);
        }
        // Starts from the current style, so nested tags add up. A refused value returns before the
        // push, and the tag is then shown as text.
        Style s = Current();
        if (name == "b")
            s.bold = true;
        else if (name == "i")
            s.italic = true;
        else if (name == "u")
            s.underline = true;
        else if (name == "s")
            s.strikethrough = true;
        else if (name == "color") {
            const auto color = ParseTagColor(value);
            if (!color) return false;
            s.color = color;
        } else if (name == "alpha") {
            if (value.size() != 3 || value.front() != '#' || HexDigit(value[1]) < 0 || HexDigit(value[2]) < 0)
                return false;
            // "#80" gives 128 / 255, about 0.5; it replaces the enclosing alpha rather than
            // multiplying it.
            s.alpha = static_cast<float>(HexDigit(value[1]) * 16 + HexDigit(value[2])) / 255.0f;
        } else if (name == "size") {
            if (value.empty()) return false;
            std::string_view v = value;
            float scale = 0;
            if (v.back() == '%') {
                const auto n = Number(v.substr(0, v.size() - 1));
                if (!n) return false;
                // A percentage is of the enclosing size: with a base of 36, <size=50%> inside
                // <size=72> gives 0.5 * 2 = 1, so 36 again.
                scale = *n / 100.0f * Current().sizeScale;
            } else if (v.front() == '+' || v.front() == '-') {
                const auto n = Number(v.substr(1));
                if (!n) return false;
                // A signed size is a step from the enclosing size: with a base of 36 and no outer
                // size, <size=+18> gives 54 / 36 = 1.5.
                const float px = Current().sizeScale * baseSize_ + (v.front() == '+' ? *n : -*n);
                scale = px / baseSize_;
            } else {
                if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") v.remove_suffix(2);
                const auto n = Number(v);
                if (!n) return false;
                scale = *n / baseSize_;
            }
            // A zero or negative result, as from <size=-50> at 36, is raised to 0.01.
            s.sizeScale = std::max(scale, 0.01f);
        } else {
            return IsIgnoredTag(name);
        }
        Push(name, s);
        return true;
    }

    float baseSize_;
    Style base_;
    std::vector<std::pair<std::string, Style>> stack_;
    std::vector<TextRun> runs_;
    bool noparse_ = false;
};

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        for (char c : hex) {
            if (HexDigit(c) < 0) return std::nullopt;
        }
        auto channel = [&](std::size_t at, std::size_t width) {
            // A single digit stands for itself twice: 8 becomes 0x88, which is 8 * 17 = 136, so
            // "#F80" equals "#FF8800".
            const int v =
                width == 1 ? HexDigit(hex[at]) * 17 : HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]);
            return static_cast<float>(v) / 255.0f;
        };
        switch (hex.size()) {
            case 3:
                return Color{channel(0, 1), channel(1, 1), channel(2, 1), 1};
            case 4:
                return Color{channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
            case 6:
                return Color{channel(0, 2), channel(2, 2), channel(4, 2), 1};
            case 8:
                return Color{channel(0, 2), channel(2, 2), channel(4, 2), channel(6, 2)};
            default:
                return std::nullopt;
        }
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 8> kNamed = {{{"black", {0, 0, 0, 1}},
                                                     {"blue", {0, 0, 1, 1}},
                                                     {"green", {0, 0.5f, 0, 1}},
                                                     {"orange", {1, 0.5f, 0, 1}},
                                                     {"purple", {0.63f, 0.13f, 0.94f, 1}},
                                                     {"red", {1, 0, 0, 1}},
                                                     {"white", {1, 1, 1, 1}},
                                                     {"yellow", {1, 1, 0, 1}}}};
    const std::string name = Lower(value);
    for (const Named& n : kNamed) {
        if (n.name == name) return n.color;
    }
    return std::nullopt;
}

std::vector<TextRun> StyledRuns(std::string_view text, bool rich, float baseSize) {
    // Plain text keeps its brackets; an empty text gives no runs, as it does with the parser.
    if (!rich) {
        if (text.empty()) return {};
        TextRun run;
        run.text = std::string(text);
        return {run};
    }
    return Parser(baseSize).Run(text);
}

}  // namespace bluegray::display
