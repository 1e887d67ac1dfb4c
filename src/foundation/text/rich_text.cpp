/*
 * Escapes text byte by byte for two markup dialects; UTF-8 never uses these ASCII bytes inside a
 * longer character.
 */
#include "foundation/text/rich_text.hpp"

namespace bluegray::Utils {

std::string EscapeRichText(std::string_view text) {
    static constexpr std::string_view kLiteralLess = "<noparse><</noparse>";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            out += kLiteralLess;
        } else {
            out += c;
        }
    }
    return out;
}

std::string EscapeWidgetText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Adds the second bracket: "[b]" becomes "[[b]", the closing one staying single.
        if (c == '[') out += '[';
        out += c;
    }
    return out;
}

}  // namespace bluegray::Utils
