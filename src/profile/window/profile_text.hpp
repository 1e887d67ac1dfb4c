// Text rules of the profile's editable fields: the interface kit's inline codes (bracketed colour
// and style codes such as "[b]", "[-]", "[FF0000]", "[url=...]") taken out of what a player typed,
// so that a description counts and is saved as the plain text it shows. Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bluegray::profile {

std::string StripInlineCodes(std::string_view text);
// The characters (UTF-8 code points) of a text.
std::size_t CharacterCount(std::string_view text);

}  // namespace bluegray::profile
