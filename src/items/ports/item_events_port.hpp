// What a random teleport asks of the events before it is sent: whether the player's castle stands
// in the super kingdom of a super-wonder event, whether the kingdom takes part in a
// kingdom-versus-kingdom event (the teleport buff is GlobalBuffsPort's). Provided by the events
// subsystem; without it the player is in no special kingdom or event. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

class ItemEventsPort {
  public:
    virtual ~ItemEventsPort() = default;
    // The castle stands in the super kingdom of a super-wonder event.
    virtual bool UserIsLocatedInSuperWonderKingdom() const { return false; }
    // The kingdom takes part in a kingdom-versus-kingdom event.
    virtual bool IsInvolvedInKvK(std::int32_t /*realKingdomId*/) const { return false; }
};

}  // namespace bluegray
