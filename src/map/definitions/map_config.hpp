// The kingdom map's share of the game configuration, read on the controller's configuration event
// after the shared tables: the monster sets ("newMonsters", or the older "monsters"), the forts
// ("newForts"), the wonder titles ("newKingdomTitles"), the resource tiles ("resourceTiles"), the
// wonder definitions and positions ("wonders", "wonderTilesPerKingdomType"), the map search limits
// ("searchMonster") and the super kingdom's arena radius ("superKingdom" "available" "y").
//
// Points of attention:
// - Each key is read on its own: one of the wrong shape is reported (log and crash reporter) and
//   leaves its table as it was, the other keys still load.
// - The wonder lists start empty at every load; without "searchMonster" the default limits hold;
//   the monster and fort tables are made empty when the model has none.
// - What each key's reading keeps counts as its own part of the map's share of the configuration
//   (HeapShares::Part under the key's name); each table is decoded inside it and let go, the large
//   ones ("newMonsters", "newForts") a member at a time.
// Main thread only.
#pragma once

#include "model/config/config_document.hpp"

namespace bluegray {

class Game;

namespace map_config {

void LoadDataFromConfig(Game& game, const ConfigDocument& config);

}  // namespace map_config
}  // namespace bluegray
