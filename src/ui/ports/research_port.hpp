// What the shared interface needs of the research subsystem: how many research queues the player
// can use. Provided by the research subsystem; without it the player has the one queue every player starts
// with. Main thread only.
#pragma once

namespace bluegray {

class ResearchPort {
  public:
    virtual ~ResearchPort() = default;

    // 1, or 2 with the second research queue.
    virtual int AvailableResearchesQueues() const { return 1; }
};

}  // namespace bluegray
