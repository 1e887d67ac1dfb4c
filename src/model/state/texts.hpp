// The texts the model's records show: localised terms and number formats. The model asks through
// these functions so that the records do not depend on how localisation is done; the engine installs
// the localisation service's lookup with SetTermLookup at start-up.
//
// Until a lookup is installed, a term reads as its own key, which is also what tests compare with.
// Main thread only (the lookup follows the current game language).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bluegray::texts {

// Term key to localised text; `fixRightToLeft` asks for right-to-left text to be fixed for display.
using TermLookup = std::function<std::string(std::string_view key, bool fixRightToLeft)>;
void SetTermLookup(TermLookup lookup);

std::string Term(std::string_view key, bool fixRightToLeft = false);

// Whole numbers with group separators ("1,234,567") and the short amount ("1.2M"). Plain stand-ins
// for the display formats until those are wired in.
std::string FormatNumber(std::int64_t value);
std::string FormatNumberKilo(std::int64_t value);

}  // namespace bluegray::texts
