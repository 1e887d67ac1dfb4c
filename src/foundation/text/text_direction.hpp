// Right-to-left handling of Arabic texts and Roman numerals.
#pragma once

#include <string>
#include <string_view>

namespace bluegray::Utils {

// True when any character is in the Arabic blocks (U+0600-06FF, U+0750-077F, U+FB50-FC3F,
// U+FE70-FEFC).
bool HasArabicGlyphs(std::string_view text);
// Replaces every `insertToken` of `origStr` by `strToInsert`, applying the localisation service's
// right-to-left fix to the whole result (Arabic `origStr`) or to the inserted text alone.
std::string GetRTLFixedReplaceString(std::string_view origStr, std::string_view insertToken,
                                     std::string_view strToInsert);
// 1 to 3999 (0 gives the empty text); throws std::out_of_range for 4000 or more and below 0.
std::string FormatToRoman(int number);

}  // namespace bluegray::Utils
