// The troops of a map definition (a monster level, a wonder) kept as plain counts: a tier, a troop
// type and a count each, in twelve bytes, read from the troops JSON ({tier: {type: count}}) by the
// same rules as TroopsData (one entry per tier and type in the order of first addition, merged when
// given twice, unreadable keys and counts skipped). The definitions keep thousands of them; a
// TroopsData per definition would cost some hundred bytes each. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

struct TroopCount {
    std::uint32_t tier = 0;
    std::uint32_t type = 0;
    std::int32_t count = 0;

    friend bool operator==(const TroopCount&, const TroopCount&) = default;
};

// Appends the troops of `troops` to `out`; nothing for a node that holds none.
void AppendTroopCounts(const JsonNode& troops, std::vector<TroopCount>& out);

}  // namespace bluegray
