// Where the program shows the tile popup: over the kingdom view, after a tap on a tile that holds a
// map object. The host switches to the kingdom view, waits for the tiles around the castle to be
// filled and taps the filled tile nearest the view's centre through the input module, so that the
// popup opens exactly as a player opens it. Main thread only.
#pragma once

#include "ui/screens/screen_hosts.hpp"

namespace bluegray::map_modals_host {

// The host of "Map Modals" in the kingdom view.
ScreenHosts::Host Host();
// The host of "Modal - Mini Wonder": the nearest mini wonder's tile, brought to the view's middle
// and tapped.
ScreenHosts::Host MiniWonderHost();
// The host of the resource centre's members list: over the tile popup of the nearest centre.
ScreenHosts::Host ResourceCentreMembersHost();

}  // namespace bluegray::map_modals_host
