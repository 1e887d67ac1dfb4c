// The troop selection shared by the hospital and the prison camp: the selected count of every troop
// kind shown (catalogue order, kinds with nothing selected keep their entry), the default selection
// that fills a capacity greedily in that order, and the body that names the selection by tier and
// type for the heal and liberation requests.
//
// Points of attention:
// - Sums are taken in 64 bits: the battlefield hospital's capacity is the whole 32-bit range, so a
//   32-bit running total would wrap and let a second kind pass the capacity.
// - The body writes counts as whole JSON numbers, so a count above 2^24 reaches the server exactly.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray::military {

class Troop;

struct TroopCountEntry {
    std::shared_ptr<Troop> troop;
    std::uint32_t count = 0;
};
using TroopCountList = std::vector<TroopCountEntry>;

class TroopSelection {
  public:
    struct Available {
        std::shared_ptr<Troop> troop;
        std::uint32_t count = 0;  // injured or imprisoned; kinds with 0 are left out by the caller
    };
    struct Default {
        TroopCountList entries;
        std::uint64_t selected = 0;   // the default selection's total: at most the capacity
        std::uint64_t available = 0;  // every available troop of the kinds shown
    };

    // Each kind gets min(capacity, available) (0 with `resetSelection`) while the running total
    // stays within the capacity; the kind that reaches it gets the rest.
    static Default Fill(const std::vector<Available>& kinds, std::uint32_t capacity, bool resetSelection);

    static std::uint64_t Total(const TroopCountList& entries);

    // {"tier": {"type": count}} for tiers 1 to the highest tier of the list, ascending; only counts
    // above 0, and only tiers with at least one of them.
    static JsonObject Body(const TroopCountList& entries);
};

}  // namespace bluegray::military
