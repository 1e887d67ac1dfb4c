// The overlay of the older widget kit over a troop selector (UITroopSelectorOverlay): when the
// player has no troops to send, or the target has no embassy to take reinforcements, it covers the
// selector with the matching note and disables the start and auto-select buttons; with nothing to
// say it hides and enables them again. No screen of the game places it.
// Main thread only.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class WidgetButton;

class UITroopSelectorOverlay : public Component {
  public:
    enum class State : std::int32_t { None = 0, NoTroops = 1, NoEmbassy = 2 };

    Weak<SceneObject> noTroops;
    Weak<SceneObject> noReinforcements;
    // The selector's buttons, which lie outside the overlay.
    Weak<WidgetButton> startMarchButton;
    Weak<WidgetButton> autoSelectTroopsButton;

    void SetState(State state);

    // The overlay (inactive) under `parent`, with its two notes; the buttons are the caller's.
    static UITroopSelectorOverlay* Build(SceneObject& parent);
};

}  // namespace bluegray
