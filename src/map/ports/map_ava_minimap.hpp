// The AvA minimap as the duel's widgets follow it: the event raised whenever the minimap shows or
// hides the duel's status (true while the status is to stay over it). The minimap is the map's
// ("Window - AvA MiniMap"); its `UIWindowAvAMiniMap::OnChangeVisibility` is this event. Main thread only.
#pragma once

#include "platform/reactive/event.hpp"

namespace bluegray::map_ava_minimap {

inline Event<bool> OnChangeVisibility;

}  // namespace bluegray::map_ava_minimap
