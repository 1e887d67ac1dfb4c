// Acting on a map position as a whole: copying it to the clipboard in the chat link form, and
// jumping the kingdom view to it from anywhere in the game (chat links, reports, popups, the map
// HUD). The jump switches to the kingdom view first when the city shows, or closes the older windows
// and every screen when the map shows, then centres the view once the grid exists.
// Main thread only.
#pragma once

#include <cstdint>

#include "model/state/grid_vector.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::map_go_to {

// GameManager::CopyCoordinates: "~#7:12:34~" for in-kingdom (12, 34) of the kingdom shown as 7.
void CopyCoordinates(GridVector gridPosition);
// GameManager::GoToMapCoordinates: a displayed kingdom that does not resolve is explained and the
// view stays.
void GoToMapCoordinates(std::int32_t displayX, std::int32_t displayY, std::int32_t displayK);
Routine IGoToMapCoordinates(std::int32_t displayX, std::int32_t displayY, std::int32_t displayK);

}  // namespace bluegray::map_go_to
