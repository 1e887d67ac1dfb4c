// Builds the HUD's events button, the animated and special promotion buttons, the cross-promotion
// button, the two stamina bars, the boosts button and the recommended-quest widget on the HUD
// container, and the older kit's events button (with its two counting bubbles) and boosts button
// on the older main view. Main thread only.
#pragma once

namespace bluegray {

class MainUIView;
class UIComponentAnimatedPromosButton;
class UIComponentSpecialPromosButton;
class UIGameEventMainScreenButton;

void BuildEventWidgets(MainUIView& hud);
// The container's two promotion buttons, or none.
UIComponentAnimatedPromosButton* AnimatedPromoButton();
UIComponentSpecialPromosButton* SpecialPromosButton();
// The older main view's events button, or none.
UIGameEventMainScreenButton* OlderEventsButton();

}  // namespace bluegray
