// What the interface and the controller ask of the alliance subsystem: asking the alliance for help
// on a timer, opening an alliance's profile, and whether the player can help alliance members now.
// Provided by the alliance subsystem; without it there is no alliance to ask, to show or to help.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace bluegray {

class QueueTimer;

class AlliancePort {
  public:
    virtual ~AlliancePort() = default;

    // Sends the help request for the timer; `onDone` runs once the reply has arrived, whatever its
    // code. Without alliances nothing is sent and `onDone` runs at once.
    virtual void RequestHelp(std::shared_ptr<QueueTimer> /*timer*/, std::function<void()> onDone) {
        if (onDone) onDone();
    }
    // Starts opening the profile of the alliance, on its members when `openMembers`; does not wait.
    virtual void OpenAllianceProfile(std::int32_t /*allianceId*/, bool /*openMembers*/) {}
    virtual bool CanHelpAlliance() const { return false; }
    // The player's loyalty points in the alliance; 0 without an alliance.
    virtual std::uint64_t AllianceLoyaltyPoints() const { return 0; }
};

}  // namespace bluegray
