// The texts of the terms the interface itself shows (the general popup's captions, the quit
// question, the connection popups, the loading screen, the native popups and the sign-in overlay
// that come before the term table), in English, for a game whose term table has
// not arrived (or lacks them): a popup is never blank. A downloaded table's texts win; these only
// fill terms that have no text in the current language. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bluegray::InterfaceTerms {

// The terms and their built-in texts.
const std::vector<std::pair<std::string, std::string>>& BuiltIn();

// Gives every built-in term that has no text in the current language its built-in text.
void AddMissing();

}  // namespace bluegray::InterfaceTerms
