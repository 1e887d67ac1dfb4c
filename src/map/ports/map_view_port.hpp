// What the marches and the duel ask of the kingdom view: the container the march figures stand in
// (it moves with the map), the screen's size in view units for the figures' tap colliders, whether
// the tile window exists, the flash of the tile at a march's destination, and where a grid position
// lies in the view, and moving the view so that a point of it stands in the centre. Provided by the map
// subsystem; without it there is no view and the figures have nowhere to stand. Main thread only.
#pragma once

#include "model/state/grid_vector.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

class MapViewPort {
  public:
    virtual ~MapViewPort() = default;
    virtual SceneObject* KingdomContainer() const { return nullptr; }
    virtual Vector2 ScreenSize() const { return {}; }
    virtual bool IsGridLive() const { return false; }
    // WorldTile::HighlightTile on the live tile at the position, when there is one.
    virtual void HighlightTileAt(GridVector /*position*/, int /*times*/) {}
    // The world position of a grid position in the kingdom view's space.
    virtual Vector3 GridToWorld(GridVector /*position*/) const { return {}; }
    // Moves the map so that `viewPosition` (view units, as the march figures stand) is in the centre.
    virtual void CenterViewOn(Vector2 /*viewPosition*/) {}
};

}  // namespace bluegray
