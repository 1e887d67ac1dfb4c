// Where the display finds the typeface its texts are drawn in: a font that the system's packages
// installed (scripts/setup installs Debian's DejaVu fonts), never one shipped with the program.
// Any thread.
#pragma once

#include <string>

namespace bluegray::display {

// The first of the known system font files that exists, or empty when there is none.
std::string FindFontFile();

}  // namespace bluegray::display
