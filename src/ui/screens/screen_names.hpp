// The names of every screen the game hands to the screen manager, in two groups: the screens loaded
// by name when first opened, and the screens the main scene places under the screen manager.
// Names start with their kind ("Window - ", "Modal - ", "Drawer - "); older screens carry plain
// names. A name whose screen is not built yet gets a placeholder screen that says so.
#pragma once

#include <string>
#include <vector>

namespace bluegray::ScreenNames {

// Loaded on demand (49 names).
const std::vector<std::string>& LoadedOnDemand();
// Placed in the main scene and shown by name (63 names).
const std::vector<std::string>& PlacedInMainScene();

}  // namespace bluegray::ScreenNames
