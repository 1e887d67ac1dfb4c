// The rules of a new player name as the rename dialog checks them before anything is sent: 3 to 12
// characters, no white space at either end, and not the current name (compared exactly, so another
// letter case is a change). Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bluegray::profile {

inline constexpr std::size_t kNameMinLength = 3;
inline constexpr std::size_t kNameMaxLength = 12;

// The term of the first rule `text` breaks ("UserChangeNameDescription" for its form or length,
// "ChangeNameErrorMessageDifferent" for the current name), or empty when it may be sent.
std::string NameError(std::string_view text, std::string_view currentName);
inline bool IsNameOk(std::string_view text, std::string_view currentName) {
    return NameError(text, currentName).empty();
}
// `text` without control characters (below U+0020 and U+007F): a pasted tab or line break never
// reaches a name.
std::string StripControlCharacters(std::string_view text);
// "{length}/12".
std::string NameLengthLabel(std::string_view text);

}  // namespace bluegray::profile
