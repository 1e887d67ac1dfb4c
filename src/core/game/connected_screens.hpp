// The screens that keep the connection while the application is in the background (a purchase, a
// letter or a profile may be in the player's hands there): while one of them is open, going to the
// background neither disconnects nor closes the windows, and the return neither hides the screens
// nor starts the game again (GameManager::OnApplicationPause). Each domain names its own through its
// context (DomainContext::KeepConnectedWhileOpen) while its module is installed, so the controller
// spells none of them. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bluegray::connected_screens {

void Add(std::string name);
// Takes back one entry of the name: a name added twice is still listed once.
void Remove(std::string_view name);
// The names in the order they were added.
const std::vector<std::string>& Names();

}  // namespace bluegray::connected_screens
