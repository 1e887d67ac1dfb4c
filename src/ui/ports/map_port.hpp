// What the interface and the controller ask of the kingdom map: its camera, its tile popup, its
// cell subscriptions and wonder tiles. Provided by the map subsystem; without it there is no map
// camera and every call does nothing. Main thread only.
#pragma once

#include <optional>

namespace bluegray {

class SceneObject;
class WidgetCameraInput;

class MapPort {
  public:
    virtual ~MapPort() = default;

    // The map tile whose popup was opened last, or none.
    virtual SceneObject* ActiveKingdomTile() const { return nullptr; }
    // The map camera's object is active / its pan and zoom goes back on.
    virtual bool IsKingdomCameraActive() const { return false; }
    virtual void EnableKingdomPanZoom() {}
    virtual WidgetCameraInput* KingdomCamera() const { return nullptr; }
    virtual void SetKingdomCameraBackground(float /*r*/, float /*g*/, float /*b*/) {}
    // The interface registry's active game view becomes the kingdom.
    virtual void SetActiveGameViewKingdom() {}
    virtual void HideQuickSearchOnMapPopup() {}
    // The cell subscription manager's switch that unsubscribes when the map is enabled or disabled.
    virtual void SetUnsubscribeOnEnableOrDisable(bool /*value*/) {}
    // The kingdom grid refreshes when it is next enabled.
    virtual void SetKingdomGridRefreshOnEnable(bool /*value*/) {}
    virtual void CalculateWonderTiles() {}
    // Switches to the map at the shown position (x and y inside kingdom `displayK`), or explains
    // that the kingdom does not exist.
    virtual void GoToMapCoordinates(int /*displayX*/, int /*displayY*/, int /*displayK*/) {}
    // While the kingdom grid exists, the tile of the player's own city shows the flag of `side`
    // (1 north, 2 south) at once, before the map next refreshes the tile.
    virtual void SetPlayerSideFlag(int /*side*/) {}
    // The kingdom camera's orthographic size (0 while there is no map camera), and its culling
    // mask (none without the camera) with its setter, for a tutorial that zooms the map and puts
    // the camera back as it found it.
    virtual float KingdomCameraOrthographicSize() const { return 0; }
    virtual std::optional<int> KingdomCameraCullingMask() const { return std::nullopt; }
    virtual void SetKingdomCameraCullingMask(int /*mask*/) {}
};

}  // namespace bluegray
