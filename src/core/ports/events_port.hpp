// What the controller and the domains below the events ask of them: the events load of the game
// start, whether the battle-pass event details are open, and the main screens' event refresh (after
// the player leaves an alliance, say). Provided by the events subsystem; without it there is no
// event. Main thread only.
#pragma once

#include "platform/loop/task.hpp"

namespace bluegray {

class EventsPort {
  public:
    virtual ~EventsPort() = default;
    virtual bool IsBattlePassEventDetailsOpen() const { return false; }
    // Completes at once without the subsystem.
    virtual Task<> LoadEvents();
    virtual void UpdateEventsInterface() {}
};

}  // namespace bluegray
