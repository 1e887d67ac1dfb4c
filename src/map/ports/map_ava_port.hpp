// What the kingdom map asks of the alliance-versus-alliance duel: the outline of the battlefield's
// two starting zones, shown while the viewed position lies in a battlefield kingdom. The kingdom
// grid asks each time it updates its borders for the viewed position. Provided by the ava domain;
// without it no outline is drawn. Main thread only.
#pragma once

#include "model/state/grid_vector.hpp"

namespace bluegray {

class SceneObject;

class MapAvAPort {
  public:
    virtual ~MapAvAPort() = default;
    // `mapView` is the kingdom grid's object, which the outline is placed under.
    virtual void CheckAvAStartingZones(GridVector /*gridPosition*/, SceneObject& /*mapView*/) {}
};

}  // namespace bluegray
