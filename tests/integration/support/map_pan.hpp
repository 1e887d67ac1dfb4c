// Pans the kingdom map as a player does, by finger drags on its tiles, for the tests that need a
// place the map has no button for. Main thread only.
#pragma once

#include "model/state/grid_vector.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray::integration {

// Drags the shown map until `target` is near the view's centre, stepping `engine` between drags;
// false when there is no map grid or sixty drags did not bring it there.
bool PanMapTo(Engine& engine, GridVector target);

}  // namespace bluegray::integration
