#include "map/definitions/troop_counts.hpp"

#include "model/state/troops_data.hpp"

namespace bluegray {

void AppendTroopCounts(const JsonNode& troops, std::vector<TroopCount>& out) {
    // Read through the one reader of troops JSON, so that both forms agree; the record is scratch.
    TroopsData read;
    read.UpdateFromJson(troops);
    for (const auto& troop : read.troops) {
        if (troop) out.push_back({troop->tier, troop->type, troop->count});
    }
}

}  // namespace bluegray
