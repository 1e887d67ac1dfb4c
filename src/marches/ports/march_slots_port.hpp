// What the domains above the marches ask of the player's march slots: whether anything of the
// player's is out (MarchManager::HasActiveMarches). Provided by the marches; without them nothing
// is out. Main thread only.
#pragma once

namespace bluegray {

class MarchSlotsPort {
  public:
    virtual ~MarchSlotsPort() = default;
    // Any own march (rally joins and rallies included), gathering, reinforcement sent, or rally
    // the player leads or joined.
    virtual bool HasActiveMarches() const { return false; }
};

}  // namespace bluegray
