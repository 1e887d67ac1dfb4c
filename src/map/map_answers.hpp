// What the kingdom map answers today: the cell subscription's re-subscribe flag, the controller's
// one computation of the wonder footprints and forest rings after loading
// (MapPort::CalculateWonderTiles), and whether a tile stands in the war zone's forest
// (ItemMapPort::IsTileInForest, for the peace shield). The map view's, the teleport's and the super kingdom's
// questions keep their neutral answers until those parts of the map exist; the monster kind of a level and
// the fort names for the events' texts (MapMonstersPort). Provided by the map module; main thread only.
#pragma once

#include <optional>

#include "hud/ports/hud_map_port.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "map/ports/map_view_port.hpp"
#include "map/ports/map_wonder_titles_port.hpp"

#include "items/ports/item_map_port.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/ports/map_port.hpp"

namespace bluegray {

class GameManager;

class MapAnswers final : public MapPort,
                         public ItemMapPort,
                         public MapMonstersPort,
                         public HudMapPort,
                         public MapViewPort,
                         public MapWonderTitlesPort {
  public:
    // MapWonderTitlesPort: a title's bonuses from the configuration's wonder title tables.
    std::optional<Bonuses> TitleBonuses(bool superWonder, std::uint32_t titleId) const override;
    // MapPort: the kingdom view's camera, its active tile and its refresh on enable.
    SceneObject* ActiveKingdomTile() const override;
    bool IsKingdomCameraActive() const override;
    void EnableKingdomPanZoom() override;
    void SetKingdomCameraBackground(float r, float g, float b) override;
    void SetKingdomGridRefreshOnEnable(bool value) override;
    // The jump to a displayed position (map_go_to).
    void GoToMapCoordinates(int displayX, int displayY, int displayK) override;
    void SetPlayerSideFlag(int side) override;
    float KingdomCameraOrthographicSize() const override;
    std::optional<int> KingdomCameraCullingMask() const override;
    void SetKingdomCameraCullingMask(int mask) override;
    // HudMapPort: the camera controller, its size, the centrings and the grid's reference point.
    void SetCameraControllerEnabled(bool enabled) override;
    void SetKingdomCameraOrthographicSize(float size) override;
    void CenterGridPosition(float gridX, float gridY) override;
    void CenterGridPosition(std::int32_t displayX, std::int32_t displayY, std::int32_t displayK) override;
    void CenterOnWarZone(std::int32_t realKingdomId) override;
    std::optional<GridVector> CurrentGridReferencePoint() const override;
    // HudMapPort: the map's windows the map HUD's buttons open.
    void OpenGoToCoordinates() override;
    void OpenSavedBookmarks() override;
    void OpenAvaMiniMap(std::int32_t kingdomId) override;
    // MapViewPort
    SceneObject* KingdomContainer() const override;
    Vector2 ScreenSize() const override;
    bool IsGridLive() const override;
    void HighlightTileAt(GridVector position, int times) override;
    Vector3 GridToWorld(GridVector position) const override;
    void CenterViewOn(Vector2 viewPosition) override;
    void FindClosestLowLevelMonster() override;
    MonsterTile ClosestLowLevelMonster() const override;
    bool CenterOnClosestLowLevelMonster() override;
    void ShowSearchMap() override;

    // Once for the life of the main-scene controller: a frame later, all in that frame. A call while
    // the computation waits for its frame, or after it ran, does nothing.
    void CalculateWonderTiles() override;
    bool IsTileInForest(const GridVector& tile) const override;
    // ItemMapPort: the teleport to the tapped tile (map_teleport).
    void StartTeleport(const std::shared_ptr<Item>& teleport, bool buyAndUse) override;
    // The cell subscription's re-subscribe flag (CellSubscriptionManager::unsubscribeOnEnableOrDisable).
    void SetUnsubscribeOnEnableOrDisable(bool value) override;
    MonsterType MonsterTypeOfLevel(std::int32_t level, bool isSuperKingdom) const override;
    std::int32_t LastKilledNormalMonsterLevel() const override;
    std::int32_t LastKilledMonsterLevelHere() const override;
    std::string FortName(std::int32_t type, std::int32_t level, EventTheme theme,
                         std::int32_t typeId) const override;
    std::string FortUISpriteName(std::int32_t type, std::int32_t level, EventTheme theme) const override;

    // The controller the footprints were computed (or are being computed) for.
    bool CalculatedWonderTiles() const;

  private:
    Weak<GameManager> calculatedFor_;
};

}  // namespace bluegray
