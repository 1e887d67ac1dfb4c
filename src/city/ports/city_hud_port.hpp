// What the city asks of the main-screen HUD beyond the queue display's timers (HudPort): hiding the
// incoming-marches button when the watchtower goes, and the new queue display's rebuild of its rows
// after the prison camp indicator changed. Provided by the HUD subsystem; without it there is no
// such button and no such display. Main thread only.
#pragma once

namespace bluegray {

class CityHudPort {
  public:
    virtual ~CityHudPort() = default;
    virtual void HideIncomingMarchesButton() {}
    // UIComponentNewQueueDisplay::InitTimers.
    virtual void InitQueueTimers() {}
};

}  // namespace bluegray
