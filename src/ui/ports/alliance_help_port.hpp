// What the interface and the controller ask of the alliance help: asking the alliance for help on a
// timer, and whether members' help requests wait for the player to answer. Provided by the HUD,
// whose help-all button and help requests send them, until the alliance subsystem takes them over;
// without it nothing is sent and there is nobody to help. Main thread only.
#pragma once

#include <functional>
#include <memory>

namespace bluegray {

class QueueTimer;

class AllianceHelpPort {
  public:
    virtual ~AllianceHelpPort() = default;

    // Sends the help request for the timer; `onDone` runs once the reply has arrived, whatever its
    // code. Without alliances nothing is sent and `onDone` runs at once.
    virtual void RequestHelp(std::shared_ptr<QueueTimer> /*timer*/, std::function<void()> onDone) {
        if (onDone) onDone();
    }
    virtual bool CanHelpAlliance() const { return false; }
};

}  // namespace bluegray
