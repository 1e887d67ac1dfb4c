// The player's alliance members as an event's screens ask for them: the list request with the
// event's id, whose answer adds each member registered for the event to Game::RegisteredUsers and
// raises GameManager::UpdateAllianceMembers. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray::alliance_event_members {

// GameManager::GetAllianceMembers(0, eventId).
void GetAllianceMembers(std::int32_t eventId);

}  // namespace bluegray::alliance_event_members
