// What other domains ask of the rally tables: the rallies that count against a peace shield, the
// defensive rallies aimed at the player, and the defensive rallies as the watchtower lists them.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "city/ports/city_watchtower_port.hpp"

namespace bluegray::rallies {

// Offensive rallies not against a fort that count as one of the player's marches.
std::int32_t RalliesForbiddingShield();
// A defensive rally's target is the player.
bool DefensiveRalliesOnUser();
// The defensive rallies, in table order.
std::vector<WatchtowerRally> WatchtowerRallies();

}  // namespace bluegray::rallies
