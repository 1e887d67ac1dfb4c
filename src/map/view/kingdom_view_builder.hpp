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
// A new tile object under `parent`, with its parts wired.
SceneObject* MakeTile(SceneObject* parent);

}  // namespace kingdom_view_builder
}  // namespace bluegray
