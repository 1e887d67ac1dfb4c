// The push "onRefreshCounters" {"troopsKilled"?, "monstersKilled"?}: the game's kill totals, each
// replaced when present, then posted to the platform's leaderboards of the active product.
//
// Points of attention:
// - The totals and the posts happen in one step on the main thread (the push registry runs the
//   handler there): no reader sees a total the leaderboards were not told of.
// - The shown profile keeps its troops killed: only the initial data refreshes it.
// - A body that is not an object changes nothing; a value that is not a number reads as 0.
// Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray::profile {

inline constexpr const char* RefreshCountersRoute = "onRefreshCounters";

void OnRefreshCounters(const JsonNode& body);

}  // namespace bluegray::profile
