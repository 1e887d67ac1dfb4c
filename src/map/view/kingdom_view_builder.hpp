// Builds the kingdom view under the main scene's "Kingdom View" object: a world-space canvas seen
// by the map camera (with the zoom control), the map's drag surface and pan controller, the tile
// container with the kingdom border lines, the grid handler and the touch handler, and the figure
// templates of the named pools. Main thread only.
#pragma once

namespace bluegray {

class KingdomGridHandler;
class SceneObject;

namespace kingdom_view_builder {

// Builds once under `kingdomView` and returns the grid handler (the existing one when built).
KingdomGridHandler* Build(SceneObject& kingdomView);
// The grid handler of the view built last, or none.
KingdomGridHandler* Built();
// The layer the march figures stand in, above the tiles; none before the view is built.
SceneObject* MarchLayer();
// A new tile object under `parent`, with its parts wired; its labels go to a holder of their own
// under `labelLayer` (drawn over the tiles and the marches), or under the tile without one.
SceneObject* MakeTile(SceneObject* parent, SceneObject* labelLayer = nullptr);
// The figure of monster, fort and monument tiles (inactive): its animated picture and effects behind
// its name and level (monster_tile_fx names the parts).
SceneObject* MakeFigureTemplate(SceneObject* parent);

}  // namespace kingdom_view_builder
}  // namespace bluegray
