// Builds the HUD's events button, the animated and special promotion buttons, the cross-promotion
// button, the two stamina bars, the boosts button and the recommended-quest widget on the HUD
// container. Main thread
// only.
#pragma once

namespace bluegray {

class MainUIView;
class UIComponentAnimatedPromosButton;
class UIComponentSpecialPromosButton;

void BuildEventWidgets(MainUIView& hud);
// The container's two promotion buttons, or none.
UIComponentAnimatedPromosButton* AnimatedPromoButton();
UIComponentSpecialPromosButton* SpecialPromosButton();

}  // namespace bluegray
