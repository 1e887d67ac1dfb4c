// The first visit of a permanent event's section of the store (a growth fund, the resource trove):
// remembered per player under "<section>Event_<player id>", and the Permanent Events tab's dot
// cleared with it. Main thread only.
#pragma once

#include <string_view>

namespace bluegray::store {

// Marks the section seen by the signed-in player; nothing without a player or when already seen.
void MarkPermanentEventVisited(std::string_view sectionName);

}  // namespace bluegray::store
