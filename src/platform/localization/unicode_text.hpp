// Text-element work on UTF-8 texts whose positions count UTF-16 code units, as the server and
// the interface count characters. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace bluegray {

// At most `length` UTF-16 units of `text` from `startIndex`, made of whole text elements (a base
// character with its combining marks, or a surrogate pair): an element that does not fit is left
// out and later ones still tried; marks or a half pair at the start are skipped. Bad arguments
// give the empty text.
std::string UnicodeSafeSubstring(std::string_view text, int startIndex, int length);

// Length of `text` in UTF-16 code units.
int Utf16Length(std::string_view text);

}  // namespace bluegray
