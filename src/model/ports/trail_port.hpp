// What the rest of the game asks of the trail journey mode: whether its scene is loaded, and
// leaving it. Provided by the trail mode while it is loaded; without it there is no trail to leave.
// Main thread only.
#pragma once

namespace bluegray {

class TrailPort {
  public:
    virtual ~TrailPort() = default;

    // The trail mode's manager is registered (its scene is loaded).
    virtual bool IsTrailLoaded() const { return false; }
    // Leaves the trail mode (VeldtrekManager.ExitTrail); `toMainGame` goes back to the main scene.
    virtual void ExitTrail(bool /*toMainGame*/) {}
};

}  // namespace bluegray
