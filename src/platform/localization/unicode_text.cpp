/*
 * Converts UTF-8 to UTF-16, cuts a piece there along ICU's character boundaries and converts the
 * result back. Both public functions go through the same conversion, so a length from one can
 * serve as an index for the other.
 */
#include "platform/localization/unicode_text.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>

namespace bluegray {

namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

bool StartsWithMark(const icu::UnicodeString& element) {
    UChar32 c = element.char32At(0);
    int8_t type = u_charType(c);
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

}  // namespace

int Utf16Length(std::string_view text) {
    return FromUtf8(text).length();
}

std::string UnicodeSafeSubstring(std::string_view text, int startIndex, int length) {
    icu::UnicodeString source = FromUtf8(text);
    if (startIndex < 0 || length <= 0 || startIndex > source.length()) return {};
    int capacity = std::min(length, source.length() - startIndex);
    // This is an alias into the buffer of `source`, not a copy, so `source` must stay alive and
    // unchanged while `rest` and its elements are in use.
    icu::UnicodeString rest = source.tempSubString(startIndex);

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> elements(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return {};
    elements->setText(rest);
    icu::UnicodeString result;
    for (int32_t begin = elements->first(), end = elements->next(); end != icu::BreakIterator::DONE;
         begin = end, end = elements->next()) {
        icu::UnicodeString element = rest.tempSubString(begin, end - begin);
        // A start index inside a surrogate pair leaves its trailing half first, which is dropped
        // here.
        if (result.isEmpty() && (U16_IS_TRAIL(element.charAt(0)) || StartsWithMark(element))) continue;
        // With a capacity of 2, "a", a surrogate pair and "b" give "ab": the pair would make 3
        // units, but "b" still fits.
        if (result.length() + element.length() <= capacity) result += element;
        if (result.length() >= capacity) break;
    }
    std::string out;
    result.toUTF8String(out);
    return out;
}

}  // namespace bluegray
