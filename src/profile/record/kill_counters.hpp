// The kill totals: the player data's "troopsKilled" (the own profile's count) and "counters"
// {"troopsKilled"?, "monstersKilled"?} (the game's totals, each posted to its leaderboard when
// present), and the push "onRefreshCounters" of the same shape: each total replaced when present,
// then both posted to the platform's leaderboards of the active product.
//
// Points of attention:
// - The totals and the posts happen in one step on the main thread (the push registry runs the
//   handler there): no reader sees a total the leaderboards were not told of.
// - The shown profile keeps its troops killed: only the initial data refreshes it.
// - A body that is not an object changes nothing; a value that is not a number reads as 0.
// - In the login data a value of the wrong shape, or out of range, is reported for its key
//   ("\"troopsKilled\": ...") and keeps the total as it was.
// Main thread only.
#pragma once

#include "model/state/login_data_readers.hpp"
#include "platform/json/json.hpp"

namespace bluegray::profile {

inline constexpr const char* RefreshCountersRoute = "onRefreshCounters";

void OnRefreshCounters(const JsonNode& body);

// The player data's keys (read at login_places::player::TroopsKilled and ::Counters).
inline constexpr const char* TroopsKilledKey = "troopsKilled";
inline constexpr const char* CountersKey = "counters";
void ReadTroopsKilled(const LoginValue& value);
void ReadCounters(const LoginValue& value);

}  // namespace bluegray::profile
