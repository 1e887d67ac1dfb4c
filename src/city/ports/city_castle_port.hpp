// What the marches ask of the city's castle table: the number of marches a castle of a level may
// have out at once, before research and VIP add theirs; the troops an embassy of a level holds; the
// silver a scout costs against a watchtower of a level. Provided by the city subsystem; without it
// (or without the table's level) no march slot comes from the castle. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

class CityCastlePort {
  public:
    virtual ~CityCastlePort() = default;
    virtual std::int32_t ActiveMarchesCapacity(std::int32_t /*castleLevel*/) const { return 0; }
    virtual std::int32_t EmbassyReinforceCapacity(std::int32_t /*embassyLevel*/) const { return 0; }
    virtual std::int32_t ScoutCost(std::int32_t /*watchtowerLevel*/) const { return 0; }
};

}  // namespace bluegray
