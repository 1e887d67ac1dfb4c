// The events tests read terms as their own keys, so expected texts name the terms they come from; a
// key listed in UntranslatedTerms() reads as the empty text, as a term the table lacks.
#pragma once

#include <map>
#include <set>
#include <string>

namespace bluegray::testing {

std::set<std::string>& UntranslatedTerms();
// Terms that read as a text of their own (a test's template texts with placeholders).
std::map<std::string, std::string>& TermTexts();

}  // namespace bluegray::testing
