// The jump-to-kingdom modal as the map HUD fills it: the set-up interface the screen under that name
// implements (the events' modal), found on the shown screen. The minimap window's set-up is in
// hud/ports/hud_map_tools.hpp. Main thread only.
#pragma once

#include <memory>

#include "model/state/neighbour_records.hpp"

namespace bluegray {

class UIModalJumpToKingdomSetup {
  public:
    virtual ~UIModalJumpToKingdomSetup() = default;
    virtual void Set(std::shared_ptr<KvKGameEvent> gameEvent, bool isMiniMap) = 0;
};

}  // namespace bluegray
