// Reading the reinforcement records from the server's JSON and the questions the rest of the game
// asks of them: the group owner, a group of troops at a place, an embassy or wonder as a place that
// takes reinforcements, the incoming reinforcement sum, and whether a defensive rally concerns the
// player.
//
// Points of attention:
// - Every key is optional; a missing key leaves the default and a wrong type is logged and read as
//   0 (the tolerant readers).
// - Reading an embassy object that lists "reinforcementsReceived" or "incomingMarches" replaces
//   the viewed wonder's reinforcement list and its incoming-march list as well.
// - An embassy without "troopCapacity" takes the configured capacity of its level (0 when the
//   building table has no such level).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/reinforcement_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct IncomingMarch;
struct Rally;

namespace reinforcements {

ReinforcementPlayerDetails ReadPlayerDetails(const JsonNode& json);
std::shared_ptr<Reinforcements> ReadReinforcements(const JsonNode& json);

// The configured troop capacity of an embassy level (the city's building table).
std::uint32_t EmbassyCapacity(std::int32_t level);

// EmbassyBuildingDetails(JSON): the steps in order; see the header comment for the lists it
// replaces in the game model and the controller.
std::shared_ptr<EmbassyBuildingDetails> ReadEmbassyDetails(const JsonNode& json);
// EmbassyBuildingDetails(level): a new embassy of that level carrying the current record's
// reinforcement parts and totals.
std::shared_ptr<EmbassyBuildingDetails> MakeEmbassyDetails(std::int32_t level,
                                                           const EmbassyBuildingDetails* current);

// Sums the troops of the reinforcement marches (type 11) of the list into the incoming sum.
void GetAggregatedIncomingReinforcements(ReinforcementsManager& manager,
                                         const std::vector<std::shared_ptr<IncomingMarch>>& incoming);

// The player has troops stationed in the wonder (or battlefield wonder) a rally targets.
bool AreReinforcementsInMiniWonderOrWonder(const ReinforcementsManager& manager, const Rally& rally);
// A defensive rally of the game's table is on the player: it has not started and targets the
// player's city, or it targets a wonder the player reinforces. `now` is the server-corrected clock.
bool GetDefensiveRalliesOnUser(Clock::TimePoint now);

}  // namespace reinforcements
}  // namespace bluegray
