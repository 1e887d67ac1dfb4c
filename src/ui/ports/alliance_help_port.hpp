// What the interface, the controller and the HUD ask of the alliance help: asking the alliance for
// help on a timer, helping the members' requests, and whether members' help requests wait for the
// player to answer. Provided by the alliance subsystem; without it nothing is sent and there is
// nobody to help. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "platform/json/json.hpp"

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
    // GameManager::HelpUsers: helps the given request entries (the player's own are left out).
    virtual void HelpUsers(const JsonArray& /*users*/) {}
};

}  // namespace bluegray
