// The events tests read terms as their own keys, so expected texts name the terms they come from; a
// key listed in UntranslatedTerms() reads as the empty text, as a term the table lacks.
#pragma once

#include <set>
#include <string>

namespace bluegray::testing {

std::set<std::string>& UntranslatedTerms();

}  // namespace bluegray::testing
