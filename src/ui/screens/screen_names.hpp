// The names of the screens whose domain is not built yet (and of the accounts' windows), in two
// groups: the screens loaded by name when first opened, and the screens the main scene places under
// the screen manager. Names start with their kind ("Window - ", "Modal - ", "Drawer - "); older
// screens carry plain names. A name here whose screen has no builder gets a placeholder screen that
// says so; a domain that is built registers its own screens, with their placement, through its
// module (DomainContext::RegisterScreens), and its names leave this list.
#pragma once

#include <string>
#include <vector>

namespace bluegray::ScreenNames {

// Loaded on demand (44 names).
const std::vector<std::string>& LoadedOnDemand();
// Placed in the main scene and shown by name (52 names).
const std::vector<std::string>& PlacedInMainScene();

}  // namespace bluegray::ScreenNames
