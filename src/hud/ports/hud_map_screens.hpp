// The minimap window and the jump-to-kingdom modal as the map HUD fills them: the set-up interfaces
// the screens under those names implement (the map's minimap window, the events' jump-to-kingdom
// modal), found on the shown screen. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/neighbour_records.hpp"

namespace bluegray {

class UIWindowMiniMapSetup {
  public:
    virtual ~UIWindowMiniMapSetup() = default;
    virtual void SetKingdomId(std::int32_t displayKingdom) = 0;
};
class UIModalJumpToKingdomSetup {
  public:
    virtual ~UIModalJumpToKingdomSetup() = default;
    virtual void Set(std::shared_ptr<KvKGameEvent> gameEvent, bool isMiniMap) = 0;
};

}  // namespace bluegray
