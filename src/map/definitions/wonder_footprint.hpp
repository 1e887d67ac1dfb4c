// The wonder footprints and forest rings of the kingdom map, computed once after loading from the
// wonder positions (Game::WonderTiles) and definitions (Game::Wonders): every even-parity position
// (x + y even) within a wonder's ForestRadius is forest, unless it lies within Manhattan distance
// Size - 1 of the wonder, which makes it the wonder's footprint (margin). The positions are
// kingdom-local, one set per kingdom type (Normal and Super; battlefield wonders are not computed),
// and the sets (GridTileSet) answer membership in constant time for the terrain and the war zone.
//
// Points of attention:
// - The sets are only appended to; a position in one wonder's ring and another's footprint is in
//   both, and the map then draws forest.
// - A wonder tile whose type has no definition adds nothing; a definition whose forest radius is
//   larger than a kingdom (bad data) is skipped and logged rather than filling memory.
// Main thread only (it reads and writes the game model).
#pragma once

namespace bluegray {

class Game;

namespace wonder_footprint {

// Appends the normal kingdoms' wonders' positions, then the super kingdom's, to the game's sets.
void Calculate(Game& game);

}  // namespace wonder_footprint
}  // namespace bluegray
