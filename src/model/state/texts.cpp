// Term lookup for the model's records.
#include "model/state/texts.hpp"

#include <utility>

#include "platform/localization/localization.hpp"

namespace bluegray::texts {
namespace {

TermLookup& Lookup() {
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

}  // namespace bluegray::texts
