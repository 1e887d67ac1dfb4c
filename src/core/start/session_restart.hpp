// Restarting the session from the gate without login parameters: through the main-scene
// controller's re-login when it runs (it resets all state first), else through the session
// manager. Main thread only.
#pragma once

namespace bluegray {

void RestartSessionFromGate();

}  // namespace bluegray
