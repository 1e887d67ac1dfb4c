// A small record read from a JSON object ("id", "name") that offers a bonus label and value.
#pragma once

#include <string>
#include <utility>

#include "platform/json/json.hpp"

namespace bluegray {

struct BaseClass {
    int Id = 0;
    std::string Name;
    // (label, value); empty until first asked for.
    std::pair<std::string, std::string> CachedValue;

    BaseClass() = default;
    // A missing or unreadable "id" gives 0, a missing "name" the empty text.
    explicit BaseClass(const JsonNode& node);
};

namespace BaseClassExtensions {

// ("Name" or "Tens of Name", multiplier x Id + "%"), computed on the first call and kept: later
// multipliers are ignored.
std::pair<std::string, std::string> GetBonusValue(BaseClass& baseClass, int multiplier);

}  // namespace BaseClassExtensions

}  // namespace bluegray
