// What the marches ask of the commanders: how many commanders are free to lead a march (owned, at
// rest) and how many the player owns, which bound the march slots. Provided by the commanders
// subsystem; without it no commander is owned or free. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

class MarchesCommandersPort {
  public:
    virtual ~MarchesCommandersPort() = default;
    // Commanders of level 1 or more whose status is Resting.
    virtual std::int32_t NrOfAvailableCommanders() const { return 0; }
    // Commanders of level 1 or more, whatever their status.
    virtual std::int32_t NrOfUnlockedCommanders() const { return 0; }
};

}  // namespace bluegray
