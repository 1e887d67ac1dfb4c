// What the HUD asks of the kingdom map: its 2D camera controller and camera size around a switch
// to the map, the grid handler's centring and reference point, the war zone's centre, and the
// map's windows the map HUD's buttons open (the go-to window, the saved bookmarks, the battlefield
// minimap). Provided by the map subsystem; without it there is no map grid and every call does
// nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "model/state/neighbour_records.hpp"

namespace bluegray {

class HudMapPort {
  public:
    virtual ~HudMapPort() = default;

    // The kingdom map's 2D camera controller on or off.
    virtual void SetCameraControllerEnabled(bool /*enabled*/) {}
    virtual void SetKingdomCameraOrthographicSize(float /*size*/) {}
    // KingdomGridHandler::CenterGridPosition on a grid position, and on displayed coordinates of a
    // displayed kingdom.
    virtual void CenterGridPosition(float /*gridX*/, float /*gridY*/) {}
    virtual void CenterGridPosition(std::int32_t /*displayX*/, std::int32_t /*displayY*/,
                                    std::int32_t /*displayK*/) {}
    // Centres the grid on the war zone of a real kingdom (WarZone::GetCenterGridCoordinates).
    virtual void CenterOnWarZone(std::int32_t /*realKingdomId*/) {}
    // The grid position the tile grid was last laid out around; none while there is no map grid.
    virtual std::optional<GridVector> CurrentGridReferencePoint() const { return std::nullopt; }
    // "Modal - Go to Coordinates" over the current screen.
    virtual void OpenGoToCoordinates() {}
    // "Modal - Saved Bookmarks", every other screen hidden.
    virtual void OpenSavedBookmarks() {}
    // "Window - AvA MiniMap" on the kingdom, as a battlefield's minimap.
    virtual void OpenAvaMiniMap(std::int32_t /*kingdomId*/) {}
};

}  // namespace bluegray
