// What other domains ask of the rally tables: the rallies that count against a peace shield and the
// defensive rallies as the watchtower lists them (whether one is on the player is the
// reinforcements' question: marches/reinforcements/reinforcements_reading.hpp).
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "city/ports/city_watchtower_port.hpp"
#include "model/state/rally.hpp"

namespace bluegray::rallies {

// Offensive rallies not against a fort that count as one of the player's marches.
std::int32_t RalliesForbiddingShield();
// The rally aims at a mini wonder of the map (Rally::IsMiniWonderRally with the map's positions).
bool IsMiniWonderRally(const Rally& rally);
// The defensive rallies, in table order; a mini-wonder rally lists as a wonder rally.
std::vector<WatchtowerRally> WatchtowerRallies();

}  // namespace bluegray::rallies
