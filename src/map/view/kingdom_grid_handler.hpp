// The kingdom view's tile window: it lays live tiles around the view centre, follows the camera by
// recycling the tiles that leave the window, centres the view on a position, draws the kingdom
// border lines, hit-tests a touch (the interface first, then the map's tiles and marches), finds a
// live tile by position, turns a cell's tiles back into terrain and searches the cached objects.
//
// Points of attention:
// - The map moves by moving the tile container under a fixed camera: the view centre in view
//   units is the negated local position of the container.
// - The window is re-laid only once the view centre leaves a quarter-screen box; laying touches
//   only empty cells of the occupancy array, so a small pan places one strip of tiles, and new tile
//   objects are made only when no recycled tile waits.
// - Live tiles are also indexed by position, so a lookup is one hash probe.
// - The static lists live as long as the process and start anew when a new handler initialises
//   after the previous one is gone.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "map/view/tile_looks.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/map_cache_resource.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Camera;
class Image;
class RectTransform;
class WorldTile;

class KingdomGridHandler : public Component {
  public:
    static constexpr const char* kTilePool = "WorldTiles";
    static constexpr const char* kDragSurfaceTag = "DragBoxColliderWorldTerrain";

    // ---- set by the view builder ----
    // Makes a new tile object under the given parent (the full or the low-detail tile).
    std::function<SceneObject*(SceneObject*)> makeTile;
    Weak<RectTransform> scrollView;
    // Where new tiles go: a layer of the container (the container itself when none).
    Weak<SceneObject> tileLayer;
    Weak<Image> boarderOnXSprite;
    Weak<Image> boarderOnYSprite;
    Weak<Camera> KingdomCamera;
    Weak<Camera> MainCamera;

    GridVector currentGridRefferencePoint{899, 600};
    GridVector m_TilePlacementTopLeftCorner{};
    int boarderOnX = -1;
    int boarderOnY = -1;

    static inline Weak<KingdomGridHandler> Instance;
    static inline std::vector<WorldTile*> m_ListOfDisplayedTerrainTiles;
    static inline std::vector<WorldTile*> m_ListOfReusableTerrainTiles;
    static inline bool refreshOnEnable = false;

    // The view centre in view units.
    Vector3 ViewCentre() const;
    void CenterGridPosition(GridVector position);
    void CenterGridPosition(float displayX, float displayY, std::int32_t displayKingdom);
    // Lays the window around `g` and updates the borders (what the per-frame check does when the
    // centre has left the box).
    void LayAround(GridVector g);
    void UpdateBorders(GridVector g);

    static WorldTile* GetWorldTile(GridVector position);
    void ResetSpritesFromCellToDefault(GridVector cell);
    void UpdateTileTintsAfterTeleport();
    // The hit object of a touch at a screen point: an interface object, a tile or a march; none.
    SceneObject* CheckForKingdomCollision(Vector2 screenPoint);
    // In-view test of the hit test, for a tile's local position.
    bool InView(Vector3 local) const;

    // The cached objects of a kind (level and kingdom 0: any), nearest the player first; none when
    // nothing matches.
    static std::optional<std::vector<std::shared_ptr<MapCacheResource>>> GetAllResourcesOfType(
        MapCacheResource::ResourceType type, std::int32_t level, std::int32_t kingdom);

    // Fills a tile from a cached object (the cell subscription's tile update): effects off, then
    // the fill of the object's kind.
    static void UpdateTile(WorldTile& tile, const std::shared_ptr<MapCacheResource>& record);
    // The live tile at the record's position, when there is one, filled from it.
    static void RefreshTileFor(const std::shared_ptr<MapCacheResource>& record);
    // The live tile at `position` back to terrain.
    static void ResetTileToTerrain(GridVector position);

    // Tile objects made since the handler initialised.
    std::size_t CreatedTiles() const { return created_; }
    bool Occupied(GridVector position) const;

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Initialise();
    void Recycle(GridVector topLeft, GridVector bottomRight);
    void PlaceTile(GridVector position);
    void Mark(GridVector position, bool value);

    std::int32_t bx_ = 0;
    std::int32_t by_ = 0;
    std::vector<std::uint8_t> m_TilesPlacement;  // (bx + 1) columns of (by + 1) cells
    std::size_t created_ = 0;
};

}  // namespace bluegray
