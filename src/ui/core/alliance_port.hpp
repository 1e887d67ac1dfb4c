// What the shared interface needs of the alliance subsystem: asking the alliance for help on a
// timer and opening an alliance's profile. Provided by the alliance subsystem through the service
// locator (see provided_port.hpp); without it there is no alliance to ask or to show. Main thread
// only.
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
};

}  // namespace bluegray
