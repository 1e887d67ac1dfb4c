// What the marches and the duel ask of the kingdom view: the container the march figures stand in
// (it moves with the map), the screen's size in view units for the figures' tap colliders, whether
// the tile window exists, the flash of the tile at a march's destination, and where a grid position
// lies in the view, and moving the view so that a point of it stands in the centre; and the tutorial's
// monster (Game::ClosestLowLevelMonster), found among the live tiles; and the map's search, which an
// event's go-to-map opens. Provided by the map subsystem; without it there is no view and the
// figures have nowhere to stand. Main thread only.
#pragma once

#include <cstdint>

#include "model/state/grid_vector.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;
class UIModalButton;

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

    // The live tile at Game::ClosestLowLevelMonsterPosition becomes Game::ClosestLowLevelMonster
    // (cleared when no tile is live there).
    virtual void FindClosestLowLevelMonster() {}
    // Game::ClosestLowLevelMonster while it is still a live tile (all empty otherwise): its object,
    // its touch collider's object, its modal button, the monster it shows (level 0: none), and its
    // grid position.
    struct MonsterTile {
        SceneObject* tile = nullptr;
        SceneObject* collider = nullptr;
        UIModalButton* button = nullptr;
        std::int32_t monsterLevel = 0;
        GridVector position{};
    };
    virtual MonsterTile ClosestLowLevelMonster() const { return {}; }
    // That tile becomes the active kingdom tile and the grid is centred on it; false without it.
    virtual bool CenterOnClosestLowLevelMonster() { return false; }

    // The map's search bar opens as soon as the map's search button shows (at once when it shows
    // already); without the map HUD nothing opens.
    virtual void ShowSearchMap() {}
};

}  // namespace bluegray
