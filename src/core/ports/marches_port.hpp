// What the controller asks of marches, rallies and reinforcements: clearing them before a login
// and the rallies load of the game start. Provided by the marches subsystem; without it there are
// none. Main thread only.
#pragma once

#include "platform/loop/task.hpp"

namespace bluegray {

class MarchesPort {
  public:
    virtual ~MarchesPort() = default;
    virtual void ClearMarches() {}
    virtual void ClearReinforcements() {}
    // Completes at once without the subsystem.
    virtual Task<> LoadRallies();
};

}  // namespace bluegray
