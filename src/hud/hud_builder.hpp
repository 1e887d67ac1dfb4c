// Builds the HUD domain's widgets on the HUD container when the main scene builds it: the city and
// map switch with the clouds that cover a switch, the march menu and incoming-marches buttons and
// the UTC clock, and the map-view layer (its buttons, the coordinates strip and the home
// indicator) on a canvas of its own beside the HUD, so that hiding the HUD for full screen keeps
// the map's own buttons. Main thread only.
#pragma once

namespace bluegray {

class MainUIView;
class UIComponentSwitchViewButton;

UIComponentSwitchViewButton* BuildSwitchViewButton(MainUIView& hud);
void BuildHudWidgets(MainUIView& hud);

}  // namespace bluegray
