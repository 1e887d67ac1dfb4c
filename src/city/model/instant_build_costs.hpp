// The gold price of finishing a running timer at once (a construction, research, training,
// healing, troop upgrade, equipment upgrade or speed-up), by the seconds still to run, from the
// configuration's "instantBuild" table: an array of {"time": seconds, "amount": gold}.
//
// Points of attention:
// - Rows are kept in document order; an element without "time" or "amount" is left out.
// - The price is the amount of the first row whose time is at least the seconds left. Past the last
//   row it is extrapolated from the last row's gold per second (a 32-bit float rate), rounded to one
//   decimal with ties to even before it is truncated, so 1,999.99993 costs 2,000.
// - A table whose times never fall (the configuration's own) is searched by halving; any other is
//   scanned row by row. Both give the first qualifying row.
// - A table without rows prices everything at 0 and logs an error; so does a last row of 0 seconds
//   for times past it (it has no rate). A price beyond the 32-bit range stops at its limit.
// Main thread only; the model holds one (Game::m_InstantBuildCosts), replaced by each configuration.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

class InstantBuildCosts {
  public:
    InstantBuildCosts() = default;
    explicit InstantBuildCosts(const JsonNode& instantBuildCosts);

    std::int32_t getGoldNeeded(std::int32_t realTime) const;

    // The rows' seconds, in document order.
    std::vector<std::int32_t> Seconds() const;
    bool IsMonotone() const { return monotone_; }

    // The two look-ups behind getGoldNeeded, for comparison: the row-by-row scan and the halving
    // search of a monotone table (which must only be used on one).
    std::int32_t ScanGoldNeeded(std::int32_t realTime) const;
    std::int32_t SearchGoldNeeded(std::int32_t realTime) const;

  private:
    std::int32_t Extrapolate(std::int32_t realTime) const;

    struct Row {
        std::int32_t seconds = 0;
        std::int32_t gold = 0;
    };
    std::vector<Row> rows_;  // exactly as long as the rows kept: the table lives for the whole run
    bool monotone_ = true;
};

}  // namespace bluegray
