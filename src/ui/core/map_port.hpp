// What the shared interface needs of the kingdom map: moving to a position given as the player sees
// it. Provided by the map subsystem through the service locator (see provided_port.hpp); without
// it there is no map to move. Main thread only.
#pragma once

namespace bluegray {

class MapPort {
public:
    virtual ~MapPort() = default;

    // Switches to the map at the shown position (x and y inside kingdom `displayK`), or explains
    // that the kingdom does not exist.
    virtual void GoToMapCoordinates(int /*displayX*/, int /*displayY*/, int /*displayK*/) {}
};

}  // namespace bluegray
