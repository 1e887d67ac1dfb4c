// What the controller asks of the events: the events load of the game start and whether the
// battle-pass event details are open. Provided by the events subsystem; without it there is no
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
};

}  // namespace bluegray
