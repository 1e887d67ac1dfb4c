/*
 * Writes a built-in text into the current language only where the lookup comes back empty, leaving
 * other texts alone.
 */
#include "ui/core/interface_terms.hpp"

#include "platform/localization/localization.hpp"

namespace bluegray::InterfaceTerms {

void AddMissing() {
    Localization& texts = Localization::Instance();
    for (const Term& term : BuiltIn()) {
        if (texts.Get(term.key, false).empty()) texts.SetTerm(term.key, texts.CurrentLanguage(), term.text);
    }
}

}  // namespace bluegray::InterfaceTerms
