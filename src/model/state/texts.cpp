// Term lookup for the model's records.
#include "model/state/texts.hpp"

#include <utility>

#include "platform/localization/localization.hpp"

namespace bluegray::texts {
namespace {

TermLookup& Lookup() {
    // Built on the first call, so it can be used during static initialisation too; it starts
    // empty, which Term takes as "ask the localisation service".
    static TermLookup lookup;
    return lookup;
}

}  // namespace

void SetTermLookup(TermLookup lookup) {
    Lookup() = std::move(lookup);
}

std::string Term(std::string_view key, bool fixRightToLeft) {
    const TermLookup& lookup = Lookup();
    return lookup ? lookup(key, fixRightToLeft) : Localization::Instance().Get(key, fixRightToLeft);
}

std::string TermIn(std::string_view key, std::string_view languageCode) {
    const Localization& localization = Localization::Instance();
    // The current language goes through Term, so an installed lookup answers here too; for another
    // language it is bypassed.
    if (languageCode == localization.CurrentLanguageCode()) return Term(key);
    return localization.GetIn(key, languageCode);
}

}  // namespace bluegray::texts
