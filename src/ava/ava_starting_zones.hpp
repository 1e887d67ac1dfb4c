// The outline of the duel's two starting zones on the kingdom map: a closed line around each zone,
// blue around the player's alliance's zone and red around the opponent's, shown while the viewed
// position lies in a battlefield kingdom and the duel has map data. The kingdom grid asks through
// MapAvAPort each time it updates its borders; the handler lives on the grid's object.
//
// Points of attention:
// - The outline is made once when the view enters a battlefield and is not redrawn when the zone
//   position or the map data change while it shows; it goes when the view leaves the battlefield
//   or the grid's object is disabled.
// - Zone position 1 outlines the bottom zone in blue, 2 the top one; any other value both in red.
// - A zone without its four corners draws no line.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/ports/map_ava_port.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class LineDrawer;
struct AvAMapData;

namespace ava {

// One closed zone outline.
class AvAStartingZoneLine {
  public:
    static constexpr float kWidth = 150;
    static constexpr int kRenderQueue = 3410;
    static constexpr const char* kBlue = "359FF9";
    static constexpr const char* kRed = "FF4848";

    // Draws the outline through the four grid corners under `outline`.
    void SetLine(SceneObject& outline, const std::vector<GridVector>& corners, const std::string& colorHex);
    void Destroy();
    LineDrawer* Line() const { return line_.Get(); }

  private:
    Weak<LineDrawer> line_;
};

// The outline object's component: the two zones' lines.
class AvAStartingZone final : public Component {
  public:
    AvAStartingZoneLine _topLine;
    AvAStartingZoneLine _bottomLine;

    void SetZone(SceneObject& parent, const AvAMapData& mapData, std::uint8_t zonePosition);

  protected:
    void OnDestroy() override;
};

// The kingdom grid's part: shows or removes the outline for the viewed position.
class AvAStartingZonesView final : public Component {
  public:
    void CheckAvAStartingZones(GridVector gridPosition);
    bool HasZonesBorders() const { return _hasZonesBorders; }
    SceneObject* StartingZone() const { return _startingZone.Get(); }

  protected:
    void OnDisable() override;

  private:
    void RemoveOutline();

    Weak<SceneObject> _startingZone;
    bool _hasZonesBorders = false;
};

// MapAvAPort as the duel answers it: the grid's handler, added to the grid's object on first use.
class AvAMapAnswers final : public MapAvAPort {
  public:
    void CheckAvAStartingZones(GridVector gridPosition, SceneObject& mapView) override;
};

}  // namespace ava
}  // namespace bluegray
