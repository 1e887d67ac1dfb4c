// What the march menu asks of the alliance: calling the player's march home from the alliance's
// resource centre. Declared by the marches, which ask; the alliance, above them, answers it; without
// it nothing is sent. Main thread only.
#pragma once

namespace bluegray {

class AllianceGatheringPort {
  public:
    virtual ~AllianceGatheringPort() = default;
    // Sends the recall and forgets it: the march home and the end of the gathering come by push.
    virtual void RecallAllianceGather() {}
};

}  // namespace bluegray
