// What the HUD's queue display asks of the rally windows: "Window - Rally Details" for a rally of
// the player's tables. Provided by the marches subsystem, which owns the rally windows; without it
// the call does nothing. Main thread only.
#pragma once

#include <memory>

#include "model/state/rally.hpp"

namespace bluegray {

class HudRallyWindowsPort {
  public:
    virtual ~HudRallyWindowsPort() = default;
    // ScreenManager::OpenRallyDetailsWindow: shows the details window with the rally.
    virtual void OpenRallyDetailsWindow(const std::shared_ptr<Rally>& /*rally*/) {}
};

}  // namespace bluegray
