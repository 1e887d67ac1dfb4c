// Term lookup hook and the number texts of the model's records.
#include "model/state/texts.hpp"

#include <fmt/format.h>

#include <utility>

namespace bluegray::texts {
namespace {

TermLookup& Lookup() {
    static TermLookup lookup;
    return lookup;
}

}  // namespace

void SetTermLookup(TermLookup lookup) { Lookup() = std::move(lookup); }

std::string Term(std::string_view key, bool fixRightToLeft) {
    const TermLookup& lookup = Lookup();
    return lookup ? lookup(key, fixRightToLeft) : std::string(key);
}

std::string FormatNumber(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ull : static_cast<unsigned long long>(value));
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

std::string FormatNumberKilo(std::int64_t value) {
    const double magnitude = value < 0 ? -static_cast<double>(value) : static_cast<double>(value);
    const char* sign = value < 0 ? "-" : "";
    if (magnitude >= 1e9) {
        return fmt::format("{}{:.2f}B", sign, magnitude / 1e9);
    }
    if (magnitude >= 1e6) {
        return fmt::format("{}{:.2f}M", sign, magnitude / 1e6);
    }
    if (magnitude >= 1e3) {
        return fmt::format("{}{:.2f}k", sign, magnitude / 1e3);
    }
    return std::to_string(value);
}

}  // namespace bluegray::texts
