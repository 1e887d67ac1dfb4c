// What the city's trail office asks of the trail journey mode: whether the office is offered, and
// leaving the city for the trail journey. Provided by the trail subsystem; without it there is no
// trail office. Main thread only.
#pragma once

namespace bluegray {

class CityTrailPort {
  public:
    virtual ~CityTrailPort() = default;

    // Game::HasVeldtrekEnabled: the remote flag offers the trail mode, and the trail has handed the
    // player over to the main game without being completed.
    virtual bool HasVeldtrekEnabled() const { return false; }
    // Game::LoadVeldtrek: loads the trail journey over the city.
    virtual void LoadVeldtrek() {}
};

}  // namespace bluegray
