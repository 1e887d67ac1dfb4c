// The marches coming at the player or at a wonder, as the player data lists them: the login's
// clear and add, the watchtower's view of the player's list, and finding a listed record again.
// The refresh and finish pushes are march_pushes.hpp. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/ports/city_watchtower_port.hpp"
#include "model/state/incoming_march.hpp"
#include "platform/json/json.hpp"

namespace bluegray::incoming_marches {

// Empties the player's list (the wonder list is the reinforcements' reading).
void ClearPlayerIncomingMarches();
// One object of the player data: into the player's list or the wonder list (IsMarchOnPlayer); a
// record of the same id in that list is updated in place.
void ReadIncomingMarch(const JsonNode& node);
// The player's list as the watchtower rows show it, in list order.
std::vector<WatchtowerMarch> WatchtowerMarches();
WatchtowerMarch DescribeForWatchtower(const IncomingMarch& march);
// The player's listed march of that id, or none.
std::shared_ptr<IncomingMarch> FindPlayerIncomingMarch(std::uint64_t id);

}  // namespace bluegray::incoming_marches
