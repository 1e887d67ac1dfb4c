// The screen templates of the general popups ("General Popup" and its toggle and timer variants)
// and of the text-input confirmation modal ("Modal - Input Confirmation"), built in code and
// registered with the screen builders, so that the main scene places them under its screen
// manager. Each is a full-screen screen of popup priority that leaves the screen below it visible: a
// background that takes every touch beside the card, and the card (child "Body") with its texts and
// buttons, each button with its caption in a child "Text". Main thread only.
#pragma once

#include <string>
#include <vector>

namespace bluegray {

class SceneObject;

namespace GeneralPopupScreens {

// The names of the screens this file builds.
const std::vector<std::string>& Names();

// Registers (again: a later registration replaces the earlier one) the builders of every name.
void RegisterBuilders();

// Builds the named screen as the last child of `parent`, inactive; none for another name.
SceneObject* Build(const std::string& name, SceneObject& parent);

}  // namespace GeneralPopupScreens
}  // namespace bluegray
