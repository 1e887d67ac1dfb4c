// What the controller asks of the alliance: whether the player can help alliance members now.
// Provided by the alliance subsystem; without it nobody can be helped. Main thread only.
#pragma once

namespace bluegray {

class AlliancePort {
  public:
    virtual ~AlliancePort() = default;
    virtual bool CanHelpAlliance() const { return false; }
};

}  // namespace bluegray
