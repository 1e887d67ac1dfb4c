// What the marches ask of the city's castle table: the number of marches a castle of a level may
// have out at once, before research and VIP add theirs. Provided by the city subsystem; without it
// (or without the table's level) no march slot comes from the castle. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

class CityCastlePort {
  public:
    virtual ~CityCastlePort() = default;
    virtual std::int32_t ActiveMarchesCapacity(std::int32_t /*castleLevel*/) const { return 0; }
};

}  // namespace bluegray
