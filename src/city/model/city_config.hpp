// The city's share of the game configuration, read on the controller's configuration event after
// the shared tables: the gold prices of finishing timers ("instantBuild") and the requirements
// (the building level table "buildings" with the research table "researches"), which also give the
// highest construction level (the castle's number of levels). A table of the wrong shape is
// reported and read as empty; the other still loads. The research levels point into `shared` (the
// document `config` lies in) when there is one. Main thread only.
#pragma once

#include <memory>

#include "model/state/game.hpp"
#include "platform/json/json.hpp"

namespace bluegray::city_config {

void LoadDataFromConfig(Game& game, const JsonNode& config,
                        const std::shared_ptr<const JsonNode>& shared = {});

}  // namespace bluegray::city_config
