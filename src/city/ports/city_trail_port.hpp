// What the city's trail office asks of the trail journey mode: leaving the city for the trail
// journey. Provided by the trail subsystem; without it the office's tap only logs that the trail
// mode is missing. Main thread only.
#pragma once

namespace bluegray {

class CityTrailPort {
  public:
    virtual ~CityTrailPort() = default;

    // Game::LoadVeldtrek: leaves the city for the trail journey.
    virtual void LoadVeldtrek();
};

}  // namespace bluegray
