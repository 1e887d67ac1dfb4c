// What the controller and the domains below the events ask of them: the events load of the game
// start, whether the battle-pass event details are open, the main screens' event refresh (after
// the player leaves an alliance, say) and the events window. Provided by the events subsystem;
// without it there is no event and the window does not open. Main thread only.
#pragma once

#include <cstdint>

#include "platform/loop/task.hpp"

namespace bluegray {

class EventsPort {
  public:
    virtual ~EventsPort() = default;
    virtual bool IsBattlePassEventDetailsOpen() const { return false; }
    // Completes at once without the subsystem.
    virtual Task<> LoadEvents();
    virtual void UpdateEventsInterface() {}
    // The events window on the event with that id; 0 opens it on its own first view.
    virtual void OpenEventsWindow(std::int32_t /*eventId*/) {}
};

}  // namespace bluegray
