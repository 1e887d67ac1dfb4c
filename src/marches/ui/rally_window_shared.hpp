// What the rally page, its rows and the rally details window all ask: the logged-in player's id,
// whether the player is in an alliance, and closing the screen on top. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray::rally_window_ui {

// The logged-in player's id; 0 before a login.
std::uint64_t PlayerId();
// Whether the logged-in player is in an alliance; false before a login.
bool InAlliance();
// Hides the screen on top of the screen manager, when there is one.
void HideTopScreen();

}  // namespace bluegray::rally_window_ui
