// The kingdoms the map treats as the player's rivals: the other kingdoms of the running
// kingdom-versus-kingdom event, read from the game model's event list (the first event of that
// scope counts, as it does for the event's own screens).
// Main thread only (it reads the game model).
#pragma once

#include <cstdint>
#include <vector>

namespace bluegray::map_kingdoms {

// The other kingdoms (real ids) of the first kingdom-versus-kingdom event; with `killEventOnly`,
// none unless that event is a kill event. Empty without such an event.
std::vector<std::int32_t> KvKOtherKingdoms(bool killEventOnly);

}  // namespace bluegray::map_kingdoms
