// Localised terms for the model's records. The records ask through Term so that tests (and tools
// without a term table) can install a lookup of their own; by default it is the localisation
// service's text in the current language.
// Main thread only (the lookup follows the current game language).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bluegray::texts {

// Term key to localised text; `fixRightToLeft` asks for right-to-left text to be fixed for display.
using TermLookup = std::function<std::string(std::string_view key, bool fixRightToLeft)>;
// Installs a lookup; an empty one goes back to the localisation service.
void SetTermLookup(TermLookup lookup);

std::string Term(std::string_view key, bool fixRightToLeft = true);
// The text of `key` in the language of that code: the current language's as Term gives it, another
// language's as the localisation service holds it.
std::string TermIn(std::string_view key, std::string_view languageCode);

}  // namespace bluegray::texts
