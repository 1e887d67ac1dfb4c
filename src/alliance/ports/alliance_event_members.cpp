/*
 * Forwards an event's member request with alliance id 0, so the request carries no alliance key.
 */
#include "alliance/ports/alliance_event_members.hpp"

#include "alliance/membership/alliance_membership.hpp"

namespace bluegray::alliance_event_members {

void GetAllianceMembers(std::int32_t eventId) {
    alliance_membership::GetAllianceMembers(0, eventId);
}

}  // namespace bluegray::alliance_event_members
