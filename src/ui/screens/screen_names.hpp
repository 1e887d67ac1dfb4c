// The names of the game's screens that nobody builds yet, in two groups: the screens loaded by name
// when first opened, and the screens the main scene places under the screen manager. Names start
// with their kind ("Window - ", "Modal - ", "Drawer - "); older screens carry plain names. Each
// gets a placeholder screen that says it is not available in this version, so that the windows
// that open it show something.
//
// Points of attention:
// - Only names without a builder belong here. A domain registers its own screens, with their
//   placement, through its module (DomainContext::RegisterScreens); a name it registers while it is
//   still listed here stops the start, so a screen's name leaves this list when its screen lands.
// - The placeholders are computed: the names listed here that no builder has registered
//   (Placeholders()), not a second list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bluegray::ScreenNames {

// Loaded on demand.
const std::vector<std::string>& LoadedOnDemand();
// Placed in the main scene and shown by name.
const std::vector<std::string>& PlacedInMainScene();
// Whether the name is in either group.
bool IsListed(std::string_view name);
// The listed names that have no builder but a placeholder's (or none yet), in name order: the
// screens this version does not have.
std::vector<std::string> Placeholders();

}  // namespace bluegray::ScreenNames
