/*
 * Fills a placeholder in a text that may be Arabic, and writes Roman numerals. The glyph check
 * decides whether the right-to-left fix covers the finished sentence, the inserted part or
 * nothing.
 */
#include "foundation/text/text_direction.hpp"

#include <stdexcept>

#include "foundation/text/utf8.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray::Utils {

namespace {

std::string Replace(std::string_view text, std::string_view token, std::string_view with) {
    // An empty token matches at every position without moving `pos`, so the loop below would never
    // end.
    if (token.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    for (auto hit = text.find(token); hit != std::string_view::npos; hit = text.find(token, pos)) {
        out.append(text.substr(pos, hit - pos));
        out.append(with);
        pos = hit + token.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace

bool HasArabicGlyphs(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Next moves `pos` on even for a malformed byte, so the scan ends; its U+FFFD lies outside
        // the ranges.
        char32_t c = utf8::Next(text, pos);
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFC3F) ||
            (c >= 0xFE70 && c <= 0xFEFC)) {
            return true;
        }
    }
    return false;
}

std::string GetRTLFixedReplaceString(std::string_view origStr, std::string_view insertToken,
                                     std::string_view strToInsert) {
    // The fix comes after the replacement here, so that it sees the inserted text in its place in
    // the sentence.
    if (HasArabicGlyphs(origStr)) return Localization::FixRTL(Replace(origStr, insertToken, strToInsert));
    if (HasArabicGlyphs(strToInsert)) return Replace(origStr, insertToken, Localization::FixRTL(strToInsert));
    return Replace(origStr, insertToken, strToInsert);
}

std::string FormatToRoman(int number) {
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
    // Values fall, with the subtractive pairs in between, so the greedy loop needs no special
    // case: 1994 gives M, CM, XC, IV.
    static constexpr struct {
        int value;
        const char* numeral;
    } kRules[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                  {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string out;
    for (const auto& rule : kRules) {
        while (number >= rule.value) {
            out += rule.numeral;
            number -= rule.value;
        }
    }
    return out;
}

}  // namespace bluegray::Utils
