// Builds the HUD's player header, resources bar, main gold button, bottom menu and help-all button
// on the HUD container, the gold mine's two older panels in the widget layer's window holder (the
// collection panel becomes the controller's older window `collectGold`), and the older kit's main
// view with its power label, hero portrait, gold buttons and free-gold button, which the older
// screens show. Main thread only.
#pragma once

namespace bluegray {

class MainUIView;

void BuildTopBarAndMenu(MainUIView& hud);

}  // namespace bluegray
