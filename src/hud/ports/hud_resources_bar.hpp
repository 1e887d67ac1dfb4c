// The HUD's resources bar for the windows that show a copy of it (the send-resources popup): a
// copy built under a window's part, and its refresh from the player's current amounts. The copy's
// slots open the resource windows as the HUD's own do. Main thread only.
#pragma once

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

namespace hud_resources_bar {

// A copy of the bar, centred at `at` of `parent`; its amounts show once Refresh runs.
SceneObject* BuildCopy(SceneObject& parent, Vector2 at);
// Writes the current amounts into a bar BuildCopy made; anything else is left alone.
void Refresh(SceneObject& bar);

}  // namespace hud_resources_bar
}  // namespace bluegray
