// The city's share of the game configuration, read on the controller's configuration event after
// the shared tables: the gold prices of finishing timers ("instantBuild") and the requirements
// (the building level table "buildings" with the research table "researches"), which also give the
// highest construction level (the castle's number of levels). A table of the wrong shape is
// reported and read as empty; the other still loads. Main thread only.
#pragma once

#include "model/config/config_document.hpp"
#include "model/state/game.hpp"

namespace bluegray::city_config {

void LoadDataFromConfig(Game& game, const ConfigDocument& config);

}  // namespace bluegray::city_config
