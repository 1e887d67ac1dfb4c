/*
 * Works out which troops a heal or liberation selects and turns that choice into a request body.
 * Fill makes the default entries from the available kinds, Total sums such a list, and Body groups
 * it by tier and type. The functions share no state; the entry list is all that passes between
 * them.
 */
#include "military/ui/troop_selection.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "military/troops/troop.hpp"

namespace bluegray::military {

TroopSelection::Default TroopSelection::Fill(const std::vector<Available>& kinds, std::uint32_t capacity,
                                             bool resetSelection) {
    Default result;
    for (const Available& kind : kinds) {
        if (!kind.troop || kind.count == 0) continue;
        const std::uint32_t proposed = resetSelection ? 0 : std::min(capacity, kind.count);
        std::uint32_t count = proposed;
        // With a capacity of 100 and kinds of 70, 50 and 20, the counts become 70, 30 and 0, while
        // available still reaches 140. Kinds after the full point keep an entry with 0.
        if (result.selected + proposed > capacity) {
            count = static_cast<std::uint32_t>(capacity - result.selected);
            result.selected = capacity;
        } else {
            result.selected += proposed;
        }
        result.available += kind.count;
        result.entries.push_back({kind.troop, count});
    }
    return result;
}

std::uint64_t TroopSelection::Total(const TroopCountList& entries) {
    std::uint64_t total = 0;
    for (const TroopCountEntry& entry : entries) total += entry.count;
    return total;
}

JsonObject TroopSelection::Body(const TroopCountList& entries) {
    // The tiers present, ascending: the same as walking 1 to the highest tier, without walking a
    // range that a bad tier number in the configuration could make huge.
    std::set<std::uint32_t> tiers;
    for (const TroopCountEntry& entry : entries) {
        if (entry.troop && entry.troop->Tier >= 1) tiers.insert(entry.troop->Tier);
    }
    JsonObject body;
    for (const std::uint32_t tier : tiers) {
        JsonObject types;
        for (const TroopCountEntry& entry : entries) {
            // Two entries with the same tier and type do not add up: the later count replaces the
            // earlier one.
            if (!entry.troop || entry.troop->Tier != tier || entry.count == 0) continue;
            types[std::to_string(entry.troop->Type)] = entry.count;
        }
        if (!types.empty()) body[std::to_string(tier)] = std::move(types);
    }
    return body;
}

}  // namespace bluegray::military
