/*
 * Cuts recognised bracket codes out of a text in one left-to-right pass, and counts characters by
 * skipping UTF-8 continuation bytes.
 */
#include "profile/window/profile_text.hpp"

#include <array>
#include <cctype>

namespace bluegray::profile {
namespace {

bool IsHex(std::string_view text) {
    for (const char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

// Whether "[" + code + "]" is one of the kit's codes.
bool IsInlineCode(std::string_view code) {
    static constexpr std::array<std::string_view, 15> kStyles = {
        "-", "b", "/b", "i", "/i", "u", "/u", "s", "/s", "sub", "/sub", "sup", "/sup", "c", "/c"};
    for (const std::string_view style : kStyles) {
        if (code == style) return true;
    }
    if (code == "/url" || code.starts_with("url=")) return true;
    // A colour needs exactly six or eight hex digits: "FF0000" passes, while "[FFF]" stays in the
    // text as typed.
    return (code.size() == 6 || code.size() == 8) && IsHex(code);
}

}  // namespace

std::string StripInlineCodes(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '[') {
            const std::size_t close = text.find(']', at + 1);
            // For an unknown code or an unclosed bracket only the "[" is copied and the scan goes
            // on right behind it, so "[a[b]c" becomes "[ac".
            if (close != std::string_view::npos && IsInlineCode(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        plain += text[at++];
    }
    return plain;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx and are not counted: "é" is 0xC3 0xA9 and
        // counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace bluegray::profile
