// What the boosters window and the item information modal ask of the city: to show the castle's
// building details on its castle skins, where a skin is chosen and applied. Provided by the city
// subsystem; without it the request is only logged. Main thread only.
#pragma once

#include "platform/log/log.hpp"

namespace bluegray {

class CastleSkinsPort {
  public:
    virtual ~CastleSkinsPort() = default;
    virtual void OpenCastleSkins() { log::Info("[items] the castle skins are not installed"); }
};

}  // namespace bluegray
