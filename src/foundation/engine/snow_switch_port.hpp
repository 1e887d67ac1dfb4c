// The snow effect's switch as the scene's snow components read it. The main-scene controller
// provides it (its stored "isSnowFXOn" setting); without it the switch reads as on, its default.
// Main thread only.
#pragma once

namespace bluegray {

class SnowSwitchPort {
  public:
    virtual ~SnowSwitchPort() = default;
    virtual bool IsSnowFXOn() const { return true; }
};

}  // namespace bluegray
