// The HUD's commander stamina bar for the windows that show a copy of it (the own profile): a copy
// built under a window's part, which fills and refreshes itself as the HUD's bar does and whose
// add button opens the stamina items. Main thread only.
#pragma once

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

namespace hud_stamina_bar {

// A copy of the bar, centred at `at` of `parent`, named "Stamina Bar".
SceneObject* BuildCopy(SceneObject& parent, Vector2 at);

}  // namespace hud_stamina_bar
}  // namespace bluegray
