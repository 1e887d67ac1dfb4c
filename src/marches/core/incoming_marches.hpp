// The marches coming at the player or at a wonder, as the player data lists them: the login's
// clear and add, the watchtower's view of the player's list, finding a listed record again, and the
// player's own march an incoming one collides with.
// The refresh and finish pushes are march_pushes.hpp. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
// Where the player's own march heading for `target` (a real grid position) stands now: the first of
// the player's marches whose finish shows at the same place, moved along its line by its timer's
// share done. None without such a march or its timer; a timer without a length counts as started.
std::optional<GridVector> OwnMarchPositionTowards(GridVector target);

}  // namespace bluegray::incoming_marches
