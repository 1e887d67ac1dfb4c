// The per-screen settings a canvas screen gives the input layering while it is current: keep the
// chat preview usable (which also suppresses the dark overlay) and keep the HUD gold button shown.
// A screen without it counts as both false. Main thread only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray::zolt::UI {

class CanvasUIWindowHelper final : public Component {
  public:
    bool showChat = false;
    bool showGoldButton = false;
};

}  // namespace bluegray::zolt::UI
