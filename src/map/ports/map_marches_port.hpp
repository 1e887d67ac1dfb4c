// What the kingdom map asks of the marches: the marches of a newly subscribed cell and single march
// refreshes (MarchManager::AddMarch), dropping every map march, dropping those outside the
// subscribed cells (given by their two corner cells), the figures' tap colliders around the view
// centre during a hit test, and taking a tapped figure as the selected march. Provided by the marches
// subsystem; without it the map shows no march. Main thread only.
#pragma once

#include "model/map/map_cells.hpp"
#include "platform/json/json.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

class MapMarchesPort {
  public:
    // The popup of a tapped march figure, which the marches build.
    static constexpr const char* kMarchDetailsScreen = "March Modal";

    virtual ~MapMarchesPort() = default;
    // One march object of the map's zone contents or of a march refresh.
    virtual void AddMarch(const JsonNode& /*march*/) {}
    virtual void ClearMarches() {}
    virtual void CleanMarchesNotInView(map_cells::CellPoint /*first*/, map_cells::CellPoint /*second*/) {}
    // The colliders of the figures within a screen of `viewCentre` (view units) on or off.
    virtual void SetSpriteCollidersState(bool /*on*/, Vector3 /*viewCentre*/) {}
    // True when the object is a march figure: it becomes the selected march.
    virtual bool SelectMarch(const SceneObject& /*hit*/) { return false; }
};

}  // namespace bluegray
